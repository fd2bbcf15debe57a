#pragma once

#include <string_view>

namespace Detail {

/// Picks the unqualified name of the template argument out of the compiler's text for a function.
constexpr std::string_view TemplateArgumentName(std::string_view signature) {
    signature.remove_prefix(signature.find(" = ") + 3);
    signature = signature.substr(0, signature.find_first_of(";]<"));
    return signature.substr(signature.rfind(':') + 1);
}

}  // namespace Detail

/// The name of a type without its namespaces and template arguments.
template <class T>
constexpr std::string_view TypeName() {
    return Detail::TemplateArgumentName(__PRETTY_FUNCTION__);
}

/*
 * Checks the number of arguments and passes them to the function pointer that MakeOperation
 * stored, whose conversions use the Detail functions here.
 */
#include "engine/data/operation.h"

#include <stdexcept>

#include "engine/scene/component.h"

void Operation::Invoke(Component& target, std::span<const Argument> arguments) const {
    if (arguments.size() != parameters.size()) {
        throw std::invalid_argument(
            fmt::format("{} takes {} arguments, not {}", name, parameters.size(), arguments.size()));
    }
    // `call` gets a bare pointer and indexes it by parameter, so the count must have been checked.
    call(*this, target, arguments.data());
}

Operation& Operation::Private() {
    isPublic = false;
    return *this;
}

Operation& Operation::ParameterNames(std::initializer_list<std::string_view> names) {
    std::size_t index = 0;
    // More names than parameters make at() throw; with fewer, the rest stay nameless.
    for (const std::string_view parameterName : names) parameters.at(index++).name = parameterName;
    return *this;
}

namespace Detail {

void ThrowWrongArgument(std::string_view typeName) {
    throw std::invalid_argument(fmt::format("an argument is not of the type {}", typeName));
}

int ToEnumValue(const Argument& argument, const EnumTable& table) {
    // A number is taken without a look at the table; only a name must be listed there.
    if (const int* number = std::get_if<int>(&argument)) return *number;
    const auto* name = std::get_if<std::string>(&argument);
    const std::optional<int> value = name ? table.ValueOf(*name) : std::nullopt;
    if (!value) ThrowWrongArgument(table.TypeName());
    return *value;
}

void StartRoutineOn(Component& target, Routine routine) {
    target.StartRoutine(std::move(routine));
}

}  // namespace Detail

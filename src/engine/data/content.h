#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/type_name.h"

/// One or more faults in content files, each a line of the form `file:line: what`.
class ContentError : public std::runtime_error {
public:
    ContentError(std::string_view file, int line, std::string_view what);
    explicit ContentError(const std::vector<std::string>& faults);
};

/// Where the files of one resource class lie. The class has a `static constexpr ResourceKind KIND`, and a constructor
/// that takes the file's path within the content folder and throws on a fault.
struct ResourceKind {
    std::string_view folder;
    std::string_view extensions;  // separated by spaces: ".svg .png"
};

/// The content folder, and the resources loaded from it. A service. Paths are relative and cannot leave the folder.
class Content {
public:
    using Loader = std::shared_ptr<void> (*)(const std::string& file);

    explicit Content(std::string folder) : folder(std::move(folder)) {}

    bool Exists(std::string_view file) const;
    /// Throws when the file cannot be read.
    std::string Read(std::string_view file) const;
    /// All files below a folder, sorted.
    std::vector<std::string> List(std::string_view subfolder) const;
    /// Puts a file over the folder, in memory only.
    void Overlay(std::string file, std::string bytes) { overlay[std::move(file)] = std::move(bytes); }

    /// The file that a resource's name stands for; empty when there is none.
    std::string FileOf(const ResourceKind& kind, std::string_view name) const;
    /// Each resource is loaded once. Null when there is no such file.
    std::shared_ptr<void> Load(const ResourceKind& kind, std::string_view typeName, std::string_view name, Loader load);
    /// Forgets the resources that nothing holds any more.
    void ReleaseUnused();

private:
    std::string folder;
    std::map<std::string, std::string, std::less<>> overlay;
    std::map<std::string, std::shared_ptr<void>> loaded;
    std::vector<std::string> loading;
};

namespace Detail {

std::shared_ptr<void> LoadResource(const ResourceKind& kind, std::string_view typeName, std::string_view name,
                                   Content::Loader load, bool isRequired);
[[noreturn]] void ThrowEmptyResource(std::string_view typeName);

}  // namespace Detail

/// A shared picture, sound, clip or the like, named by its path within its kind's folder, without the extension.
template <class T>
class Resource {
public:
    Resource() = default;
    Resource(std::nullptr_t) {}
    /// For one that code has made.
    explicit Resource(std::shared_ptr<T> made, std::string name = {})
        : shared(std::move(made)), name(std::move(name)) {}

    /// Throws when there is no such resource.
    static Resource Load(std::string_view name) { return Fetch(name, true); }
    /// Empty when there is no such resource.
    static Resource Find(std::string_view name) { return Fetch(name, false); }

    const std::string& Name() const { return name; }
    T* Get() const { return shared.get(); }
    explicit operator bool() const { return shared != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!shared) Detail::ThrowEmptyResource(TypeName<T>());
        return shared.get();
    }
    bool operator==(const Resource& other) const { return shared == other.shared; }

private:
    static Resource Fetch(std::string_view name, bool isRequired) {
        const Content::Loader load = [](const std::string& file) { return std::shared_ptr<void>(new T(file)); };
        auto found = std::static_pointer_cast<T>(Detail::LoadResource(T::KIND, TypeName<T>(), name, load, isRequired));
        return found ? Resource(std::move(found), std::string(name)) : Resource();
    }

    std::shared_ptr<T> shared;
    std::string name;
};

/// A file of resources/ as it stands.
struct TextResource {
    static constexpr ResourceKind KIND{"resources", ".xml .txt"};

    explicit TextResource(const std::string& file);

    std::string file;
    std::string text;
};

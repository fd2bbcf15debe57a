/*
 * Finds and reads content files, and keeps the resources made from them. Files in the overlay win
 * over those in the folder. A resource's name leads to a file through FileOf, then to an object
 * through the given loader, and that object stays in loaded until ReleaseUnused finds no other
 * holder. The stack in loading makes a load that asks for itself fail instead of recursing for
 * ever.
 */
#include "engine/data/content.h"

#include <filesystem>
#include <fstream>
#include <set>

#include <fmt/format.h>

#include "engine/base/lists.h"
#include "engine/base/text.h"
#include "engine/scene/world.h"

namespace fs = std::filesystem;

namespace {

bool StaysInside(std::string_view path) {
    // Only a whole ".." step is refused, so a name such as "a..b" passes.
    return !path.starts_with('/') && path.find('\0') == path.npos && !Contains(Split(path, '/'), "..");
}

}  // namespace

ContentError::ContentError(std::string_view file, int line, std::string_view what)
    : std::runtime_error(fmt::format("{}:{}: {}", file, line, what)) {}

ContentError::ContentError(const std::vector<std::string>& faults)
    : std::runtime_error(fmt::format("{}", fmt::join(faults, "\n"))) {}

bool Content::Exists(std::string_view file) const {
    std::error_code ignored;
    return StaysInside(file) && (overlay.contains(file) || fs::is_regular_file(fs::path(folder) / file, ignored));
}

std::string Content::Read(std::string_view file) const {
    if (!Exists(file)) throw std::runtime_error(fmt::format("there is no content file {}", file));
    if (const auto found = overlay.find(file); found != overlay.end()) return found->second;

    const fs::path path = fs::path(folder) / file;
    std::string bytes(fs::file_size(path), '\0');
    // Binary mode keeps the bytes as many as file_size counted. A short read fails the stream and
    // so throws.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        throw std::runtime_error(fmt::format("the content file {} cannot be read", file));
    }
    return bytes;
}

std::vector<std::string> Content::List(std::string_view subfolder) const {
    if (!StaysInside(subfolder)) return {};
    std::set<std::string> files;
    std::error_code ignored;
    // With an error code, a missing folder gives an empty walk and no exception, so files of the
    // overlay are still listed.
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(folder) / subfolder, ignored)) {
        if (entry.is_regular_file()) files.insert(entry.path().lexically_relative(folder).generic_string());
    }
    for (const auto& [file, bytes] : overlay) {
        // The slash keeps "ui" from matching "uiold/a.xml".
        if (subfolder.empty() || file.starts_with(fmt::format("{}/", subfolder))) files.insert(file);
    }
    return {files.begin(), files.end()};
}

std::string Content::FileOf(const ResourceKind& kind, std::string_view name) const {
    // The order of the extensions matters: with ".svg .png" the .svg file wins when both exist.
    for (const std::string_view extension : Words(kind.extensions)) {
        std::string file = fmt::format("{}/{}{}", kind.folder, name, extension);
        if (Exists(file)) return file;
    }
    return {};
}

std::shared_ptr<void> Content::Load(const ResourceKind& kind, std::string_view typeName, std::string_view name,
                                    Loader load) {
    // The type is part of the key, so two classes can use the same name.
    const std::string key = fmt::format("{} {}", typeName, name);
    if (const auto found = loaded.find(key); found != loaded.end()) return found->second;
    const std::string file = FileOf(kind, name);
    if (file.empty()) return nullptr;
    if (Contains(loading, key)) throw std::runtime_error(fmt::format("{} is built on itself", file));

    loading.push_back(key);
    try {
        // The loader may come back to Load for other resources. These push and pop in turn, so the
        // last entry is this one again when it returns or throws. A failed load leaves nothing in
        // loaded, and the next request tries anew.
        std::shared_ptr<void> resource = load(file);
        loading.pop_back();
        return loaded[key] = std::move(resource);
    } catch (...) {
        loading.pop_back();
        throw;
    }
}

void Content::ReleaseUnused() {
    // A count of one is the map's own. What only an unused resource holds may stay until a later
    // call, as its count falls once that holder is gone.
    std::erase_if(loaded, [](const auto& entry) { return entry.second.use_count() == 1; });
}

namespace Detail {

std::shared_ptr<void> LoadResource(const ResourceKind& kind, std::string_view typeName, std::string_view name,
                                   Content::Loader load, bool isRequired) {
    std::shared_ptr<void> resource = Service<Content>().Load(kind, typeName, name, load);
    if (!resource && isRequired) {
        throw std::runtime_error(fmt::format("there is no {} \"{}\" in {}/", typeName, name, kind.folder));
    }
    return resource;
}

void ThrowEmptyResource(std::string_view typeName) {
    throw std::runtime_error(fmt::format("a {} resource is empty", typeName));
}

}  // namespace Detail

TextResource::TextResource(const std::string& file) : file(file), text(Service<Content>().Read(file)) {}

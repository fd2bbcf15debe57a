/*
 * Picks the folder to load content from, knowing one by its settings.xml. A folder named by the
 * user is taken or refused, with no falling back to the others.
 */
#include "app/content_folder.h"

#include <filesystem>

#include <fmt/format.h>

#include "app/options.h"

namespace fs = std::filesystem;

namespace {

bool HoldsContent(const fs::path& folder) {
    // With an error code, a path that cannot be examined gives false instead of throwing.
    std::error_code ignored;
    return fs::is_regular_file(folder / "settings.xml", ignored);
}

}  // namespace

std::string FindContentFolder(const std::string& chosen) {
    if (!chosen.empty()) {
        if (!HoldsContent(chosen)) throw UsageError(fmt::format("--content: {} has no settings.xml", chosen));
        return chosen;
    }

    std::error_code ignored;
    // The link leads to the running program, so the result does not depend on the working
    // directory.
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    const fs::path installed = (programFolder / KAVRELON_INSTALLED_CONTENT).lexically_normal();
    for (const fs::path& folder : {installed, fs::path(KAVRELON_SOURCE_CONTENT)}) {
        if (HoldsContent(folder)) return folder;
    }
    throw std::runtime_error(
        fmt::format("there is no content in {}; name its folder with --content", installed.string()));
}

/*
 * Chooses between two readers: an empty setting goes to the Content service, while any other value
 * is a path handed to Files.
 */
#include "engine/platform/services/local_files.h"

#include "engine/core.h"
#include "engine/platform/files.h"
#include "engine/platform/settings.h"

std::string ReadSettingFile(std::string_view setting, std::string_view defaultFile) {
    const std::string& path = AppSettings::Get(setting);
    if (path.empty()) return Service<Content>().Read(defaultFile);
    return Files::ReadText(path);
}

#pragma once

#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

/// The slot system's settings file.
struct SettingsSaveController {
    static constexpr char XML_NAME[] = "SettingsSaveController";

    void WriteXml(pugi::xml_node node) const;
    void ReadXml(pugi::xml_node node);

    float brightness = 1;
    float volume = 1;
    float fxVolume = 1;
    std::string language = "default";
    std::string currentSave = "save";
};

/// Input choices of the slot system. Nothing stores them yet.
struct Settings {
    std::string inputLayout = "Touch";
    std::optional<std::vector<std::string>> strings;
};

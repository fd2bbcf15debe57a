/*
 * Fills an ordered map from the XML file when the service is built, and serves reads and overrides
 * from it. Both go through one lookup that throws for a name the file lacks, so an override can
 * replace a value but not add one. The boolean read parses the stored text on each call, so a
 * malformed value shows up there and not at load.
 */
#include "engine/platform/settings.h"

#include "engine/core.h"
#include "engine/data/xml_file.h"

namespace {

class SettingValues {
public:
    SettingValues() {
        const XmlFile file("settings.xml");
        for (const DataNode& setting : file.Root("Settings").Children()) {
            if (setting.Name() != "Setting") setting.Fail("only <Setting> belongs here");
            setting.AllowOnly("name value");
            const auto name = setting.Get<std::string>("name");
            if (!values.TryAdd(name, setting.Get<std::string>("value"))) setting.Fail("\"{}\" is set twice", name);
        }
    }

    std::string& Named(std::string_view name) {
        if (std::string* value = values.Find(name)) return *value;
        throw std::invalid_argument(fmt::format("there is no setting \"{}\"", name));
    }

private:
    OrderedMap<std::string, std::string> values;
};

}  // namespace

const std::string& AppSettings::Get(std::string_view name) {
    return Service<SettingValues>().Named(name);
}

bool AppSettings::GetBool(std::string_view name) {
    if (const std::optional<bool> value = ParseBool(Get(name))) return *value;
    throw std::invalid_argument(fmt::format("the setting \"{}\" must be true or false", name));
}

void AppSettings::Override(std::string_view name, std::string_view value) {
    Service<SettingValues>().Named(name) = value;
}

void AppSettings::Override(std::string_view assignment) {
    // Splits at the first '=', so "a=b=c" sets a to "b=c", and "a=" sets it to empty text.
    const std::size_t equals = assignment.find('=');
    if (equals == assignment.npos) throw std::invalid_argument(fmt::format("\"{}\" is not NAME=VALUE", assignment));
    Override(assignment.substr(0, equals), assignment.substr(equals + 1));
}

void AppSettings::Check() {
    Service<SettingValues>();
}

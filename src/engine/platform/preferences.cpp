/*
 * Keeps the preferences as one map in memory and rewrites the whole XML file when a value changes.
 * Every question or change first goes through `Current`, which reloads when the save folder is not
 * the one last read. A failed write leaves `unstored` set, so the next change or `Save` tries
 * again.
 */
#include "engine/platform/preferences.h"

#include <sstream>
#include <variant>

#include <pugixml.hpp>

#include "engine/core.h"
#include "engine/platform/files.h"

namespace {

constexpr char FILE_NAME[] = "Preferences.xml";

using Value = std::variant<int, std::string>;

class PreferenceFile {
public:
    /// The preferences of the save folder now in use, read at the first question.
    static PreferenceFile& Current() {
        PreferenceFile& file = Service<PreferenceFile>();
        // A move to another folder drops the values in memory, also those not yet stored, so they
        // cannot reach the new folder's file.
        if (file.folder != Files::SaveFolder()) file.Load();
        return file;
    }

    const Value* Find(std::string_view key) const { return values.Find(key); }

    void Set(std::string_view key, Value value) {
        const Value* old = Find(key);
        // Only ever raised here, so setting the same value again still retries an earlier failed
        // write. Setting 5 over a stored 5 writes nothing; the string "5" over the number 5 does,
        // since variants of different kinds are unequal.
        unstored |= !old || *old != value;
        values[std::string(key)] = std::move(value);
        Store();
    }

    void Store() {
        if (!unstored) return;
        try {
            Files::Write(Files::InSaveFolder(FILE_NAME), ToText());
            unstored = false;
        } catch (const std::exception& failure) {
            Log::Error("[Preferences] {}", failure.what());
        }
    }

private:
    void Load() {
        *this = {};
        // Set before the reading, so a file that fails to read is not tried again at each
        // question.
        folder = Files::SaveFolder();
        const std::string path = Files::InSaveFolder(FILE_NAME);
        try {
            if (Files::Exists(path) && !Read(Files::ReadText(path))) {
                // Moving the file frees its name; otherwise the next change would overwrite the
                // damaged one.
                Log::Warning("[Preferences] The file is damaged and was kept as {}.", Files::MoveAside(path));
            }
        } catch (const std::exception& failure) {
            Log::Error("[Preferences] {}", failure.what());
        }
    }

    bool Read(std::string_view text) {
        pugi::xml_document document;
        if (!document.load_buffer(text.data(), text.size())) return false;
        for (const pugi::xml_node entry : document.document_element()) {
            const pugi::xml_attribute value = entry.attribute("value");
            const bool isInt = std::string_view(entry.name()) == "Int";
            // An entry of any other name is read as a string, and a repeated key keeps its last
            // value.
            values[entry.attribute("key").value()] = isInt ? Value(value.as_int()) : Value(value.value());
        }
        return true;
    }

    std::string ToText() const {
        pugi::xml_document document;
        pugi::xml_node root = document.append_child("Preferences");
        for (const auto& [key, value] : values) {
            const int* number = std::get_if<int>(&value);
            pugi::xml_node entry = root.append_child(number ? "Int" : "String");
            entry.append_attribute("key") = key.c_str();
            entry.append_attribute("value") = (number ? std::to_string(*number) : std::get<std::string>(value)).c_str();
        }
        std::ostringstream text;
        document.save(text, "  ");
        return text.str();
    }

    std::string folder;
    OrderedMap<std::string, Value> values;
    bool unstored = false;
};

}  // namespace

bool Preferences::HasKey(std::string_view key) {
    return PreferenceFile::Current().Find(key);
}

int Preferences::GetInt(std::string_view key, int fallback) {
    // `get_if` gives null for a null pointer as well as for the other kind, so one test also
    // covers an absent key.
    const int* value = std::get_if<int>(PreferenceFile::Current().Find(key));
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = std::get_if<std::string>(PreferenceFile::Current().Find(key));
    return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    PreferenceFile::Current().Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    PreferenceFile::Current().Set(key, std::string(value));
}

void Preferences::Save() {
    PreferenceFile::Current().Store();
}

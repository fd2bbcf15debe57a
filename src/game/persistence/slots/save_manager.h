#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/base/event.h"
#include "engine/base/log.h"
#include "game/persistence/slots/save_game_controller.h"
#include "game/persistence/slots/settings_save_controller.h"

/// What SaveManager stores.
struct SaveSlots {
    static constexpr char XML_NAME[] = "SaveManager";

    void WriteXml(pugi::xml_node node) const;
    void ReadXml(pugi::xml_node node);

    std::deque<SaveGameController> allSaveGames;  // references to slots stay valid as it grows
    int currentSaveGame = 0;
    bool encryptSaveGame = false;
};

/// The older save system of numbered slots, with a settings file. Only a developer's screen drives it: the game's
/// progress goes through PersistenceManager.
class SaveManager : public SaveSlots {
public:
    /// Called to agree to a second slot with an index that is taken. Its argument is ignored.
    using Confirmation = Callback<void(SaveGameController*)>;

    static SaveManager& Instance();

    /// Writes the slots file. A failure of the plain form is logged; one of the enciphered form throws.
    void Save() const;
    /// Slots are never read back.
    void Load() {}
    static std::string getAbsoluteName(std::string_view name) { return XmlUtils::getAbsoluteName(name); }

    /// Read once, from the file or by creating it. Null when the file holds no record.
    SettingsSaveController* loadSettings();
    bool hasSettings() const;
    /// These two throw std::invalid_argument when the file cannot be written.
    SettingsSaveController createSettings() const;
    void saveSettings() const;

    /// Creates the slot when there is none.
    SaveGameController& getSaveGame(int saveIndex);
    /// Slots cannot be fetched by name: always null.
    SaveGameController* getSaveGame(std::string_view /*saveName*/) { return nullptr; }
    SaveGameController& getCurrentSaveGame() { return getSaveGame(currentSaveGame); }
    SaveGameController& createSaveGame(int index);
    /// When the index is taken, gives null and lets `overwrite` decide.
    SaveGameController* createSaveGame(int index, const Callback<void(Confirmation)>& overwrite);
    bool existsSave(int saveIndex) const;
    bool existsSave(std::string_view slotName) const;

    static std::string_view getStringType(const ObjectType& type) { return type.fullName; }
    static const ObjectType* getTypeFromString(std::string_view stringType) { return ObjectType::Find(stringType); }

    /// The enumeration's value numbered 0. Throws std::invalid_argument when it has none or is no enumeration.
    template <class T>
    static T getEnumFromType(const ObjectType& t) {
        RequireZeroValue(t);
        return static_cast<T>(0);
    }
    template <class T>
    static T getEnumFromString(std::string_view enumName) {
        return getEnumFromType<T>(ObjectType::Named(enumName));
    }

    template <class T>
    static std::optional<T> convertXmlToClass(const std::string& xmlPath) {
        std::optional<T> record = XmlUtils::convertXmlToClass<T>(xmlPath, false);
        if (!record) Log::Warning("[SaveManager] Could not deserialize XML data from: {}", xmlPath);
        return record;
    }

private:
    SaveManager() = default;

    static void RequireZeroValue(const ObjectType& type);
    void WriteSettings(const SettingsSaveController* settings) const;

    std::optional<SettingsSaveController> settingsController;
    std::string saveName = "SaveGameTeste.xml";
    std::string settingsPath = "Settings.xml";
};

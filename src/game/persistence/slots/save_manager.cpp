/*
 * Writes the numbered slots to one file, enciphered or as plain XML, and keeps the settings in a
 * second file. Slots are found by a search on their index, where the first match wins. The
 * settings are cached by loadSettings, and saveSettings writes out that cached copy, so changes
 * belong in the object that loadSettings points to.
 */
#include "game/persistence/slots/save_manager.h"

#include <algorithm>

#include "engine/core.h"
#include "engine/platform/files.h"

void SaveSlots::WriteXml(pugi::xml_node node) const {
    XmlUtils::AppendRecords(node, "allSaveGames", allSaveGames);
    XmlUtils::AppendValue(node, "currentSaveGame", currentSaveGame);
    XmlUtils::AppendValue(node, "encryptSaveGame", encryptSaveGame);
}

void SaveSlots::ReadXml(pugi::xml_node node) {
    XmlUtils::ReadRecords(node, "allSaveGames", allSaveGames);
    XmlUtils::ReadValue(node, "currentSaveGame", currentSaveGame);
    XmlUtils::ReadValue(node, "encryptSaveGame", encryptSaveGame);
}

void XmlUtils::Save(bool encryptXML, std::string_view saveName, const SerializedObject& saveObject) {
    const std::string path = getAbsoluteName(saveName);
    if (encryptXML) {
        Files::Write(path, EncryptorManager::getInstance().encryptObject(saveObject));
        return;
    }
    try {
        // The plain form takes only the slots record. The check throws inside the try block, so
        // another type is logged and leaves the file untouched.
        saveObject.RequireType(ObjectType::Of<SaveSlots>());
        Files::Write(path, saveObject.Text());
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
    }
}

SaveManager& SaveManager::Instance() {
    // A local class has the access rights of the member function around it, so Holder can use the
    // private constructor.
    struct Holder {
        SaveManager manager{};
    };
    return Service<Holder>().manager;
}

void SaveManager::Save() const {
    // Converts to a SerializedObject on the way. SaveManager inherits XML_NAME, so it finds the
    // same table entry as SaveSlots and passes the type check in the plain form; the inherited
    // WriteXml stores the slots but not the file names or the settings.
    XmlUtils::Save(encryptSaveGame, saveName, *this);
}

SettingsSaveController* SaveManager::loadSettings() {
    // A file whose record is marked nil leaves the cache empty, so the next call reads the file
    // again. Once filled, the cache is not replaced, and the pointer given out stays valid.
    if (!settingsController) {
        settingsController =
            hasSettings() ? convertXmlToClass<SettingsSaveController>(getAbsoluteName(settingsPath)) : createSettings();
    }
    return settingsController ? &*settingsController : nullptr;
}

bool SaveManager::hasSettings() const {
    return Files::Exists(getAbsoluteName(settingsPath));
}

SettingsSaveController SaveManager::createSettings() const {
    SettingsSaveController settings;
    WriteSettings(&settings);
    return settings;
}

void SaveManager::saveSettings() const {
    // Needs loadSettings first: with an empty cache, null is passed on and the file receives a
    // record marked nil.
    WriteSettings(settingsController ? &*settingsController : nullptr);
}

void SaveManager::WriteSettings(const SettingsSaveController* settings) const {
    try {
        Files::Write(getAbsoluteName(settingsPath), XmlUtils::RecordToText(settings));
    } catch (const std::exception& failure) {
        throw std::invalid_argument(failure.what());
    }
}

SaveGameController& SaveManager::getSaveGame(int saveIndex) {
    const auto slot = std::ranges::find(allSaveGames, saveIndex, &SaveGameController::slotIndex);
    return slot != allSaveGames.end() ? *slot : createSaveGame(saveIndex);
}

SaveGameController& SaveManager::createSaveGame(int index) {
    return allSaveGames.emplace_back(index, SaveGameController::DEFAULT_NAME);
}

SaveGameController* SaveManager::createSaveGame(int index, const Callback<void(Confirmation)>& overwrite) {
    if (!existsSave(index)) return &createSaveGame(index);
    // Nothing is created yet when the index is taken. The confirmation holds the index and a
    // pointer to this manager, so it can also run after this call has returned.
    overwrite([this, index](SaveGameController*) { createSaveGame(index); });
    return nullptr;
}

bool SaveManager::existsSave(int saveIndex) const {
    return std::ranges::count(allSaveGames, saveIndex, &SaveGameController::slotIndex) > 0;
}

bool SaveManager::existsSave(std::string_view slotName) const {
    return std::ranges::count(allSaveGames, slotName, &SaveGameController::slotName) > 0;
}

void SaveManager::RequireZeroValue(const ObjectType& type) {
    // Has to come first, because the next check reads through this pointer, which is null for
    // types such as int.
    if (!type.enumeration) throw std::invalid_argument(fmt::format("{} is not an enumeration.", type.fullName));
    if (type.enumeration->NameOf(0).empty()) throw std::invalid_argument("The enum isn't defined.");
}

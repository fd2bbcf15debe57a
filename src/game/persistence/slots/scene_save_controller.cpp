/*
 * Stores the values of a scene as enciphered text beside a key and a readable type name. Lookups
 * compare key and type name alone, so finding a value needs no deciphering. For that to work,
 * setData replaces the text and the type name together.
 */
#include "game/persistence/slots/scene_save_controller.h"

GenericSavePrefs::GenericSavePrefs(std::string key, const SerializedObject& value) : key(std::move(key)) {
    setData(value);
}

void GenericSavePrefs::setData(const SerializedObject& value) {
    data = EncryptorManager::getInstance().encryptObject(value);
    // The value must hold an object, since GetType gives null for an empty one; those made from a
    // typed value have a type.
    type = value.GetType()->fullName;
}

void GenericSavePrefs::WriteXml(pugi::xml_node node) const {
    XmlUtils::AppendValue(node, "key", key);
    XmlUtils::AppendValue(node, "data", data);
    XmlUtils::AppendValue(node, "type", type);
}

void GenericSavePrefs::ReadXml(pugi::xml_node node) {
    XmlUtils::ReadValue(node, "key", key);
    XmlUtils::ReadValue(node, "data", data);
    XmlUtils::ReadValue(node, "type", type);
}

GenericSavePrefs* SceneSaveController::getSavePrefs(std::string_view key, const ObjectType& type) {
    for (GenericSavePrefs& entry : scenePrefsGeneric) {
        // Both must match: the key "a" can name an int and a float in two separate entries. A
        // stored type name outside the closed set matches no type.
        if (entry.getKey() == key && entry.isTypeOf(type)) return &entry;
    }
    return nullptr;
}

void SceneSaveController::WriteXml(pugi::xml_node node) const {
    XmlUtils::AppendValue(node, "sceneName", sceneName);
    XmlUtils::AppendRecords(node, "scenePrefsGeneric", scenePrefsGeneric);
}

void SceneSaveController::ReadXml(pugi::xml_node node) {
    XmlUtils::ReadValue(node, "sceneName", sceneName);
    XmlUtils::ReadRecords(node, "scenePrefsGeneric", scenePrefsGeneric);
}

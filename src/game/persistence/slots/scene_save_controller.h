#pragma once

#include <deque>
#include <stdexcept>
#include <string>

#include "game/persistence/encryptor_manager.h"

/// One named value, held as enciphered text.
class GenericSavePrefs {
public:
    static constexpr char XML_NAME[] = "GenericSavePrefs";

    /// Empty, for ReadXml to fill.
    GenericSavePrefs() = default;
    GenericSavePrefs(std::string key, const SerializedObject& value);

    void setData(const SerializedObject& value);
    template <class T>
    T getData() const {
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): it throws for a text that holds nothing
        return EncryptorManager::getInstance().decryptObject<T>(data).value();
    }

    /// These two speak of the stored text, not of the value in it, so their type is always that of a string.
    void setType() { type = getType().fullName; }
    const ObjectType& getType() const { return ObjectType::Of<std::string>(); }

    const std::string& getTypeString() const { return type; }
    bool isTypeOf(const ObjectType& other) const { return ObjectType::Find(type) == &other; }
    void setKey(std::string newKey) { key = std::move(newKey); }
    const std::string& getKey() const { return key; }

    void WriteXml(pugi::xml_node node) const;
    void ReadXml(pugi::xml_node node);

private:
    std::string key;
    std::string data;
    std::string type;  // the full name of the value's type
};

/// The values of one scene inside a slot. A key may be used once for each type.
class SceneSaveController {
public:
    static constexpr char XML_NAME[] = "SceneSaveController";

    explicit SceneSaveController(std::string sceneName = "default") : sceneName(std::move(sceneName)) {}

    template <class T>
    void setData(const std::string& key, const T& value) {
        if (GenericSavePrefs* entry = getSavePrefs(key, ObjectType::Of<T>())) {
            entry->setData(value);
        } else {
            scenePrefsGeneric.emplace_back(key, value);
        }
    }

    /// Throws std::invalid_argument when there is no such value.
    template <class T>
    T getData(const std::string& key) {
        const GenericSavePrefs* entry = getSavePrefs(key, ObjectType::Of<T>());
        if (!entry) throw std::invalid_argument("The Key doesn't exist. Please, specify key.");
        return entry->getData<T>();
    }

    /// Stores the default when there is no such value.
    template <class T>
    T getData(const std::string& key, const T& defaultValue) {
        if (!getSavePrefs(key, ObjectType::Of<T>())) scenePrefsGeneric.emplace_back(key, defaultValue);
        return getData<T>(key);
    }

    /// Null when there is none.
    GenericSavePrefs* getSavePrefs(std::string_view key, const ObjectType& type);

    void WriteXml(pugi::xml_node node) const;
    void ReadXml(pugi::xml_node node);

    std::string sceneName;
    std::deque<GenericSavePrefs> scenePrefsGeneric;
};

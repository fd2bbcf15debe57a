#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/cipher.h"
#include "game/persistence/serialized_object.h"

/// Enciphers objects and texts for the slot system, under the settings "cipherPassPhrase" and "cipherSalt". The same
/// input always gives the same Base64 text. Empty input and text that does not decipher throw.
class EncryptorManager {
public:
    static EncryptorManager& getInstance();
    EncryptorManager();

    std::string encryptObject(const SerializedObject& target) const;
    template <class T>
    std::optional<T> decryptObject(std::string_view text) const {
        return SerializedObject::FromBytes(Decipher(text)).As<T>();
    }

    std::string encryptText(std::string_view text) const;
    std::string decryptText(std::string_view text) const;

    static bool isBase64String(std::string_view targetToCheck);

private:
    std::string Decipher(std::string_view text) const;

    std::string KEY;  // the pass phrase
    std::string IV;   // the salt of the key derivation, not the cipher's vector
    AesCipher rijndaelManaged;
};

/*
 * Turns objects and texts into enciphered Base64 and back with one cipher, derived from two
 * settings when the manager is constructed. Both ways of decrypting end in Decipher, but only
 * decryptText checks the form of the text first.
 */
#include "game/persistence/encryptor_manager.h"

#include "engine/core.h"
#include "engine/platform/settings.h"

namespace {

constexpr int KEY_ITERATIONS = 1000;
constexpr std::string_view BASE64_LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

AesCipher DeriveCipher(std::string_view passPhrase, std::string_view salt) {
    // One derivation supplies both parts: the first KEY_SIZE bytes are the key and the block after
    // them is the vector. A change to the iteration count or to the cut makes texts enciphered
    // earlier undecipherable.
    const std::string bytes =
        DeriveKeyBytes(passPhrase, salt, KEY_ITERATIONS, AesCipher::KEY_SIZE + AesCipher::BLOCK_SIZE);
    return {bytes.substr(0, AesCipher::KEY_SIZE), bytes.substr(AesCipher::KEY_SIZE)};
}

[[noreturn]] void RefuseEmptyText(std::string_view complaint) {
    Log::Error("{}", complaint);
    throw std::invalid_argument("text: the argument is missing.");
}

}  // namespace

EncryptorManager& EncryptorManager::getInstance() {
    return Service<EncryptorManager>();
}

// Members are initialised in the order the class declares them, so KEY and IV must stay declared
// before the cipher that is derived from them.
EncryptorManager::EncryptorManager()
    : KEY(AppSettings::Get("cipherPassPhrase")),
      IV(DecodeBase64(AppSettings::Get("cipherSalt"))),
      rijndaelManaged(DeriveCipher(KEY, IV)) {}

std::string EncryptorManager::encryptObject(const SerializedObject& target) const {
    if (!target.GetType()) throw std::invalid_argument("target: the argument is missing.");
    const std::string cipherBytes = rijndaelManaged.Encrypt(target.ToBytes());
    Log::Info("Encrypted: {}", cipherBytes.size() - AesCipher::BLOCK_SIZE);
    Log::Info("Final Encrypted: {}", cipherBytes.size());
    return EncodeBase64(cipherBytes);
}

std::string EncryptorManager::encryptText(std::string_view text) const {
    if (text.empty()) RefuseEmptyText("I Can't Encrypt Empty Text");
    return EncodeBase64(rijndaelManaged.Encrypt(text));
}

std::string EncryptorManager::decryptText(std::string_view text) const {
    if (!isBase64String(text)) throw std::invalid_argument("The text needs to be base 64 string");
    return Decipher(text);
}

bool EncryptorManager::isBase64String(std::string_view targetToCheck) {
    const std::string_view text = Trim(targetToCheck);
    // Everything from the first character outside the alphabet counts as padding, or nothing if
    // there is none: "QUI=" leaves "=" and passes, while "QU=I" leaves "=I" and fails.
    const std::string_view padding = text.substr(std::min(text.find_first_not_of(BASE64_LETTERS), text.size()));
    return text.size() % 4 == 0 && std::string_view("===").starts_with(padding);
}

std::string EncryptorManager::Decipher(std::string_view text) const {
    // Empty text passes isBase64String, having length zero and no padding, so it is refused here.
    if (text.empty()) RefuseEmptyText("I Can't Decrypt Empty Text");
    return rijndaelManaged.Decrypt(DecodeBase64(text));
}

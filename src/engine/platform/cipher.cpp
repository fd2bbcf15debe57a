/*
 * Wraps OpenSSL for Base64, for deriving keys from pass phrases and for AES on whole byte strings.
 * Input sizes go through Length before they reach the library, and Check turns failed key and
 * cipher calls into exceptions. Encrypt and Decrypt share Apply and differ only in a flag.
 */
#include "engine/platform/cipher.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <stdexcept>

#include <openssl/err.h>
#include <openssl/evp.h>

namespace {

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

/// OpenSSL counts in int, and its output may be longer than its input.
int Length(std::string_view bytes) {
    // Half the range leaves room for growth: Base64 adds a third, the cipher at most one block.
    if (bytes.size() > INT_MAX / 2) throw std::length_error("Too many bytes to code at once.");
    return static_cast<int>(bytes.size());
}

void Check(int result, const char* failure) {
    if (result == 1) return;
    // OpenSSL keeps errors in a queue for each thread; left there, this one could be taken for the
    // failure of a later call.
    ERR_clear_error();
    throw std::runtime_error(failure);
}

bool IsBase64Letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
    // Every group of up to 3 bytes becomes 4 letters: 4 bytes need 8 letters and the terminator,
    // so 9. The resize below drops the terminator.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');  // OpenSSL appends a terminator
    text.resize(static_cast<size_t>(EVP_EncodeBlock(Out(text), In(bytes), Length(bytes))));
    return text;
}

std::string DecodeBase64(std::string_view text) {
    std::string letters(text);
    std::erase_if(letters, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // OpenSSL takes "=" anywhere for a zero and does not report the padding, so both are settled here.
    const size_t padding = letters.ends_with("==") ? 2 : letters.ends_with('=') ? 1 : 0;
    const std::string_view payload(letters.data(), letters.size() - padding);
    // Sized for full groups, as OpenSSL writes them, and cut by the padding at the end: "TQ=="
    // gives 3 bytes, of which 1 remains.
    std::string bytes(letters.size() / 4 * 3, '\0');
    if (letters.size() % 4 != 0 || !std::ranges::all_of(payload, IsBase64Letter) ||
        EVP_DecodeBlock(Out(bytes), In(letters), Length(letters)) < 0) {
        throw std::invalid_argument("The text is not Base64.");
    }
    bytes.resize(bytes.size() - padding);
    return bytes;
}

// The result depends on the arguments alone, so reading enciphered data again takes the same
// phrase, salt and iteration count.
std::string DeriveKeyBytes(std::string_view passPhrase, std::string_view salt, int iterations, size_t length) {
    std::string bytes(length, '\0');
    Check(PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), Length(passPhrase), In(salt), Length(salt), iterations,
                                 Length(bytes), Out(bytes)),
          "The key could not be derived.");
    return bytes;
}

AesCipher::AesCipher(std::string key, std::string initialVector)
    : key(std::move(key)), initialVector(std::move(initialVector)) {
    // The parameters hide the members and have been moved from, hence `this->`. OpenSSL reads 32
    // and 16 bytes through bare pointers, so the sizes must be right before Apply runs.
    if (this->key.size() != KEY_SIZE || this->initialVector.size() != BLOCK_SIZE) {
        throw std::invalid_argument("AES-256 needs a key of 32 bytes and a vector of 16.");
    }
}

std::string AesCipher::Encrypt(std::string_view plainBytes) const {
    return Apply(plainBytes, true);
}

std::string AesCipher::Decrypt(std::string_view cipherBytes) const {
    return Apply(cipherBytes, false);
}

// Each call makes its own context from the stored key and vector, so no call affects the next.
std::string AesCipher::Apply(std::string_view input, bool encrypt) const {
    const char* failure = encrypt ? "The data could not be enciphered." : "The data could not be deciphered.";
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    if (!context) throw std::bad_alloc();
    Check(EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, In(key), In(initialVector), encrypt), failure);

    // Padding adds 1 to 16 bytes, a whole block when the input already fills its last one: 5 bytes
    // become 16, and 16 become 32.
    std::string output(input.size() + BLOCK_SIZE, '\0');
    int body = 0;
    int lastBlock = 0;
    Check(EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Length(input)), failure);
    // Writes behind what Update produced. When deciphering, this is where the padding is checked,
    // so a wrong key usually shows here.
    Check(EVP_CipherFinal_ex(context.get(), Out(output) + body, &lastBlock), failure);
    output.resize(static_cast<size_t>(body) + static_cast<size_t>(lastBlock));
    return output;
}

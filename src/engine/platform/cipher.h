#pragma once

#include <string>
#include <string_view>

// Bytes travel in std::string here, as they do to and from files.

/// The standard alphabet, "=" filling the last group, no line breaks.
std::string EncodeBase64(std::string_view bytes);

/// Throws std::invalid_argument when `text` is not Base64. White space is ignored.
std::string DecodeBase64(std::string_view text);

/// `length` bytes of PBKDF2 with HMAC-SHA1 (RFC 2898).
std::string DeriveKeyBytes(std::string_view passPhrase, std::string_view salt, int iterations, size_t length);

/// AES-256 in CBC mode with PKCS #7 padding.
class AesCipher {
public:
    static constexpr size_t KEY_SIZE = 32;    // bytes
    static constexpr size_t BLOCK_SIZE = 16;  // bytes; also the size of the initialisation vector

    /// Throws std::invalid_argument when either has the wrong size.
    AesCipher(std::string key, std::string initialVector);

    std::string Encrypt(std::string_view plainBytes) const;
    /// Throws std::runtime_error when the bytes do not end in a padded block, as with a wrong key.
    std::string Decrypt(std::string_view cipherBytes) const;

private:
    std::string Apply(std::string_view input, bool encrypt) const;

    std::string key;
    std::string initialVector;
};

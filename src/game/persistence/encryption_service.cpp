/*
 * Codes the save text as eight random letters followed by Base64, and decodes it by cutting off
 * the first eight characters and decoding the rest. The letters carry no information and decoding
 * does not check them, so the same text can be coded in many ways.
 */
#include "game/persistence/encryption_service.h"

#include <algorithm>

#include "engine/core.h"
#include "engine/platform/cipher.h"
#include "engine/platform/clock.h"

namespace {

/// A stream of its own, so that how often the game saves does not change what the dice roll.
struct TokenRandom {
    RandomStream random{static_cast<std::uint64_t>(WallClock::UtcNow().Ticks())};
};

}  // namespace

std::string EncryptionService::Base64Encrypt(std::string_view plainText) {
    return GenerateExtraToken() + EncodeBase64(plainText);
}

std::string EncryptionService::Base64Decrypt(std::string_view encryptedText) {
    return DecodeBase64(RemoveExtraToken(encryptedText));
}

std::string EncryptionService::GenerateExtraToken() {
    std::string token(EXTRA_TOKEN_COUNT, ' ');
    std::ranges::generate(token, RandomChar);
    return token;
}

std::string_view EncryptionService::RemoveExtraToken(std::string_view fromText) {
    if (fromText.size() < EXTRA_TOKEN_COUNT) throw std::out_of_range("The text is shorter than its prefix.");
    // The result is a view into the caller's text and must not outlive it.
    return fromText.substr(EXTRA_TOKEN_COUNT);
}

char EncryptionService::RandomChar() {
    return static_cast<char>('a' + Service<TokenRandom>().random.Range(0, 26));
}

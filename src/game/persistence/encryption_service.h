#pragma once

#include <string>
#include <string_view>

/// The coding of the save file: eight random letters, then Base64. It has no key and only keeps casual eyes away.
namespace EncryptionService {

constexpr std::size_t EXTRA_TOKEN_COUNT = 8;

std::string Base64Encrypt(std::string_view plainText);
/// Throws when what follows the first eight characters is not Base64.
std::string Base64Decrypt(std::string_view encryptedText);

std::string GenerateExtraToken();
/// Drops the first eight characters, whatever they are. Throws when there are fewer.
std::string_view RemoveExtraToken(std::string_view fromText);
char RandomChar();

}  // namespace EncryptionService

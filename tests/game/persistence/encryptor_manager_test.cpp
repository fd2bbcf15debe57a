/*
 * Tests encryption against a value made with the openssl command, then the round trip of typed
 * objects and the handling of bad input. The phrase and salt come from AppSettings, so the first
 * test overrides them before it encrypts. Failures reach the caller as exceptions, and empty text
 * is also logged as an error.
 */
#include "game/persistence/encryptor_manager.h"

#include <gmock/gmock.h>

#include "engine/platform/settings.h"
#include "game/persistence/persistence_manager.h"
#include "support/world_test.h"

using EncryptorManagerTest = WorldTest;

// openssl kdf -keylen 48 -kdfopt digest:SHA1 -kdfopt pass:PHRASE -kdfopt salt:0123456789abcdef -kdfopt iter:1000 PBKDF2
// printf 'The blade remembers.' | openssl enc -aes-256-cbc -K FIRST_32_BYTES -iv LAST_16_BYTES -a
TEST_F(EncryptorManagerTest, AgreesWithTheOpenSslCommand) {
    // The 20 bytes of text are padded to two AES blocks, 32 bytes, which makes 44 Base64
    // characters.
    const char* known = "/8qSuHiscTacalzXsGQYEYNIFKhCN4tK3sIye0hfaVI=";
    AppSettings::Override("cipherPassPhrase", "0f8fad5b-d9cb-469f-a165-70867728950e");
    AppSettings::Override("cipherSalt", EncodeBase64("0123456789abcdef"));
    EXPECT_EQ(EncryptorManager::getInstance().encryptText("The blade remembers."), known);
    EXPECT_EQ(EncryptorManager::getInstance().decryptText(known), "The blade remembers.");

    AppSettings::Override("cipherPassPhrase", "another");
    // The object is built after the override so that it works with the other phrase. Decryption
    // with the wrong key has to throw rather than return garbage.
    EXPECT_THROW(EncryptorManager().decryptText(known), std::runtime_error);
}

TEST_F(EncryptorManagerTest, ObjectsComeBackExactlyAndOnlyAsTheirOwnType) {
    const EncryptorManager& cipher = EncryptorManager::getInstance();
    EXPECT_EQ(cipher.decryptObject<float>(cipher.encryptObject(1 / 3.0f)), 1 / 3.0f);
    // The value starts with a blank and holds a line break, so it must not be trimmed, nor cut at
    // its own line break when the type name is split off.
    EXPECT_EQ(cipher.decryptObject<std::string>(cipher.encryptObject(" two\nlines")), " two\nlines");
    EXPECT_EQ(cipher.decryptObject<SkillId>(cipher.encryptObject(SkillId::Swimming)), SkillId::Swimming);
    // A known type that is not the requested one gives a runtime_error, while an unknown type name
    // gives an invalid_argument.
    EXPECT_THROW(cipher.decryptObject<float>(cipher.encryptObject(5)), std::runtime_error);
    EXPECT_THROW(cipher.decryptObject<int>(cipher.encryptText("Unknown\n5")), std::invalid_argument);

    PersistenceStateData save;
    save.mon = 77;
    const std::string bytes = PersistenceManager::ObjectToByteArray(save);
    EXPECT_EQ(PersistenceManager::ByteArrayToObject<PersistenceStateData>(bytes)->mon, 77);
    EXPECT_FALSE(PersistenceManager::ByteArrayToObject<PersistenceStateData>(""));
}

TEST_F(EncryptorManagerTest, RefusesEmptyAndMalformedInput) {
    const EncryptorManager& cipher = EncryptorManager::getInstance();
    EXPECT_THROW(cipher.encryptText(""), std::invalid_argument);
    EXPECT_EQ(log.TakeErrors("I Can't Encrypt Empty Text"), 1);
    EXPECT_THROW(cipher.decryptObject<int>(""), std::invalid_argument);
    EXPECT_EQ(log.TakeErrors("I Can't Decrypt Empty Text"), 1);
    EXPECT_THROW(cipher.encryptObject({}), std::invalid_argument);
    EXPECT_THAT([&] { cipher.decryptText("abc"); },
                testing::ThrowsMessage<std::invalid_argument>("The text needs to be base 64 string"));

    // Blanks around the text are ignored, the rest needs a length divisible by four, and padding
    // may stand only at the end. "a===" passes with three padding signs, but "====" has no data
    // character before them.
    for (const char* text : {"abcd", " abcd ", "a==="}) EXPECT_TRUE(EncryptorManager::isBase64String(text)) << text;
    for (const char* text : {"abc", "ab=d", "===="}) EXPECT_FALSE(EncryptorManager::isBase64String(text)) << text;
}

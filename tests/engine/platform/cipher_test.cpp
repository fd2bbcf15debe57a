/*
 * Checks Base64 both ways for last groups of one, two and three bytes, and that malformed text
 * throws.
 */
#include "engine/platform/cipher.h"

#include <gtest/gtest.h>

TEST(Base64Test, CodesEveryLengthOfLastGroupAndRefusesTheRest) {
    const std::pair<std::string, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {{"\xFF\xFE\0\0", 4}, "//4AAA=="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(EncodeBase64(bytes), text);
        EXPECT_EQ(DecodeBase64(text), bytes);
    }
    // Whitespace is skipped wherever it stands, whereas missing, misplaced or excess padding is
    // refused.
    EXPECT_EQ(DecodeBase64(" Zm\r\n9v\n"), "foo");
    for (const char* text : {"Zm9", "Zg=v", "Z===", "====", "Zm9-"}) {
        EXPECT_THROW(DecodeBase64(text), std::invalid_argument) << text;
    }
}

/*
 * Checks that AppSettings accepts known names only and throws std::invalid_argument otherwise.
 */
#include "engine/platform/settings.h"

#include "support/world_test.h"

using AppSettingsTest = WorldTest;

TEST_F(AppSettingsTest, OnlyWhatTheFileListsCanBeReadOrOverridden) {
    // Only the first = separates name from value, so the value is a=b.
    AppSettings::Override("cipherSalt=a=b");
    EXPECT_EQ(AppSettings::Get("cipherSalt"), "a=b");
    EXPECT_THROW(AppSettings::GetBool("cipherSalt"), std::invalid_argument);
    EXPECT_THROW(AppSettings::Override("cipherSalt"), std::invalid_argument);
    EXPECT_THROW(AppSettings::Override("noSuchName=1"), std::invalid_argument);
    EXPECT_THROW(AppSettings::Get("noSuchName"), std::invalid_argument);
}

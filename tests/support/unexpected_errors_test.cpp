/*
 * Checks that a logged error fails a test unless a LoggedLines takes it, and a warning does not.
 */
#include <gtest/gtest-spi.h>

#include "support/logged_lines.h"

TEST(UnexpectedErrorTest, FailsATestThatDidNotTakeItIn) {
    EXPECT_NONFATAL_FAILURE(Log::Error("[Test] broken"), "Unexpected error: [Test] broken");
    Log::Warning("[Test] only a warning");

    LoggedLines log;
    Log::Error("[Test] expected");
    EXPECT_EQ(log.TakeErrors("expected"), 1);
}

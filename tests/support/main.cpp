#include <optional>

#include <gmock/gmock.h>

#include "engine/base/log.h"

namespace {

/// Fails a test on an error that no `LoggedLines` of its own took in: nothing there expected it.
class UnexpectedErrors : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& /*test*/) override {
        capture.emplace([](Log::Level level, std::string_view line) {
            if (level == Log::Level::Error) ADD_FAILURE() << "Unexpected error: " << line;
            Log::WriteToStandardError(level, line);
        });
    }
    void OnTestEnd(const testing::TestInfo& /*test*/) override { capture.reset(); }

    std::optional<Log::Capture> capture;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new UnexpectedErrors);
    return RUN_ALL_TESTS();
}

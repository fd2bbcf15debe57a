/*
 * Checks the math helpers where a convention or an edge case decides the result. Left-handed
 * turns, halves rounding to even and an exclusive upper end for integer ranges are rules that
 * calling code can rely on. Zero vectors, NaN and infinity must give a defined value.
 */
#include <gmock/gmock.h>

#include "support/world_test.h"

TEST(MathTest, RotationsAreLeftHanded) {
    EXPECT_TRUE(IsNear(Euler(0, 90, 0) * WORLD_FORWARD, WORLD_RIGHT));
    EXPECT_TRUE(IsNear(Euler(90, 0, 0) * WORLD_FORWARD, -WORLD_UP));
    EXPECT_TRUE(IsNear(LookRotation(WORLD_RIGHT) * WORLD_RIGHT, -WORLD_FORWARD));
}

TEST(MathTest, AnglesSurviveTheRoundTrip) {
    // At a pitch of 90, yaw and roll turn about the same axis, so the last case needs a choice
    // that keeps the yaw at 40 and the roll at 0.
    for (const Vec3 angles : {Vec3{10, 200, 30}, Vec3{350, 0, 0}, Vec3{0, 180, 0}, Vec3{90, 40, 0}}) {
        EXPECT_TRUE(IsNear(ToEuler(Euler(angles)), angles, 0.05f));
    }
}

TEST(MathTest, DegenerateInputIsSafe) {
    EXPECT_EQ(Normalized(Vec3{}), Vec3{});
    EXPECT_EQ(Angle(Vec3{}, WORLD_UP), 0);
    EXPECT_EQ(LookRotation({}), Quat{});
    EXPECT_TRUE(IsNear(LookRotation(WORLD_UP) * WORLD_FORWARD, WORLD_UP));
    EXPECT_TRUE(IsNear(FromToRotation(WORLD_UP, -WORLD_UP) * WORLD_UP, -WORLD_UP));
    EXPECT_EQ(RoundToInt(UNLIMITED), std::numeric_limits<int>::max());
    EXPECT_EQ(RoundToInt(NAN), 0);
}

TEST(MathTest, HalvesRoundToEven) {
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
    EXPECT_EQ(RoundToInt(-0.5f), 0);
}

TEST(MathTest, SmoothDampArrivesWithoutOvershootAndSurvivesAStillFrame) {
    float value = 0;
    float velocity = 0;
    for (int frame = 0; frame < 120; ++frame) {
        const float next = SmoothDamp(value, 10, velocity, 0.2f, frame % 2 == 0 ? 1.0f / 30 : 0);
        ASSERT_GE(next, value);
        ASSERT_LE(next, 10);
        value = next;
    }
    EXPECT_NEAR(value, 10, 1e-3f);
}

TEST(CurveTest, FollowsItsSlopesAndClamps) {
    // Halfway, the two slopes that face each other weigh 0.125 each: 0.125 * 3.5 + 0.125 * 3.5 =
    // 0.875. The outer slopes, 1.5 and -1.5, play no part.
    const Curve arc{{0, 0, 1.5f, 3.5f}, {1, 0, -3.5f, -1.5f}};
    EXPECT_FLOAT_EQ(arc.Evaluate(0.5f), 0.875f);
    const Curve line = Curve::Linear(1, 10, 3, 20);
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 12.5f);
    EXPECT_EQ(line.Evaluate(0), 10);
    EXPECT_EQ(line.Evaluate(9), 20);
}

TEST(RandomStreamTest, IntegerRangesCoverAllButTheTop) {
    RandomStream stream(7);
    std::array<int, 4> hits{};
    // The shift by one maps -1 to 1 onto 0 to 2, so a drawn 2 would land in the slot that must
    // stay 0.
    for (int i = 0; i < 300; ++i) ++hits.at(stream.Range(-1, 2) + 1);
    EXPECT_THAT(hits, testing::ElementsAre(testing::Gt(70), testing::Gt(70), testing::Gt(70), 0));
    EXPECT_EQ(stream.Range(5, 5), 5);
}

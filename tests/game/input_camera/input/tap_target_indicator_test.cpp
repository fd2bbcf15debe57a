/*
 * Plays the tap marker's animations and checks, by state name and ring size, that it shows a walk,
 * a dodge or nothing. The rings are judged by their scale, since that is what the animation
 * changes.
 */
#include "game/input_camera/input/tap_target_indicator.h"

#include "engine/animation/animator.h"
#include "support/world_test.h"

namespace {

using TapTargetIndicatorTest = WorldTest;

TEST_F(TapTargetIndicatorTest, TheMarkerShowsTheWalkOrTheDodgeAndFades) {
    world.LoadObjects(R"(<Object name="Marker" template="effects/tap_marker"/>)");
    auto& marker = ComponentAt<TapTargetIndicator>("Marker");
    Animator& animator = ComponentAt<Animator>("Marker");
    const auto shown = [&] {
        // The wait lets the change of state finish; read at once, the rings could still be between
        // sizes.
        world.RunFor(0.5s);
        return std::string(animator.CurrentStatePath(0));
    };
    marker.PlayEndAnimation();
    EXPECT_EQ(shown(), "Base Layer.Gone");
    EXPECT_LT(ObjectAt("Marker/Ring").GetTransform().LocalScale().x, 0.05f);

    marker.PlayStartAnimation();
    marker.SetNormalColor(true);
    EXPECT_EQ(shown(), "Base Layer.Walk");
    EXPECT_GT(ObjectAt("Marker/Ring").GetTransform().LocalScale().x, 0.9f);

    marker.SetNormalColor(false);
    EXPECT_EQ(shown(), "Base Layer.Dodge");
    EXPECT_GT(ObjectAt("Marker/DodgeRing").GetTransform().LocalScale().x, 0.9f);
    EXPECT_LT(ObjectAt("Marker/Ring").GetTransform().LocalScale().x, 0.05f);
}

}  // namespace

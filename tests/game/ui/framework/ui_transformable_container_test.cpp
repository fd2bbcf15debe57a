/*
 * Moves and scales the world map's picture in its real scene, first by direct calls and then by
 * simulated drags, pinches, wheel turns and lifted fingers. The checks mostly read the container's
 * target position and scale, which a pan changes ahead of the transform that follows them.
 */
#include "game/ui/framework/ui_transformable_container.h"

#include "engine/platform/screen.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"
#include "game/core/world_map/world_map_manager.h"
#include "game/input_camera/input/map_pinch.h"
#include "game/ui/windows/world_map/ui_world_map_window.h"
#include "support/world_test.h"

namespace {

/// The world map's own view: a picture of 2400 by 1400 under a screen of at most 1680 by 720.
class TransformableContainerTest : public WorldTest {
protected:
    void SetUp() override {
        world.LoadScene("WorldMap");
        world.RunFrames(2);
        view = WorldMapManager::instance->uiWorldMapWindow->worldMapTransformableContainer;
        ASSERT_TRUE(view);
    }

    /// How far the picture may move from the middle before its edge shows.
    Vec2 Reach() const {
        // Half the scaled picture less half the layout. At a scale of 1 under 1680 by 720 that is
        // 1200 - 840 = 360 across and 700 - 360 = 340 up or down.
        return Vec2(view->container->Size()) * Vec2(view->targetScale) * 0.5f - UiRoot::LayoutSize() * 0.5f;
    }

    Ref<Ui::UITransformableContainer> view;
};

TEST_F(TransformableContainerTest, APanStopsAtTheEdgeBeforeThePictureMovesThere) {
    view->Pan({5000, -5000, 0});
    world.RunFrames();
    EXPECT_TRUE(IsNear(view->targetPosition, {Reach().x, -Reach().y, 0}, 0.5f));
    world.RunFor(2s);
    EXPECT_TRUE(IsNear(view->GetTransform().LocalPosition(), view->targetPosition, 0.5f));
}

TEST_F(TransformableContainerTest, ZoomsKeepTheMiddleAndSnapToTheirLimits) {
    view->AbruptCentralizeOnChild(
        WorldMapManager::instance->uiWorldMapWindow->uiMapPoints.At(GameState::STATE::Level_001)->GetTransform());
    const Vec3 centred = view->targetPosition;
    // No frame has run since the call, so the transform itself must have been moved along with the
    // target.
    EXPECT_TRUE(IsNear(view->GetTransform().LocalPosition(), centred));
    const float scale = view->targetScale.x;
    view->ZoomIn(200);
    EXPECT_TRUE(IsNear(view->targetScale, Vec3(scale + 0.2f)));
    // The offset grows by the same ratio as the scale, which keeps the same point of the picture
    // in the middle. From a scale of 1 to 1.2, an offset of 100 becomes 120.
    const Vec3 zoomed = centred * (scale + 0.2f) / scale;
    EXPECT_TRUE(IsNear(view->targetPosition, zoomed));

    view->ZoomIn(5000);
    EXPECT_TRUE(IsNear(view->targetScale, Vec3(view->maxScale)));
    // A step that runs into the limit sets the scale but leaves the target position where the zoom
    // before put it.
    EXPECT_TRUE(IsNear(view->targetPosition, zoomed));
    view->ZoomOut(50000);
    EXPECT_TRUE(IsNear(view->targetScale, Vec3(view->minScale)));

    // Only the container's own children can be centred on.
    const Vec3 before = view->targetPosition;
    view->AbruptCentralizeOnChild(view->GetObject().FindDescendant("Stars")->GetTransform());
    EXPECT_EQ(view->targetPosition, before);
}

TEST_F(TransformableContainerTest, TheMapPansByDragAndZoomsByPinchAndWheel) {
    const Vec3 start = view->targetPosition;
    // Clear of the castle's seal, which is in the middle and takes its own touches.
    const Vec2 middle = Screen::Size() * 0.5f + Vec2(200, 150);
    input.Drag(middle, middle + Vec2(-200, 0));
    EXPECT_LT(view->targetPosition.x, start.x - 50);
    EXPECT_NEAR(view->targetPosition.y, start.y, 1);

    const float scale = view->targetScale.x;
    input.Pinch(middle, 100, 300);
    EXPECT_GT(view->targetScale.x, scale);
    const float pinched = view->targetScale.x;
    input.TurnWheel(middle, -3);
    // A mere change is checked, which leaves the direction of the wheel open.
    EXPECT_NE(view->targetScale.x, pinched);
}

TEST_F(TransformableContainerTest, LiftingOneOfTwoFingersDoesNotJumpTheMap) {
    const Vec2 middle = Screen::Size() * 0.5f + Vec2(200, 150);
    input.FingerDown(0, middle - Vec2(100, 0));
    input.FingerDown(1, middle + Vec2(100, 0));
    world.RunFrames(2);
    const Vec3 before = view->targetPosition;
    input.FingerUp(1, middle + Vec2(100, 0));
    world.RunFrames(2);
    // The remaining finger reports the place where it already is. It lies 100 pixels left of the
    // point between the two fingers, so a pan still measured from that point would jump by as
    // much.
    input.FingerMove(0, middle - Vec2(100, 0));
    world.RunFrames(2);
    EXPECT_TRUE(IsNear(view->targetPosition, before, 0.5f));
    input.FingerUp(0, middle - Vec2(100, 0));
    world.RunFrames();
}

}  // namespace

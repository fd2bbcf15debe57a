/*
 * Covers two small input parts: the frame rate cap, which FPSManager stores and hands to the
 * screen, and the marker that a touch controller hangs over an object. The cap is followed from
 * one manager to a second one made later, which must find it in the preferences.
 */
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "game/input_camera/effects/billboard_component.h"
#include "game/input_camera/input/fps_manager.h"
#include "game/input_camera/input/input_touch_collider_controller.h"
#include "support/world_test.h"

namespace {

using SmallInputComponentsTest = WorldTest;

TEST_F(SmallInputComponentsTest, TheFrameRateOptionStoresItsCap) {
    const Ref<FPSManager> fps = Make<FPSManager>();
    world.RunFrames(1);
    EXPECT_TRUE(Preferences::HasKey("FPS_LIMIT"));
    // A stored 0 means no cap, and the target is then the screen's own refresh rate.
    EXPECT_EQ(Preferences::GetInt("FPS_LIMIT", -1), 0);
    // This flag belongs to the class, so both managers in the test share it.
    EXPECT_FALSE(FPSManager::hasLimit);
    EXPECT_EQ(Screen::TargetFrameRate(), Screen::RefreshRate());

    fps->SetEconomyFrameLimit();
    EXPECT_EQ(Preferences::GetInt("FPS_LIMIT"), 29);
    EXPECT_EQ(Screen::TargetFrameRate(), 29);
    EXPECT_TRUE(FPSManager::hasLimit);

    // A later run reads the cap back.
    const Ref<FPSManager> next = Make<FPSManager>();
    world.RunFrames(1);
    EXPECT_EQ(next->currentLimit, 29);
    EXPECT_EQ(Screen::TargetFrameRate(), 29);

    next->SetSpeedFrameLimit();
    EXPECT_EQ(Preferences::GetInt("FPS_LIMIT", -1), 0);
    EXPECT_EQ(Screen::TargetFrameRate(), Screen::RefreshRate());
    EXPECT_FALSE(FPSManager::hasLimit);
}

TEST_F(SmallInputComponentsTest, ATouchMarkerHangsOverItsObjectWithItsTag) {
    world.AddFile("templates/test/touch_marker.xml", R"(<Object name="Marker"><BillboardComponent/></Object>)");
    world.LoadObjects(R"(
        <Object name="Touch"><InputTouchColliderController billboardInputTemplate="@test/touch_marker"/></Object>
        <Object name="Chest" tag="SmartObject" position="3 0 4" rotation="0 90 0"/>
        <Object name="Hero" tag="Player"/>)");
    auto& controller = ComponentAt<InputTouchColliderController>("Touch");
    controller.createTouchInfo(ObjectAt("Chest"));
    const SceneObject& marker = ObjectAt("Chest/Marker");
    // The marker sits 1 up and 0.1 along the world's z. The chest is turned by 90 degrees, so an
    // offset in its own axes would have moved x instead.
    EXPECT_TRUE(IsNear(marker.GetTransform().Position(), {3, 1, 4.1f}));
    EXPECT_EQ(marker.tag, "SmartObject");
    EXPECT_TRUE(marker.GetComponent<BillboardComponent>()->target == &ObjectAt("Chest").GetTransform());

    controller.createTouchInfo(ObjectAt("Hero"));
    // The hero's "Player" tag is not handed on, unlike the chest's.
    EXPECT_EQ(ObjectAt("Hero/Marker").tag, "");
}

}  // namespace

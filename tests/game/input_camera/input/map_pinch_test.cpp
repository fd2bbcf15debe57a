/*
 * Drives three pinch views in one level to both ends of their ranges and reads the result.
 * MapPinchComponent and UIPinchZoomComponent both scale the object "Scaled", so that object shows
 * the work of whichever wrote last, while Map_Pinch resizes the widget beside it.
 */
#include "game/input_camera/input/map_pinch.h"

#include "engine/ui/widget.h"
#include "support/world_test.h"

namespace {

class MapPinchTest : public WorldTest {
protected:
    void SetUp() override {
        world.LoadObjects(R"(
            <Object name="Scaled"/>
            <Object name="Scaler"><MapPinchComponent map="/Scaled" minScale="1 0.8" maxScale="2 1.5"
                                                     currentScale="1.2"/></Object>
            <Object name="Zoomer"><UIPinchZoomComponent map="/Scaled" minScale="0.5" maxScale="3" currentScale="1"
                                                   lerpValue="60"/>
            </Object>
            <Object name="Sized"><Widget size="800 600"/><Map_Pinch/></Object>)");
        world.RunFrames();
    }

    /// Many wide pinches one way, then the other, each ending at the limits.
    void PinchFully(bool outwards) {
        const Vec2 middle(640, 360);
        // The fingers go from 50 to 600 pixels apart or back, forty times, so the checks depend on
        // the limits and not on the step of a single pinch.
        for (int i = 0; i < 40; ++i) input.Pinch(middle, outwards ? 50 : 600, outwards ? 600 : 50);
    }

    static Vec2 ScaleOf(std::string_view path) { return Vec2(ObjectAt(path).GetTransform().LocalScale()); }
};

TEST_F(MapPinchTest, EveryViewStaysWithinItsLimitsOnEachAxis) {
    ComponentAt<UIPinchZoomComponent>("Zoomer").EnablePinchZoom();
    PinchFully(true);
    // Each axis stops at its own limit: from 1.2 on both, x ends at 2 and y at 1.5.
    EXPECT_EQ(ComponentAt<MapPinchComponent>("Scaler").currentScale, Vec2(2, 1.5));
    EXPECT_EQ(ComponentAt<UIPinchZoomComponent>("Zoomer").currentScale, Vec2(3));
    // From 800 by 600 the widget gains 400 on each axis, so its proportions change.
    EXPECT_EQ(ComponentAt<Widget>("Sized").Size(), Vec2(1200, 1000));
    EXPECT_FALSE(ComponentAt<MapPinchComponent>("Scaler").isPinching);  // the fingers are up again

    PinchFully(false);
    EXPECT_EQ(ComponentAt<MapPinchComponent>("Scaler").currentScale, Vec2(1, 0.8));
    EXPECT_EQ(ScaleOf("Scaled"), Vec2(0.5));  // the zoomer's turn came last
    EXPECT_EQ(ComponentAt<Widget>("Sized").Size(), Vec2(800, 600));

    // Switched off, it no longer follows the fingers.
    ComponentAt<UIPinchZoomComponent>("Zoomer").DisablePinchZoom();
    ObjectAt("Scaler").SetActive(false);
    PinchFully(true);
    EXPECT_EQ(ScaleOf("Scaled"), Vec2(0.5));
}

}  // namespace

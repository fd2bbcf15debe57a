/*
 * Scrolls a list, drags a crest between slots and taps a button, in one launched gallery scene.
 */
#include "playthrough/playthrough.h"

namespace {

using GalleryPlaythrough = Playthrough;

TEST_F(GalleryPlaythrough, ClicksScrollsAndDrags) {
    Launch("--scene WidgetGallery");
    Screenshot("opened");

    // Were it already showing, the wait after the drag would pass without a scroll.
    EXPECT_FALSE(Shows("Day 7"));
    const Vec2 row = PlaceOf("List/Day4");
    input->Drag(row, row + Vec2(0, 220));
    WaitForText("Day 7");

    Drag("Slot1/Crest", "Slot4", 1.1s);
    Wait(0.5s);
    // The path finds the crest only under its new slot; level with Slot1 means it settled.
    EXPECT_EQ(PlaceOf("Slot4/Crest").y, PlaceOf("Slot1").y);

    TapText("Ring the bell");
    WaitForText("The bell rings");
    Screenshot("played");
}

}  // namespace

/*
 * Draws a panel and a box from a component's OnFrame and drives them with simulated input. The
 * panel is described anew in each frame, so it shows just as long as SlotScreen is enabled.
 * PlaceOf finds a label in what was last shown, which lets a test tap by text instead of by fixed
 * coordinates.
 */
#include "engine/debug_gui/debug_panel.h"

#include "engine/debug_gui/debug_gui_system.h"
#include "engine/input/input.h"
#include "engine/render/render_system.h"
#include "support/temporary_folder.h"
#include "support/world_test.h"

namespace {

class SlotScreen : public Component {
public:
    int uses = 0;
    std::string slot;

private:
    void OnFrame() override {
        DebugGui::Box({600, 300}, {100, 50}, Color{1, 0, 0, 1});
        DebugPanel panel("Slots");
        panel.TextArea("[0] rice", {300, 100});
        panel.TextField("Slot:", slot);
        panel.SameLine();
        if (panel.Button("Use")) ++uses;
    }
};

class DebugPanelTest : public WorldTest {
protected:
    DebugPanelTest() { world.RunFrames(2); }

    static Vec2 PlaceOf(std::string_view text) {
        const auto& shown = Service<DebugGuiSystem>().LastShown();
        const auto found = std::ranges::find(shown, text, &DebugGuiSystem::Shown::text);
        if (found == shown.end()) throw std::runtime_error(fmt::format("\"{}\" is not shown", text));
        return found->area.Center();
    }

    // Made before the constructor's body runs, so the two frames there already show the panel.
    Ref<SlotScreen> screen = Make<SlotScreen>();
};

TEST_F(DebugPanelTest, TakesClicksFromTheWorldOnlyWhileItShows) {
    int worldTaps = 0;
    Input::Gestures().OnTouchUp.Add([&](const Gesture&) { ++worldTaps; });
    // Kept for the second tap, since PlaceOf throws once the button is gone.
    const Vec2 button = PlaceOf("Use");
    input.Tap(button);
    EXPECT_EQ(screen->uses, 1);
    EXPECT_EQ(worldTaps, 0);

    screen->SetEnabled(false);
    world.RunFrames();
    input.Tap(button);
    EXPECT_EQ(worldTaps, 1);
}

TEST_F(DebugPanelTest, EditsText) {
    input.Tap(PlaceOf("Slot:"));
    input.Type("longer than a short string's buffer!");
    input.Press(Key::Backspace);
    EXPECT_EQ(screen->slot, "longer than a short string's buffer");
}

TEST_F(DebugPanelTest, IsDrawnFromTheTopLeft) {
    const TemporaryFolder folder;
    world.RequestScreenshot(folder.Path() + "/screen.png");
    world.RunFrames();
    const Image picture = Service<RenderSystem>().ReadScreen();
    // The box covers 600 to 700 across and 300 to 350 down from the top, so 310 lies inside it and
    // 400 below.
    EXPECT_EQ(picture.ColorAt(610, 310), (Color{1, 0, 0, 1}));
    EXPECT_EQ(picture.ColorAt(610, 400), Color::BLACK);
}

}  // namespace

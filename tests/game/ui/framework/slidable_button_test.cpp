/*
 * Tests a selector whose options are used by sliding from a big button onto one of them or by
 * clicking. A slide is a press, moves and a release in that order: a move highlights the option
 * under the pointer, and the release confirms it and starts its cooldown. The set-up collects the
 * confirmed indices and counts the reports that all cooldowns are over, and the tests compare
 * both. Some tests call the handlers directly and plant the hovered object in the UI router, while
 * the last sends a whole drag through the input.
 */
#include "engine/platform/preferences.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_system.h"
#include "game/ui/framework/ui_slidable_button.h"
#include "support/world_test.h"

namespace {

const Color GREY = *Color::FromHex("808080");  // the borders' own

using Ui::UISlidableButton;
using Ui::UISlidableButtonOption;

/// A selector of three options that fade in, the middle one switched off, with a cooldown of one second, and its big
/// button to the left.
class SlidableButtonTest : public WorldTest {
protected:
    void SetUp() override {
        // A value of 1 sets the slide aside, as a later test does, so every test starts from 0.
        Preferences::SetInt("VirtualInput", 0);
        // This text does not pass through fmt, so {i} keeps its single braces and the loader's
        // repeat numbers the options from 0 to 2.
        world.LoadObjects(R"(<Object name="UI" template="ui/theme/root">
            <Object name="Selector">
              <Widget/>
              <UISlidableButton cooldownTime="1" options="./Option*" dragAndDropInput="./Big"/>
              <Object name="Big" position="-200 0 0"><Widget size="100"/><TouchBox/>
                <UISociableDragAndDrop goToDefaultPositionOnRelease="true"/></Object>
              <Object name="Option{i}" repeat="3">
                <Widget size="64"/><TouchBox/><AlphaTween from="0" to="1" duration="0.1" enabled="false"/>
                <UISlidableButtonOption sprite="./Icon" borderSprite="./Border" cooldownSprite="./Cooldown"
                                        quantityLabel="./Count"/>
                <Object name="Icon"><Sprite atlas="theme" spriteName="round"/></Object>
                <Object name="Border"><Sprite atlas="theme" spriteName="ring" color="#808080"/></Object>
                <Object name="Cooldown"><Sprite atlas="theme" spriteName="round" fill="Radial"/></Object>
                <Object name="Count"><Label text=""/></Object>
              </Object>
            </Object></Object>)");
        world.RunFrames();
        selector = &ComponentAt<UISlidableButton>("UI/Selector");
        for (int i = 0; i < 3; ++i) selector->TurnOnOption(i);
        selector->TurnOffOption(1);
        // The callbacks are added after the options have been switched, so they record only what
        // the tests themselves set off.
        selector->OnOptionConfirmed.Add(&selector->GetObject(), [this](int index) { confirmed.push_back(index); });
        selector->OnCooldownOverForAllOptions.Add(&selector->GetObject(), [this] { ++cooldownsOver; });
    }

    UISlidableButtonOption& Option(int index) const {
        return ComponentAt<UISlidableButtonOption>(fmt::format("UI/Selector/Option{}", index));
    }
    Sprite& Part(int index, std::string_view part) const {
        return ComponentAt<Sprite>(fmt::format("UI/Selector/Option{}/{}", index, part));
    }

    UISlidableButton* selector = nullptr;
    std::vector<int> confirmed;
    int cooldownsOver = 0;
};

TEST_F(SlidableButtonTest, OptionsSwitchTheirPartsAndShowACountOnlyAboveZero) {
    EXPECT_TRUE(Option(0).IsOn());
    EXPECT_FALSE(Option(1).IsOn());
    EXPECT_FALSE(ObjectAt("UI/Selector/Option1/Icon").IsActive());
    EXPECT_FALSE(ObjectAt("UI/Selector/Option1/Count").IsActive());
    EXPECT_TRUE(ObjectAt("UI/Selector/Option0/Border").IsActive());

    selector->SetupOption(0, Atlas::Load("theme"), "icon_sword", 3);
    EXPECT_EQ(Part(0, "Icon").spriteName, "icon_sword");
    EXPECT_TRUE(ObjectAt("UI/Selector/Option0/Count").IsActive());
    EXPECT_EQ(ComponentAt<Label>("UI/Selector/Option0/Count").text, "3");
    // The short form passes no count, and the 3 shown before goes instead of staying on the new
    // icon.
    selector->SetupOption(0, "icon_guard");
    EXPECT_EQ(Part(0, "Icon").spriteName, "icon_guard");
    EXPECT_FALSE(ObjectAt("UI/Selector/Option0/Count").IsActive());
}

TEST_F(SlidableButtonTest, SlidingHighlightsOnlyAUsableOptionAndTheReleaseConfirmsIt) {
    // Plants the object under the pointer and then reports a move, in that order, because the move
    // is what makes the selector look at it. An empty name means that nothing is hovered.
    const auto slideOver = [&](std::string_view name) {
        Service<UiSystem>().router.lastHovered = name.empty() ? Ref<SceneObject>() : ObjectAt(name);
        selector->OnDragDropMove({3, 0});
    };
    selector->OnDragDropInputPress(true);
    slideOver("UI/Selector/Option1");  // off
    EXPECT_EQ(Part(1, "Border").color, GREY);
    // The icon is a child of the option, so hovering over a part has to lead to the option that
    // owns it.
    slideOver("UI/Selector/Option2/Icon");
    EXPECT_EQ(Part(2, "Border").color, Color::WHITE);
    EXPECT_EQ(log.CountOf("Item Selecionado:2"), 1);
    slideOver("");  // off every option: nothing stays highlighted
    EXPECT_EQ(Part(2, "Border").color, GREY);
    // Released with nothing highlighted: passing over option 2 earlier is not enough to confirm
    // it.
    selector->OnDragDropInputPress(false);
    EXPECT_TRUE(confirmed.empty());

    selector->OnDragDropInputPress(true);
    slideOver("UI/Selector/Option0");
    slideOver("UI/Selector/Option0");
    // The second move over the same option changes nothing, so the line is logged once and not
    // once per move.
    EXPECT_EQ(log.CountOf("Item Selecionado:0"), 1);
    selector->OnDragDropInputPress(false);
    EXPECT_EQ(confirmed, std::vector<int>{0});
    EXPECT_TRUE(Option(0).IsInCooldown());
    EXPECT_FALSE(Option(2).IsInCooldown());
    EXPECT_EQ(Part(0, "Icon").color, UISlidableButtonOption::COOLDOWN_TINT);

    // An option in cooldown cannot be slid onto.
    selector->OnDragDropInputPress(true);
    slideOver("UI/Selector/Option0");
    // No time has run since option 0 was confirmed, so its whole second of cooldown is still ahead
    // and the list does not grow.
    selector->OnDragDropInputPress(false);
    EXPECT_EQ(confirmed, std::vector<int>{0});
}

TEST_F(SlidableButtonTest, TheOverlayEmptiesOverTheCooldownAndTheEndIsReportedOnce) {
    // A click is press and release in one, so the option is confirmed and its border back to grey
    // before a frame runs.
    selector->ClickSelection2();
    EXPECT_EQ(confirmed, std::vector<int>{2});
    EXPECT_EQ(Part(2, "Border").color, GREY);
    Sprite& overlay = Part(2, "Cooldown");
    world.RunFor(0.5s);
    // The overlay goes from 1 to 0 over the cooldown of one second, so half is left after 0.5. The
    // slack covers the length of a frame.
    EXPECT_NEAR(overlay.fillAmount, 0.5f, 0.05f);
    EXPECT_TRUE(Option(2).IsInCooldown());

    // A tap on an option in cooldown highlights it and lets go at once.
    selector->ClickSelection2();
    EXPECT_EQ(confirmed, std::vector<int>{2});
    EXPECT_EQ(Part(2, "Border").color, GREY);

    // 1.1 seconds after the first click. If the tap in between had started the cooldown again, 0.4
    // seconds of it would still be left.
    world.RunFor(0.6s);
    EXPECT_FALSE(Option(2).IsInCooldown());
    EXPECT_EQ(overlay.fillAmount, 0);
    EXPECT_EQ(Part(2, "Icon").color, Color::WHITE);
    // The extra time would let a report that is repeated every frame raise the count above 1.
    world.RunFor(0.2s);
    EXPECT_EQ(cooldownsOver, 1);
}

TEST_F(SlidableButtonTest, AForcedCooldownGreysEveryOptionAndTheStickSetsTheSlideAside) {
    selector->forceCooldownToAllOptions = true;
    selector->ClickSelection0();
    // Only option 0 was clicked, yet the other two wait as well, including option 1, which is
    // switched off.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Option(i).IsInCooldown()) << i;
    // Outlasts the cooldown, so that in the slide below only the preference can keep option 2 from
    // being confirmed.
    world.RunFor(1.1s);

    // Changed with the scene running, so the selector has to take note of it without being loaded
    // again.
    Preferences::SetInt("VirtualInput", 1);
    selector->OnDragDropInputPress(true);
    Service<UiSystem>().router.lastHovered = ObjectAt("UI/Selector/Option2");
    selector->OnDragDropMove({});
    selector->OnDragDropInputPress(false);
    EXPECT_EQ(confirmed, std::vector<int>{0});
}

TEST_F(SlidableButtonTest, AFingerThatSlidesFromTheBigButtonOntoAnOptionUsesItAndTheButtonGoesHome) {
    // The options have no position of their own and lie on top of each other, so option 2 is moved
    // aside to be the only one under the end of the drag.
    ObjectAt("UI/Selector/Option2").GetTransform().SetLocalPosition({200, 0, 0});
    world.RunFrames(2);
    const auto pixel = [](std::string_view path) {
        // The input works in screen pixels, so places in the UI's world are converted first.
        return UiRoot::WorldToScreen(Vec2(ObjectAt(path).GetTransform().Position()));
    };
    const Vec2 big = pixel("UI/Selector/Big");
    const Vec3 home = ObjectAt("UI/Selector/Big").GetTransform().Position();
    // From 200 left of the centre to 200 right of it, the finger passes over option 0 on its way.
    // Only the option under the release is confirmed.
    input.Drag(big, pixel("UI/Selector/Option2"), 400ms);

    world.RunFrames(2);
    EXPECT_EQ(confirmed, std::vector<int>{2});
    EXPECT_TRUE(Option(2).IsInCooldown());
    // Compared with the place noted before the drag, since the button moves along with the finger
    // and has to return on release.
    EXPECT_TRUE(IsNear(ObjectAt("UI/Selector/Big").GetTransform().Position(), home, 0.01f));
}

}  // namespace

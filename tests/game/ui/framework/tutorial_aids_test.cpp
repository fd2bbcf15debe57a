/*
 * Checks three helpers of the tutorial in one shared interface scene: a board that is dismissed by
 * a click, a text box that fades in and closes by itself, and a glow that moves to a screen
 * button. The scene is loaded anew for each test, and the helpers find several of their parts by
 * object name, so the names in the scene text matter as much as the values. The timed checks read
 * the state shortly before and shortly after the moment of change.
 */
#include "game/ui/framework/tutorial_aids.h"

#include "engine/ui/anchor.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tweens.h"
#include "support/world_test.h"

namespace {

class TutorialAidsTest : public WorldTest {
protected:
    // Title, Text, SecondSprite, ThirdSprite and the three buttons stand beside the helpers, not
    // below them, and no attribute points to them. The button offsets are repeated as expected
    // values in the glow test.
    void SetUp() override {
        world.LoadObjects(R"(
            <Object name="UI" template="ui/theme/root">
              <Object name="Board" template="ui/theme/sprite" sprite="panel"><TutorialBoardController/></Object>
              <Object name="Title"><Label/></Object>
              <Object name="Text"><Label/></Object>

              <Object name="Box">
                <Widget/><AlphaTween from="0" to="1" duration="0.5" enabled="false"/>
                <TutorialDialogComponent label="./Words"/>
                <Object name="Words"><Label/></Object>
              </Object>

              <Object name="Glow" template="ui/theme/sprite" sprite="glow">
                <Anchor side="BottomRight" offset="-500 300"/><FlasherGlowComponent/>
              </Object>
              <Object name="SecondSprite" template="ui/theme/sprite" sprite="glow"><Anchor enabled="false"/></Object>
              <Object name="ThirdSprite" template="ui/theme/sprite" sprite="glow"><Anchor enabled="false"/></Object>
              <Object name="BlockButton" template="ui/theme/screen_button" offset="-268 96"/>
              <Object name="JumpButton" template="ui/theme/screen_button" offset="-96 268"/>
              <Object name="ActionButton" template="ui/theme/screen_button" offset="-236 236"/>
            </Object>)");
        world.RunFrames();
    }
};

TEST_F(TutorialAidsTest, TheBoardShowsUntilItIsDismissedOnce) {
    auto& board = ComponentAt<TutorialBoardController>("UI/Board");
    EXPECT_EQ(board.title.Get(), &ComponentAt<Label>("UI/Title"));
    EXPECT_EQ(board.text.Get(), &ComponentAt<Label>("UI/Text"));
    // True only if all three parts are on. Its negation would accept a board that is half hidden,
    // so the check after the dismissal asks for each part to be off.
    const auto shows = [&] { return board.sprite->IsEnabled() && board.title->IsEnabled() && board.text->IsEnabled(); };

    // A click counts only while the board shows, so this early one must not use up the dismissal.
    board.clicked();
    EXPECT_FALSE(board.isFinish()) << "a board that never showed is not dismissed";

    board.setContent("The guard", "Hold the shield button when the red sign flashes.");
    board.setShow(true);
    EXPECT_EQ(board.title->text, "The guard");
    EXPECT_TRUE(board.showing && shows());
    board.clicked();
    EXPECT_TRUE(board.isFinish());
    EXPECT_FALSE(board.showing);
    EXPECT_FALSE(board.sprite->IsEnabled() || board.title->IsEnabled() || board.text->IsEnabled());

    // The board may be shown again, but it is already finished, so the click leaves it up.
    board.setShow(true);
    board.clicked();
    EXPECT_TRUE(shows()) << "only the first click dismisses it";
}

TEST_F(TutorialAidsTest, TheTextBoxFadesInStaysAndFadesOut) {
    auto& box = ComponentAt<TutorialDialogComponent>("UI/Box");
    box.open("Read the signs.");
    // A text without colours of its own is wrapped in a black colour code.
    EXPECT_EQ(box.label->text, "[000000]Read the signs.[-]");
    // The box stays for 4 seconds: at 3.9 the tween still points forward, at 4.1 it has turned.
    // Its 0.5 seconds then end at about 4.5, before the last check at 4.6.
    world.RunFor(3.9s);
    EXPECT_TRUE(box.alpha->IsForward());
    EXPECT_FLOAT_EQ(box.alpha->Factor(), 1);
    world.RunFor(0.2s);
    EXPECT_FALSE(box.alpha->IsForward());
    world.RunFor(0.5s);
    EXPECT_FLOAT_EQ(box.alpha->Factor(), 0);

    box.open("[C8402B]Red[-] and plain");
    EXPECT_EQ(box.label->text, "[C8402B]Red[-] and plain") << "a text with its own colours keeps them";
}

// The close asked for by the first text at 2 seconds still comes. At 2.1 the box is closing
// although the second text asked for 4 seconds and has had only 1.1.
TEST_F(TutorialAidsTest, AnotherTextDoesNotPutOffTheFirstOnesClose) {
    auto& box = ComponentAt<TutorialDialogComponent>("UI/Box");
    box.openNew("One", 2);
    world.RunFor(1s);
    box.openNew("Two", 4);
    world.RunFor(1.1s);
    EXPECT_EQ(box.label->text, "[000000]Two[-]");
    EXPECT_FALSE(box.alpha->IsForward());
}

TEST_F(TutorialAidsTest, TheGlowLandsOnItsButtonHalfASecondAfterItIsAsked) {
    using Type = FlasherGlowComponent::TYPE;
    struct Case {
        Type type;
        Vec2 offset;  // where the glow ends up
        bool shows;
        bool showsAll;  // with the second and third glows
    };
    const Vec2 stays{-500, 300};
    // BATTLE lands on the offset of BlockButton and is the one case that lights the second and
    // third glows. BLOCK and SKILL show the glow where it already is, and NONE shows nothing.
    for (const Case& test : {Case{Type::BATTLE, {-268, 96}, true, true}, Case{Type::JUMP, {-96, 268}, true, false},
                             Case{Type::ACTION, {-236, 236}, true, false}, Case{Type::BLOCK, stays, true, false},
                             Case{Type::SKILL, stays, true, false}, Case{Type::NONE, stays, false, false}}) {
        const std::string name(EnumName(test.type));
        auto& glow = ComponentAt<FlasherGlowComponent>("UI/Glow");
        // The place is reset for each case, because the one before may have moved the glow to a
        // button.
        glow.anchor->offset = stays;
        glow.StartRoutine(glow.makeGlow(test.type));
        // The routine waits half a second: nothing shows at 0.45, and everything is in place at
        // 0.55.
        world.RunFor(0.45s);
        EXPECT_FALSE(glow.show) << name;
        EXPECT_FALSE(glow.sprite->IsEnabled()) << name;

        world.RunFor(0.1s);
        EXPECT_EQ(glow.anchor->offset, test.offset) << name;
        EXPECT_EQ(glow.show, test.shows) << name;
        EXPECT_EQ(glow.sprite->IsEnabled(), test.shows) << name;
        // Sprites and anchors are taken as plain components, so one loop can check that the four
        // are on or off together.
        for (const Ref<Component> part : {Ref<Component>(glow.secondSprite), Ref<Component>(glow.thirdSprite),
                                          Ref<Component>(glow.secondAnchor), Ref<Component>(glow.thirdAnchor)}) {
            EXPECT_EQ(part->IsEnabled(), test.showsAll) << name;
        }

        glow.stopGlow();
        world.RunFrames();
        EXPECT_FALSE(glow.show || glow.sprite->IsEnabled() || glow.secondSprite->IsEnabled() ||
                     glow.thirdSprite->IsEnabled())
            << name;
        // The anchors are switched off by hand so that JUMP, which expects them off, does not
        // inherit them from BATTLE.
        glow.secondAnchor->SetEnabled(false);
        glow.thirdAnchor->SetEnabled(false);
    }
}

}  // namespace

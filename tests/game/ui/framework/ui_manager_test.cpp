/*
 * Drives the window manager in a small scene loaded from text, with a window type that counts its
 * back presses. The fixture registers that type and its template files before the scene, because
 * the scene's window lists refer to them. The tests then go through UIManager::instance for
 * showing and closing by id, the errors for entries that cannot be shown, the back key callbacks
 * and the two fade covers. Fades advance with the time that a test lets the world run.
 */
#include "game/ui/framework/ui_manager.h"

#include "engine/ui/tweens.h"
#include "engine/ui/widget.h"
#include "support/world_test.h"

namespace {

using Id = Ui::UIEnumIdentifier;
using Ui::UIManager;

struct PlainWindow : Ui::UIBaseWindow {
    void Back() { ++backPresses; }

    int backPresses = 0;
};

class UIManagerTest : public WorldTest {
protected:
    UIManagerTest() {
        Service<TypeRegistry>().Add<PlainWindow>();
        // The position away from the origin lets the first test see that a window made from this
        // template is moved to zero.
        world.AddFile("templates/plain.xml",
                      R"(<Object name="Plain" position="5 5 0"><Panel/><PlainWindow/></Object>)");
        // An object without a window component, for the entry whose showing has to fail.
        world.AddFile("templates/bare.xml", "<Object/>");
        world.LoadObjects(R"(<Object name="UI" template="ui/registry">
            <UIManager testWindowToOpen="UIShopWindow">
              <listOfWindowsAsTemplates>
                <Window id="UIShopWindow" theWindowObject="@plain"/> <Window id="UIOfferWindow" theWindowObject="@bare"/>
              </listOfWindowsAsTemplates>
              <listOfWindowsOnHierarchy>
                <Window id="UIPauseWindow" theWindowObject="./Pause"/> <Window id="UIHudWindow"/>
                <Window id="UIShopWindow" theWindowObject="./Pause"/>
              </listOfWindowsOnHierarchy>
            </UIManager>
            <Object name="Pause" template="plain"/></Object>)");
        // UIShopWindow stands in both lists on purpose. Its one error is taken here, so that later
        // checks count just their own.
        EXPECT_EQ(log.TakeErrors("listed twice. The id is UIShopWindow"), 1);
    }

    static bool IsShown(Ui::UIBaseWindow& window) {
        // Interaction and alpha must agree with the active flag, so each use of this helper tests
        // all three.
        EXPECT_EQ(window.InteractionEnabled(), window.GetObject().IsActive());
        EXPECT_EQ(window.GetComponent<Widget>()->Alpha(), window.GetObject().IsActive() ? 1 : 0);
        return window.GetObject().IsActive();
    }
};

TEST_F(UIManagerTest, WindowsStartHiddenAndATemplateIsMadeOnce) {
    auto& pause = ComponentAt<PlainWindow>("UI/Pause");
    EXPECT_FALSE(IsShown(pause));
    EXPECT_EQ(UIManager::instance->ShowWindow(Id::UIPauseWindow), &pause);

    UIManager::instance->OpenTestWindowUnintegrated();
    auto& shop = ComponentAt<PlainWindow>("UI/Plain");
    // Asking by id must give the window already made at UI/Plain, not a second copy.
    EXPECT_EQ(UIManager::instance->ShowWindow<PlainWindow>(Id::UIShopWindow), &shop);
    EXPECT_TRUE(IsNear(shop.GetTransform().LocalPosition(), {}));
    EXPECT_TRUE(IsShown(shop));
    UIManager::instance->CloseWindow(Id::UIShopWindow);
    EXPECT_FALSE(IsShown(shop));
    EXPECT_TRUE(IsShown(pause));
}

TEST_F(UIManagerTest, WindowsThatAreNotThereAreLoggedByName) {
    EXPECT_FALSE(UIManager::instance->ShowWindow(Id::UIHudWindow));
    EXPECT_TRUE(log.Has("(on/off hiearchy). The id is UIHudWindow"));
    EXPECT_FALSE(UIManager::instance->ShowWindow(Id::UIOfferWindow));
    EXPECT_EQ(log.TakeErrors("script attached. The window's id is UIOfferWindow"), 1);
    UIManager::instance->CloseWindow(Id::UIShopWindow);
    EXPECT_EQ(log.TakeErrors("not set in the UIManager. The id is UIShopWindow"), 1);
}

TEST_F(UIManagerTest, OnlyTheNewestLivingCallbackAnswersTheBackKey) {
    const Ref<PlainWindow> below = Make<PlainWindow>();
    const Ref<PlainWindow> above = Make<PlainWindow>();
    const Ref<PlainWindow> doomed = Make<PlainWindow>();
    for (const auto& owner : {below, above, doomed}) {
        UIManager::instance->RegisterOnBackButtonCallback({owner, &PlainWindow::Back});
    }
    // The newest callback loses its owner without being unregistered. The first two presses must
    // then go to above, and the third to below once above has unregistered.
    DestroyNow(doomed);
    input.Press(Key::Escape);
    input.Press(Key::Escape);
    UIManager::instance->UnregisterOnBackButtonCallback({above, &PlainWindow::Back});
    input.Press(Key::Escape);
    EXPECT_EQ(above->backPresses, 2);
    EXPECT_EQ(below->backPresses, 1);
}

TEST_F(UIManagerTest, ANewFadeReplacesTheOldOneAndItsCallback) {
    UIManager& ui = *UIManager::instance;
    const Ref<Widget> cover = ui.fadeInImageAlphaTween->GetComponent<Widget>();
    std::string finished;
    ui.StartFade(true, 1, 0, [&] { finished += "first"; }, Color::BLACK);
    world.RunFor(0.5s);
    ui.StartFade(true, 1, 0.5f, [&] { finished += "second"; }, Color{1, 0, 0, 0.2f});
    // Of this second, half is the delay and half is fade, so the alpha is about 0.5. The 0.6 s
    // that follow take it past its end.
    world.RunFor(1s);
    EXPECT_NEAR(cover->Alpha(), 0.5f, 0.03f);
    world.RunFor(0.6s);
    EXPECT_EQ(finished, "second");
    // The colour was given with an alpha of 0.2, yet the finished cover has 1: the fade sets the
    // alpha, not the colour.
    EXPECT_EQ(cover->color, (Color{1, 0, 0, 1}));

    ui.StartFade(false, 1, 0, nullptr, Color::BLACK);
    EXPECT_FALSE(cover->GetObject().IsActive());
    EXPECT_EQ(ui.fadeOutImageAlphaTween->GetComponent<Widget>()->Alpha(), 1);
}

}  // namespace

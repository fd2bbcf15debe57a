/*
 * Drives the notification service through its calls and reads the result from the areas under
 * UI/Notify: which are active, what their labels say and how often the close events fired. A
 * request goes from the service to the window, and the answer comes back through the window's
 * click methods or the Escape key into the service's events, where the tests count it. Toasts wait
 * in a queue, centre and custom notices shown on top of each other share one area and are answered
 * together, and the forfeit pop-up stays until its caller closes it. The later tests show the same
 * notices at several screen sizes, to measure them or to take pictures.
 */
#include "game/ui/framework/notify_manager.h"

#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "game/items/item.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_notify_window.h"
#include "game/ui/windows/ui_forfeit_pop_up_slot.h"
#include "support/hud_shots.h"
#include "support/notify_registry.h"
#include "support/world_test.h"

namespace {

using Side = SimpleNotificationStartPosition;

/// A scene with a window registry that lists the notification window, and the service.
class NotifyManagerTest : public WorldTest {
protected:
    void SetUp() override { Load(); }

    /// The registry and the service, over a place when one is named.
    void Load(std::string_view place = {}) {
        // The place comes first in the same markup as the registry, and an empty one leaves the
        // registry alone. A frame runs before the service is fetched from its instance.
        world.LoadObjects(fmt::format("{}{}", place, NOTIFY_REGISTRY));
        world.RunFrames();
        notify = NotifyManager::instance.Get();
        ASSERT_TRUE(notify);
    }

    static SceneObject& Area(std::string_view path) { return ObjectAt(fmt::format("UI/Notify/{}", path)); }
    static std::string TextOf(std::string_view path) { return Area(path).GetComponent<Label>()->text; }
    static Ui::UINotifyWindow& Window() { return ComponentAt<Ui::UINotifyWindow>("UI/Notify"); }

    /// An item as the hero would carry it.
    Ref<Item> MakeItem(std::string id, int price, bool stackable) {
        // ItemData is added and filled before Item, so the item has complete data beside it from
        // the start. The id doubles as the name, which is why the tests can look for an id on a
        // slot's label.
        const Ref<SceneObject> object = SceneObject::Create(id);
        ItemData& data = *object->AddComponent<ItemData>();
        data.id = id;
        data.name = id;
        data.price = price;
        data.stackable = stackable;
        data.quantity = 1;
        return object->AddComponent<Item>();
    }

    NotifyManager* notify = nullptr;
};

TEST_F(NotifyManagerTest, ToastsComeOneAfterAnotherInTheOrderAskedAndFreezeWithTime) {
    SceneObject& toast = Area("Toast");
    EXPECT_FALSE(toast.IsActive());
    notify->ShowSimplePushNotification("Checkpoint reached", Side::Left);
    notify->ShowSimplePushNotification("Not enough Ki!", Side::Right);
    notify->ShowSimplePushNotification("A third", Side::Left);
    // No frame has run since the three calls: the first toast shows at once, and the other two
    // wait without touching its text.
    EXPECT_TRUE(toast.IsActive());
    EXPECT_EQ(TextOf("Toast/Card/Label"), "Checkpoint reached");

    // Toasts run on scaled time, so at scale 0 a whole second leaves the card where it was.
    Time::SetScale(0);
    const Vec3 frozen = Area("Toast/Card").GetTransform().LocalPosition();
    world.RunFor(1s);
    EXPECT_TRUE(IsNear(Area("Toast/Card").GetTransform().LocalPosition(), frozen));
    Time::SetScale(1);

    // Starts with the text already on show and grows only when the label changes, so a message
    // that lasts many frames is listed once. Two equal messages in a row would be listed as one,
    // so the three texts have to differ.
    std::vector<std::string> seen{TextOf("Toast/Card/Label")};
    ASSERT_TRUE(world.RunUntil([&] {
        if (seen.back() != TextOf("Toast/Card/Label")) seen.push_back(TextOf("Toast/Card/Label"));
        // The wait ends as soon as the toast is seen inactive. It therefore has to stay active
        // from one message to the next, or the list would come out short.
        return !toast.IsActive();
    }));
    EXPECT_EQ(seen, (std::vector<std::string>{"Checkpoint reached", "Not enough Ki!", "A third"}));

    // The right edge's toast comes in from the right: it ends left of where it began.
    notify->ShowSimplePushNotification("From the right", Side::Right);
    // Read before a frame runs, while the card is still at the place it starts from.
    const float start = Area("Toast/Card").GetTransform().LocalPosition().x;
    world.RunFor(0.5s);
    EXPECT_LT(Area("Toast/Card").GetTransform().LocalPosition().x, start - 300);
}

TEST_F(NotifyManagerTest, TheBackKeyAnswersEveryShowOfACentreNoticeOnceAndThenGoesToWhoCameBefore) {
    int earlierBackPresses = 0;
    const Callback<void()> earlier{[&] { ++earlierBackPresses; }};
    // Registered before any notice is shown, so the notices' own handling of the back key comes on
    // top of it.
    Ui::UIManager::instance->RegisterOnBackButtonCallback(earlier);
    int closes = 0;
    notify->OnCenterNotificationClose.Add(&Area("Center"), [&] { ++closes; });

    notify->ShowCenterNotification("Purchase confirmed");
    // Shown while the first is still open: it replaces the text in the same area, but the first
    // still counts as a show that is owed an answer.
    notify->ShowCenterNotification("Stored", true, "Storage");
    EXPECT_TRUE(Area("Center").IsActive());
    EXPECT_EQ(TextOf("Center/Frame/Text"), "Stored");
    EXPECT_TRUE(Area("Center/Frame/Title").IsActive());
    EXPECT_EQ(TextOf("Center/Frame/Title/Label"), "Storage");

    input.Press(Key::Escape);
    EXPECT_FALSE(Area("Center").IsActive());
    // One press hides the area once but reports a close for each show, two here, and goes no
    // further than the notice.
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(earlierBackPresses, 0);

    // With nothing left to answer, the key reaches the earlier callback again and no close is
    // reported.
    input.Press(Key::Escape);
    EXPECT_EQ(earlierBackPresses, 1);
    EXPECT_EQ(closes, 2);

    // OK answers the same way; without a title the bar goes.
    notify->ShowCenterNotification("Saved");
    EXPECT_FALSE(Area("Center/Frame/Title").IsActive());
    EXPECT_EQ(TextOf("Center/Frame/Title/Label"), "");
    Window().CenterOkClick();
    // From 2 to 3: the shows that were answered before are not reported a second time.
    EXPECT_EQ(closes, 3);
    // OK has to give the back key up as well. If the notice still held it, this press would go
    // there and the count would stay at 1.
    input.Press(Key::Escape);
    EXPECT_EQ(earlierBackPresses, 2);
}

TEST_F(NotifyManagerTest, ACustomNoticeShownTwiceIsAnsweredOncePerShowByOkOrTheBackKey) {
    int closes = 0;
    notify->OnCustomNotificationClose.Add(&Area("Custom"), [&] { ++closes; });
    notify->ShowCustomNotification("The gate is shut.", true, "Gate", {});
    Window().CustomOkClick();
    EXPECT_EQ(closes, 1);
    // The flag decides, not the text: a title passed along with false leaves the bar off.
    notify->ShowCustomNotification("Again.", false, "ignored", {});
    EXPECT_FALSE(Area("Custom/Frame/Title").IsActive());
    Window().CustomOkClick();
    EXPECT_EQ(closes, 2);

    notify->ShowCustomNotification("One", false, "", {});
    notify->ShowCustomNotification("Two", false, "", {});
    // Two closes are counted by now and two shows are open, so a single press brings the count to
    // 4.
    input.Press(Key::Escape);
    EXPECT_EQ(closes, 4);
    EXPECT_FALSE(Area("Custom").IsActive());
    Window().CustomOkClick();  // nothing is open any more
    EXPECT_EQ(closes, 4);
}

TEST_F(NotifyManagerTest, TheTopBannerClosesOnRealTimeAndANewOneGetsItsFullTime) {
    // With the scale at 0 no scaled time passes, so a banner that still closes must be counting
    // real time.
    Time::SetScale(0);
    notify->ShowTopNotification("The lock gives way.", 2);
    EXPECT_EQ(TextOf("Top/Label"), "The lock gives way.");
    world.RunFor(1s);
    notify->ShowTopNotification("Your bag is full!", 2);
    // 2.5 seconds after the first banner its 2 are long over, but the second has had only 1.5 of
    // its own. A timer left running from the first would have closed it by now.
    world.RunFor(1.5s);
    EXPECT_TRUE(Area("Top").IsActive());
    // That makes 2.1 seconds for the second banner, just past its 2.
    world.RunFor(0.6s);
    EXPECT_FALSE(Area("Top").IsActive());
    Time::SetScale(1);
}

TEST_F(NotifyManagerTest, TheForfeitPopUpFillsOneSlotPerListedIdAndPagesByTheSlotsFilled) {
    const Ref<Item> sword = MakeItem("W_Sword", 100, false);
    const Ref<Item> potion = MakeItem("P_Potion", 10, true);
    ForfeitDataStruct data{.isEmpty = false, .xp = 12.9f, .mon = 35};
    // The dictionary gives the quantity for each id and the list supplies the items to show. The
    // sword is listed twice but counted once, so a second slot or a price of 50 would give away
    // that the list was counted instead.
    data.itemsDictionary = {{"W_Sword", 1}, {"P_Potion", 4}};
    data.items = {sword, sword, potion};
    bool answer = false;
    notify->OnForfeitPopUpResponse.Add(&Area("Forfeit"), [&](bool yes) { answer = yes; });
    notify->ShowForfeitPopUp(data);
    world.RunFrames();

    EXPECT_TRUE(Area("Forfeit").IsActive());
    // The fraction is cut off, not rounded: 12.9 shows as 12.
    EXPECT_EQ(TextOf("Forfeit/Frame/Losses/Xp/Value"), "12 xp");
    EXPECT_EQ(TextOf("Forfeit/Frame/Losses/Mon/Value"), "35");
    // The return type is spelled out because a lambda would otherwise return by value, and the
    // checks are meant for the slot in the scene itself.
    const auto slot = [](int i) -> SceneObject& {
        return Area(fmt::format("Forfeit/Frame/Items/View/Slots/Slot{}", i));
    };
    EXPECT_TRUE(slot(0).IsActive());
    EXPECT_TRUE(slot(1).IsActive());
    for (int i = 2; i < 12; ++i) EXPECT_FALSE(slot(i).IsActive()) << i;
    EXPECT_EQ(slot(0).FindChild("Name")->GetComponent<Label>()->text, "W_Sword");
    EXPECT_EQ(slot(1).FindChild("Name")->GetComponent<Label>()->text, "P_Potion");
    // Resale at a quarter: 25 for the sword; 4 potions at floor(2.5) each.
    EXPECT_EQ(slot(0).FindChild("Price/Value")->GetComponent<Label>()->text, "25");
    // Rounding down comes before multiplying: 10 / 4 gives 2 for each potion and 8 for four, where
    // the other order would give 10.
    EXPECT_EQ(slot(1).FindChild("Price/Value")->GetComponent<Label>()->text, "8");
    EXPECT_TRUE(slot(1).FindChild("Quantity")->IsActive());
    EXPECT_FALSE(slot(0).FindChild("Quantity")->IsActive());
    // One page: both arrows are off.
    EXPECT_FALSE(Area("Forfeit/Frame/Items/Left").GetComponent<Button>()->IsEnabled());
    EXPECT_FALSE(Area("Forfeit/Frame/Items/Right").GetComponent<Button>()->IsEnabled());

    Window().ForfeitYesClick();
    EXPECT_TRUE(answer);
    EXPECT_TRUE(Area("Forfeit").IsActive());  // the asker closes it
    notify->CloseForfeitPopUp();
    EXPECT_FALSE(Area("Forfeit").IsActive());
    Window().ForfeitYesClick();

    // However often an id is listed, it fills one slot, and only filled slots count as pages.
    data.items = {sword, sword, sword, sword, potion};
    notify->ShowForfeitPopUp(data);
    world.RunFrames();
    for (int i = 0; i < 12; ++i) EXPECT_EQ(slot(i).IsActive(), i < 2) << i;
    // The nine items further down make three pages, so a page holds four slots at most and five
    // filled ones would need a second. The arrow stays off because only two are filled.
    EXPECT_FALSE(Area("Forfeit/Frame/Items/Right").GetComponent<Button>()->IsEnabled());
    notify->CloseForfeitPopUp();

    // Nine distinct items and one the dictionary lacks: three pages, the lacking one logged and left out.
    ForfeitDataStruct many{.isEmpty = false};
    for (int i = 0; i < 9; ++i) {
        const std::string id = fmt::format("M_{}", i);
        many.itemsDictionary[id] = 1;
        many.items.push_back(MakeItem(id, 8, false));
    }
    // Listed among the items but without a quantity in the dictionary, unlike the nine before it.
    many.items.push_back(MakeItem("M_Stray", 8, false));
    notify->ShowForfeitPopUp(many);
    // Looked for before a frame runs, so the error comes from the call that shows the pop-up.
    EXPECT_EQ(log.TakeErrors("ForfeitData itemsDictionary doesn't contain M_Stray"), 1);
    world.RunFrames();
    // The filled slots of all three pages are active from the start, not just those of the first
    // page. The stray item would have made it ten.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(slot(i).IsActive(), i < 9) << i;
    EXPECT_FALSE(Area("Forfeit/Frame/Items/Left").GetComponent<Button>()->IsEnabled());
    EXPECT_TRUE(Area("Forfeit/Frame/Items/Right").GetComponent<Button>()->IsEnabled());
    Window().ForfeitRightArrowClick();
    // Each click gets a second to play out, so the arrows are read with the view at rest: on the
    // third page only the left one works.
    world.RunFor(1s);
    Window().ForfeitRightArrowClick();
    world.RunFor(1s);
    EXPECT_TRUE(Area("Forfeit/Frame/Items/Left").GetComponent<Button>()->IsEnabled());
    EXPECT_FALSE(Area("Forfeit/Frame/Items/Right").GetComponent<Button>()->IsEnabled());
    Window().ForfeitLeftArrowClick();
    world.RunFor(1s);
    // Back on the second page there is one to the right again.
    EXPECT_TRUE(Area("Forfeit/Frame/Items/Right").GetComponent<Button>()->IsEnabled());
}

TEST_F(NotifyManagerTest, AForfeitSlotWithoutAnItemShowsTheEmptyCell) {
    // The pop-up and the slot are switched on by hand, because this test calls the slot directly
    // and shows nothing through the service.
    Area("Forfeit").SetActive(true);
    Area("Forfeit/Frame/Items/View/Slots/Slot0").SetActive(true);
    UIForfeitPopUpSlot& slot = *Area("Forfeit/Frame/Items/View/Slots/Slot0").GetComponent<UIForfeitPopUpSlot>();
    // Filled with a real item first, so that the empty update has something to clear.
    slot.UpdateSlot(MakeItem("W_Sword", 100, false), 25, 3);
    world.RunFrames();
    // Price and quantity are the same as before, so the parts can only have been hidden because
    // the item is missing.
    slot.UpdateSlot({}, 25, 3);
    world.RunFrames();
    EXPECT_EQ(slot.itemName->text, "");
    EXPECT_EQ(slot.sprite->spriteName, UIForfeitPopUpSlot::NO_ITEM_SPRITE);
    EXPECT_EQ(slot.frameSprite->spriteName, UIForfeitPopUpSlot::DEFAULT_FRAME_SPRITE);
    EXPECT_FALSE(slot.quantityLabel->GetObject().IsActive());
    EXPECT_FALSE(slot.priceContainer->IsActive());
}

TEST_F(NotifyManagerTest, RatingStoresTheAnswerOnlyForYesAndClosesEitherWay) {
    int closes = 0;
    notify->OnRateNotificationClose.Add(&Area("Rate"), [&] { ++closes; });
    notify->ShowRateNotification();
    Window().RateNoClick();
    // A refusal writes nothing at all: the key is absent, not set to a negative answer.
    EXPECT_FALSE(Preferences::HasKey(NotifyManager::RATED_PREFERENCE));
    EXPECT_EQ(closes, 1);
    notify->ShowRateNotification();
    EXPECT_TRUE(Area("Rate").IsActive());
    Window().RateYesClick();
    // The answer is kept as text, so whoever reads it has to compare strings rather than ask for a
    // number.
    EXPECT_EQ(Preferences::GetString(NotifyManager::RATED_PREFERENCE), "True");
    EXPECT_EQ(closes, 2);
    EXPECT_FALSE(Area("Rate").IsActive());
}

TEST_F(NotifyManagerTest, EveryAreaFitsTheScreenFromFourByThreeToTwentyOneByNine) {
    // Six items with quantities from 1 to 6, every other one stackable, so that the slots are
    // measured with varied contents.
    ForfeitDataStruct many{.isEmpty = false, .xp = 340, .mon = 1250};
    for (int i = 0; i < 6; ++i) {
        const std::string id = fmt::format("Field ration {}", i + 1);
        many.itemsDictionary[id] = i + 1;
        many.items.push_back(MakeItem(id, 40, i % 2 == 0));
    }
    // Half a pixel of slack on each side allows for fractions in the layout.
    const auto within = [](std::string_view path, const Rect& screen) {
        const Rect rect = Area(path).GetComponent<Widget>()->ScreenRect();
        return rect.min.x >= screen.min.x - 0.5f && rect.min.y >= screen.min.y - 0.5f &&
               rect.max.x <= screen.max.x + 0.5f && rect.max.y <= screen.max.y + 0.5f;
    };
    // Two rectangles are apart when one ends before the other begins on at least one axis. Edges
    // that just touch count as apart: 0 to 10 and 10 to 20 pass.
    const auto apart = [](std::string_view a, std::string_view b) {
        const Rect one = Area(a).GetComponent<Widget>()->ScreenRect();
        const Rect two = Area(b).GetComponent<Widget>()->ScreenRect();
        return one.max.x <= two.min.x || two.max.x <= one.min.x || one.max.y <= two.min.y || two.max.y <= one.min.y;
    };
    // The ratios are about 1.33, 1.78, 2.33 and 2.37. The first entry names its type so that the
    // element type can be deduced for the bare braces after it.
    for (const auto [width, height] : {std::pair{960, 720}, {1280, 720}, {1680, 720}, {2560, 1080}}) {
        SCOPED_TRACE(width);
        // The size changes under a scene that is already loaded, so the areas have to follow it in
        // the frames run below.
        world.Get<ScreenState>().width = width;
        world.Get<ScreenState>().height = height;
        const Rect screen{{0, 0}, {static_cast<float>(width), static_cast<float>(height)}};
        notify->ShowSimplePushNotification("Checkpoint reached", Side::Left);
        notify->ShowTopNotification("No matching lock found in your reach", 5);
        // The card slides in from the edge, so it gets 0.7 seconds to arrive before it is
        // measured.
        world.RunFor(0.7s);
        EXPECT_TRUE(within("Toast/Card", screen));
        EXPECT_TRUE(within("Top", screen));
        EXPECT_TRUE(apart("Toast/Card", "Top"));
        // Toasts queue, so the next one would wait behind this one and not be on screen when it is
        // measured.
        ASSERT_TRUE(world.RunUntil([] { return !Area("Toast").IsActive(); }));

        notify->ShowForfeitPopUp(many);
        world.RunFrames(2);
        EXPECT_TRUE(within("Forfeit/Frame", screen));
        for (const char* part : {"Forfeit/Frame/Items/Left", "Forfeit/Frame/Items/Right", "Forfeit/Frame/Yes",
                                 "Forfeit/Frame/No", "Forfeit/Frame/Losses/Xp", "Forfeit/Frame/Losses/Mon"})
            EXPECT_TRUE(within(part, screen)) << part;
        EXPECT_TRUE(apart("Forfeit/Frame/Yes", "Forfeit/Frame/No"));
        EXPECT_TRUE(apart("Forfeit/Frame/Items/Left", "Forfeit/Frame/Items/View/Slots/Slot0"));
        notify->CloseForfeitPopUp();

        notify->ShowCustomNotification("The gate is barred from the inside. Find another way into the camp.", true,
                                       "Barred", {});
        world.RunFrames();
        EXPECT_TRUE(within("Custom/Frame", screen));
        EXPECT_TRUE(apart("Custom/Frame/Well", "Custom/Frame/Text"));
        ComponentAt<Ui::UINotifyWindow>("UI/Notify").CustomOkClick();

        notify->ShowCenterNotification("You don't have enough coins", true, "Shop");
        notify->ShowSimplePushNotification("Not enough Ki!", Side::Right);
        world.RunFor(0.7s);
        EXPECT_TRUE(within("Center/Frame", screen));
        EXPECT_TRUE(within("Toast/Card", screen));
        Window().CenterOkClick();
        // Leaves the queue empty for the next size, whose first toast is measured after a fixed
        // time.
        ASSERT_TRUE(world.RunUntil([] { return !Area("Toast").IsActive(); }));
    }
}

/// With KAVRELON_HUD_SHOTS naming a folder, they leave pictures there of every notice over a level at 4:3 and 21:9.
/// Each width is a test of its own, since the picture's surface takes the screen's size once.
class NotifyPictures : public NotifyManagerTest {
protected:
    // Left empty so that nothing is loaded before the screen has its size: Take makes the picture
    // surface first and loads the scene after it.
    void SetUp() override {}

    void Take(std::string_view name, int width, int height) {
        // The skip returns from this method only, which is enough because the tests below do
        // nothing after calling it.
        if (!HudShots::Wanted()) GTEST_SKIP() << "KAVRELON_HUD_SHOTS names no folder";
        HudShots shots(world, fmt::format("Notify-{}", name), width, height);
        Load(R"(<Object template="places/garden"/>
            <Object name="Eye" tag="MainCamera" position="0 9 -12" rotation="35 0 0"><Camera/></Object>)");
        // A failed assertion in Load returns from Load alone. Without this check the method would
        // go on with a null service.
        if (HasFatalFailure()) return;

        notify->ShowSimplePushNotification("Checkpoint reached", Side::Left);
        // Thirty seconds keep the banner up through the picture and most likely the wait for the
        // toast, and it is then closed by hand so that it stays out of the later pictures.
        notify->ShowTopNotification("No matching lock found in your reach", 30);
        world.RunFor(0.7s);
        shots.Shoot("toast");
        ASSERT_TRUE(world.RunUntil([] { return !ObjectAt("UI/Notify/Toast").IsActive(); }));
        notify->CloseTopNotification();

        ForfeitDataStruct forfeit{.isEmpty = false, .xp = 340, .mon = 1250};
        for (int i = 0; i < 6; ++i) {
            const std::string id = fmt::format("Field ration {}", i + 1);
            forfeit.itemsDictionary[id] = i + 1;
            forfeit.items.push_back(MakeItem(id, 40, i % 2 == 0));
        }
        notify->ShowForfeitPopUp(forfeit);
        world.RunFrames(2);
        shots.Shoot("forfeit");
        notify->CloseForfeitPopUp();

        notify->ShowCustomNotification("The gate is barred from the inside. Find another way into the camp.", true,
                                       "Barred", {});
        world.RunFrames();
        shots.Shoot("custom");
        Window().CustomOkClick();

        notify->ShowCenterNotification("You don't have enough coins", true, "Shop");
        // Shown together with the centre notice, so that one picture has both.
        notify->ShowSimplePushNotification("Not enough Ki!", Side::Right);
        world.RunFor(0.7s);
        shots.Shoot("centre");
        Window().CenterOkClick();

        notify->ShowRateNotification();
        world.RunFrames();
        shots.Shoot("rate");
        // No rather than yes, so that taking pictures stores no rating.
        Window().RateNoClick();
    }
};

TEST_F(NotifyPictures, Narrow) {
    Take("4x3", 960, 720);
}

TEST_F(NotifyPictures, Widest) {
    // 1680 / 720 is 7 / 3, the same as 21 / 9.
    Take("21x9", 1680, 720);
}

}  // namespace

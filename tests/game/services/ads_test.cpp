/*
 * Checks when ads are asked for, shown and withheld, with the local ad service standing in for a
 * network. The first fixture has only the lasting managers; the second adds the castle and its
 * defeat window, where a watched ad brings the hero back. Loading and showing finish in later
 * frames, and their results wait in the manager's reward flags until something uses them, so tests
 * run frames between a call and its check. Setting the service's failing switch makes later loads
 * or shows fail, and the moment it is set decides which.
 */
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/platform/services/online_services.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "game/characters/controllers/player_controller.h"
#include "game/characters/player_component.h"
#include "game/core/game_manager.h"
#include "game/core/level_end/defeated_manager.h"
#include "game/items/equipment_manager.h"
#include "game/items/item.h"
#include "game/level_objects/smart_objects/check_point.h"
#include "game/services/ads/ad_panels.h"
#include "game/services/ads/admob_manager.h"
#include "game/ui/framework/hud/ui_hud_window.h"
#include "game/ui/framework/notify_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_notify_window.h"
#include "game/ui/windows/ui_defeated_window.h"
#include "support/world_test.h"

namespace {

/// The lasting services alone, as every scene has them.
class AdmobManagerTest : public WorldTest {
protected:
    // After these two frames the banner is up without being asked for, unless the stored
    // preference forbids it. Tests that want an empty screen hide it first.
    void Enter() {
        world.LoadObjects(R"(<Object template="managers/common"/>)");
        world.RunFrames(2);
    }

    static AdmobManager& Manager() { return *AdmobManager::instance; }
    static AdPanels& Panels() { return *Scenes::Find<AdPanels>(Search::IncludeInactive); }

    /// The kinds of ad that are up, in order.
    std::vector<AdOnScreen::Kind> OnScreen() const {
        // Callers take back() for the ad shown last, since a banner may still be listed before it.
        std::vector<AdOnScreen::Kind> kinds;
        for (const AdOnScreen& ad : ads.OnScreen()) kinds.push_back(ad.kind);
        return kinds;
    }

    // True when no result is waiting, whichever it was. It takes no arguments so that it can be
    // handed straight to RunUntil.
    static bool RewardFlagsClear() {
        const AdmobManager& manager = Manager();
        return !manager.rewardShowSucess && !manager.rewardShowFail && !manager.rewardLoadSucess &&
               !manager.rewardLoadFail;
    }

    // The cast is to a reference, so a service of another type throws while the fixture is being
    // built and no test runs against it.
    LocalAds& ads = dynamic_cast<LocalAds&>(OnlineServices::Ads());
    static constexpr AdOnScreen::Kind BANNER = AdOnScreen::Kind::Banner;
};

TEST_F(AdmobManagerTest, OnlyAStoredOneMeansNoAdsAndRewardedAdsStayEither) {
    struct Case {
        std::optional<int> stored;
        bool noAds;
    };
    // The absent case has to come first: nothing here removes the preference again, so a later
    // round would find the value of the one before. The 2 shows that the test is for exactly 1 and
    // not for any nonzero value.
    for (const Case& each : {Case{std::nullopt, false}, Case{0, false}, Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(each.stored ? std::to_string(*each.stored) : "absent");
        if (each.stored) Preferences::SetInt(AdmobManager::NO_ADS_PREFERENCE, *each.stored);
        Enter();
        EXPECT_EQ(Manager().HasNoAds(), each.noAds);
        EXPECT_EQ(OnScreen(), each.noAds ? std::vector<AdOnScreen::Kind>{} : std::vector{BANNER});
        EXPECT_EQ(Panels().banner->IsActive(), !each.noAds);

        Manager().ShowBanner();
        Manager().ShowInterstitial();
        world.RunFrames(2);
        const std::vector<AdOnScreen::Kind> both{AdOnScreen::Kind::Interstitial, BANNER};  // in the order made
        EXPECT_EQ(OnScreen(), each.noAds ? std::vector<AdOnScreen::Kind>{} : both);
        // The cover hides the banner's strip.
        EXPECT_FALSE(Panels().banner->IsActive());

        // The player's own choice of ad is never withheld.
        Manager().RequestRewarded();
        world.RunFrames();
        EXPECT_TRUE(Manager().rewardLoadSucess);
        // The manager outlives a scene, so it is destroyed by hand; the next Enter then makes a
        // new one that meets the next stored value.
        DestroyNow(Manager().GetObject());
    }
}

TEST_F(AdmobManagerTest, AnInterstitialNotYetLoadedIsReplacedAndTheNextCoversTheScreenForItsSeconds) {
    Enter();
    // With the banner gone, the list of ads on screen can be compared with the interstitial alone.
    Manager().HideBanner();
    // Asked for and shown in the same frame, as a scene's first does.
    Manager().RequestInterstitial();
    Manager().ShowInterstitial();
    world.RunFrames(2);
    EXPECT_TRUE(OnScreen().empty());

    // No request stands between the two calls, so an ad here proves that the failed first show
    // asked for a replacement by itself.
    Manager().ShowInterstitial();
    world.RunFrames(2);
    ASSERT_EQ(OnScreen(), std::vector{AdOnScreen::Kind::Interstitial});
    AdPanels& panels = Panels();
    EXPECT_TRUE(panels.cover->IsActive());
    EXPECT_EQ(panels.coverNotice->text, LocalAds::NOTICE);
    EXPECT_EQ(panels.coverCountdown->text, "3");
    // The countdown starts at 3, so 3.5 seconds leaves half a second to spare and still fails if
    // the cover stays.
    ASSERT_TRUE(world.RunUntil([&] { return !panels.cover->IsActive(); }, 3.5s));
    EXPECT_TRUE(OnScreen().empty());
    // The next one was asked for as this one showed.
    Manager().ShowInterstitial();
    world.RunFrames(2);
    EXPECT_EQ(OnScreen(), std::vector{AdOnScreen::Kind::Interstitial});
}

// An ad asked for and shown in the same frame does not appear, as the test above shows. One that
// is up right after the scene starts must therefore be the one loaded before the change of scene.
TEST_F(AdmobManagerTest, AScenesInterstitialCallShowsTheLoadedOneAsItStarts) {
    Enter();
    Manager().HideBanner();
    Manager().RequestInterstitial();
    world.RunFrames(2);
    EXPECT_TRUE(OnScreen().empty());
    world.AddFile(
        "scenes/Level.xml",
        R"(<Scene><Object template="managers/common"/><Object name="Level"><CallInterstitial/></Object></Scene>)");
    world.LoadScene("Level");
    world.RunFrames(2);
    EXPECT_EQ(OnScreen(), std::vector{AdOnScreen::Kind::Interstitial});
}

TEST_F(AdmobManagerTest, NoAdsIsStoredAndEndsTheBannerForGood) {
    Enter();
    ASSERT_EQ(OnScreen(), std::vector{BANNER});
    Manager().EnableNoAds();
    // The preference is written within the call, while the banner is allowed a frame to go.
    EXPECT_EQ(Preferences::GetInt(AdmobManager::NO_ADS_PREFERENCE), 1);
    world.RunFrames();
    EXPECT_TRUE(OnScreen().empty());
    EXPECT_FALSE(Panels().banner->IsActive());
    // None of the three ways to touch the banner may bring it back.
    Manager().HideBanner();
    Manager().ShowBanner();
    Manager().RequestBanner();
    world.RunFrames(2);
    EXPECT_TRUE(OnScreen().empty());
}

TEST_F(AdmobManagerTest, AResultThatComesWithNoDefeatFlowOnlyClearsTheFlags) {
    Enter();
    Manager().RequestRewarded();
    // The load needs a frame to finish; a show straight after the request would find nothing to
    // show.
    world.RunFrames();
    Manager().ShowRewarded();
    world.RunFrames(2);
    ASSERT_EQ(OnScreen().back(), AdOnScreen::Kind::Rewarded);
    ASSERT_TRUE(world.RunUntil(RewardFlagsClear, 3.5s));
    EXPECT_TRUE(log.Has("Reward called"));

    // And a failed show the same way.
    Manager().ShowRewarded();
    EXPECT_TRUE(RewardFlagsClear());
}

/// A window with nothing of its own, for the registry to show and close.
struct BannerTestWindow : Ui::UIBaseWindow {};

TEST_F(AdmobManagerTest, TheBannerShowsWithTheHudAndHidesBehindEveryOtherWindow) {
    // The type has to be registered before the markup below names it.
    Service<TypeRegistry>().Add<BannerTestWindow>();
    Enter();
    world.LoadObjects(R"(<Object name="UI" template="ui/registry">
        <UIManager><listOfWindowsOnHierarchy>
          <Window id="UIHudWindow" theWindowObject="./Hud"/> <Window id="UIPauseWindow" theWindowObject="./Pause"/>
        </listOfWindowsOnHierarchy></UIManager>
        <Object name="Hud"><Panel/><BannerTestWindow/></Object> <Object name="Pause"><Panel/><BannerTestWindow/></Object>
        </Object>)");
    Ui::UIManager& ui = *Ui::UIManager::instance;
    // Gives the banner two frames to follow a change of windows, so each check below is about the
    // settled state.
    const auto bannerUp = [this] {
        world.RunFrames(2);
        return OnScreen() == std::vector{BANNER};
    };
    using Id = Ui::UIEnumIdentifier;
    ASSERT_TRUE(bannerUp());
    ui.ShowWindow(Id::UIPauseWindow);
    EXPECT_FALSE(bannerUp());
    ui.CloseWindow(Id::UIPauseWindow);
    EXPECT_TRUE(bannerUp());
    // A window that the scene does not list hides it all the same.
    ui.ShowWindow(Id::UIShopWindow);
    EXPECT_FALSE(bannerUp());
    ui.ShowWindow(Id::UIHudWindow);
    EXPECT_TRUE(bannerUp());
    // Closing the HUD leaves the banner as it is, up or down.
    ui.CloseWindow(Id::UIHudWindow);
    EXPECT_TRUE(bannerUp());
    // The down case: the pause window has hidden the banner, and closing the HUD must not be taken
    // as a reason to show it.
    ui.ShowWindow(Id::UIPauseWindow);
    ui.CloseWindow(Id::UIHudWindow);
    EXPECT_FALSE(bannerUp());
}

TEST_F(AdmobManagerTest, TheBannerLeavesTheHudsTopRowsAndTheTopNoticeClearOnEveryShape) {
    world.LoadScene("Level_A_ZudCastle");
    world.RunFrames(2);
    const Ref<Ui::UIHudWindow> hud = Scenes::Find<Ui::UIHudWindow>();
    // Both notices are put up first so that they take their place on the screen. The loop asserts
    // that each neighbour is active, since a hidden one would pass without proving anything.
    hud->ShowLevelUpNotification(2);
    NotifyManager::instance->ShowTopNotification("The bridge is down. There is no way across the gully.", 60);
    const std::vector<Ref<SceneObject>> neighbours{
        hud->GetObject().FindChild("Resources/Slide/Plate"), hud->buttonOfferPopup, hud->zudVendorsContainer,
        hud->levelUpContainer, Scenes::Find<Ui::UINotifyWindow>()->topNotificationContainer};
    // The shapes run from 4:3 through 16:10 and 16:9 to about 2.37:1, and 4:3 comes in two sizes.
    for (const auto& [width, height] : {std::pair{960, 720}, {1024, 768}, {1152, 720}, {1280, 720}, {2560, 1080}}) {
        SCOPED_TRACE(width);
        world.Get<ScreenState>().width = width;
        world.Get<ScreenState>().height = height;
        world.RunFrames(3);
        ASSERT_TRUE(Panels().banner->IsActiveInHierarchy());
        const Rect banner = Panels().banner->GetComponent<Widget>()->ScreenRect();
        for (const Ref<SceneObject>& neighbour : neighbours) {
            ASSERT_TRUE(neighbour && neighbour->IsActiveInHierarchy());
            // Each widget inside a neighbour is measured, because a child can reach beyond the
            // rectangle of its parent.
            for (const Ref<Widget>& widget : neighbour->GetComponentsInChildren<Widget>()) {
                EXPECT_TRUE(banner.Intersection(widget->ScreenRect()).IsEmpty())
                    << "the banner covers " << widget->GetObject().Path();
            }
        }
    }
}

/// The hero falls in the castle, at its shrine.
class AdContinueTest : public AdmobManagerTest {
protected:
    // The check point is activated before any fall, which gives the hero a place to come back to.
    void SetUp() override {
        world.LoadScene("Level_A_ZudCastle");
        world.RunFrames(2);
        Scenes::Find<SmartObjects::CheckPoint>()->ActiveCheckPoint();
    }

    static Ref<Ui::UIDefeatedWindow> Window() { return Scenes::Find<Ui::UIDefeatedWindow>(Search::IncludeInactive); }
    // The window may not exist yet, so it is tested before it is used.
    static bool Shown() { return Window() && Window()->GetObject().IsActive(); }

    // Damage of one more than his health is sure to exceed it. The death and the kill notice are
    // then given by hand, and the wait covers the time until the defeat flow opens its window.
    void Fall() {
        PlayerComponent& player = *PlayerComponent::instance;
        player.DealDamage(player.health + 1, {}, false);
        PlayerController::instance->Die();
        GameManager::instance->NotifyKill({}, PlayerController::instance, true, false);
        ASSERT_TRUE(world.RunUntil(Shown, 4s));
    }
};

TEST_F(AdContinueTest, AWatchedAdBringsTheHeroBackAtTheShrine) {
    Fall();
    Ui::UIDefeatedWindow& window = *Window();
    ASSERT_TRUE(window.buttonAdContinue->IsEnabled());
    window.ButtonAdContinueOnClick();
    // Both ways to continue are locked while the ad is on its way, so the player cannot use the
    // charm as well.
    EXPECT_FALSE(window.buttonAdContinue->IsEnabled());
    EXPECT_FALSE(window.buttonContinue->IsEnabled());
    EXPECT_TRUE(window.buttonAdLoading->GetObject().IsActive());
    ASSERT_TRUE(
        world.RunUntil([this] { return !OnScreen().empty() && OnScreen().back() == AdOnScreen::Kind::Rewarded; }, 2s));
    // The window stays up behind the ad and closes only when the reward has come.
    EXPECT_TRUE(Shown());
    ASSERT_TRUE(world.RunUntil([] { return !Shown(); }, 4s));
    EXPECT_TRUE(RewardFlagsClear());
    // The hero is not back the moment the window closes, so the revival gets its time before his
    // place is checked.
    world.RunFor(1.6s);
    EXPECT_FALSE(PlayerController::instance->IsDying());
    EXPECT_LT(Distance(PlayerController::instance->GetTransform().Position(),
                       Scenes::Find<SmartObjects::CheckPoint>()->GetReviveTransformReference()->Position()),
              2.1f);
}

TEST_F(AdContinueTest, AFailedLoadStaysSeenSoThePollEndsWithTheCharmContinueBack) {
    // Set before the fall, because the defeat flow asks for the ad by itself: the failure is
    // already there before the button is clicked.
    ads.failing = true;
    Fall();
    world.RunFrames();
    // Kept for the poll, which starts only when the player asks.
    EXPECT_TRUE(Manager().rewardLoadFail);
    Ui::UIDefeatedWindow& window = *Window();
    window.ButtonAdContinueOnClick();
    ASSERT_TRUE(world.RunUntil([&] { return !window.buttonAdLoading->GetObject().IsActive(); }, 2s));
    EXPECT_TRUE(window.buttonContinue->IsEnabled());
    EXPECT_FALSE(window.buttonAdContinue->IsEnabled());
    EXPECT_TRUE(Shown());
    // Asked again at once; that one fails too, and a new request forgets it.
    world.RunFrames();
    EXPECT_TRUE(Manager().rewardLoadFail);
    Manager().RequestRewarded();
    // Checked with no frame in between, so it is the request itself that clears the old failure
    // and not a new result.
    EXPECT_FALSE(Manager().rewardLoadFail);
}

TEST_F(AdContinueTest, AFailedAdLeavesTheCharmContinueOffWhenHeHasNoCharm) {
    if (const Ref<Item> charm = PlayerComponent::instance->equipment->TryGetItemById(DefeatedManager::ITEM_CHARM_ID)) {
        // Emptied before the fall, since the window already shows the charm button off when it
        // opens. If he owns no charm there is nothing to empty.
        charm->itemData->quantity = 0;
    }
    ads.failing = true;
    Fall();
    Ui::UIDefeatedWindow& window = *Window();
    EXPECT_FALSE(window.buttonContinue->IsEnabled());
    window.ButtonAdContinueOnClick();
    ASSERT_TRUE(world.RunUntil([&] { return !window.buttonAdLoading->GetObject().IsActive(); }, 2s));
    // In the test above the same failure turned this button back on. Here it must stay off, so the
    // button follows the charms he has and is not simply enabled again.
    EXPECT_FALSE(window.buttonContinue->IsEnabled());
    EXPECT_FALSE(window.buttonAdContinue->IsEnabled());
    EXPECT_TRUE(Shown());
}

TEST_F(AdContinueTest, AnAdThatLoadedButFailsToShowGivesTheCharmContinueBack) {
    Fall();
    world.RunFrames();
    ASSERT_TRUE(Manager().rewardLoadSucess);
    // Switched on only after the load has succeeded, so that it is the show that fails.
    ads.failing = true;
    Ui::UIDefeatedWindow& window = *Window();
    window.ButtonAdContinueOnClick();
    ASSERT_TRUE(world.RunUntil([&] { return !window.buttonAdLoading->GetObject().IsActive(); }, 2s));
    EXPECT_TRUE(log.Has("HandleRewardedAdFailedToShow event received with message: "));
    EXPECT_TRUE(RewardFlagsClear());
    EXPECT_TRUE(window.buttonContinue->IsEnabled());
    EXPECT_FALSE(window.buttonAdContinue->IsEnabled());
    EXPECT_TRUE(Shown());
    // The emptiness is tested first because back() on an empty vector is undefined. A banner may
    // be up again, so only a rewarded ad on top would be wrong.
    EXPECT_TRUE(OnScreen().empty() || OnScreen().back() != AdOnScreen::Kind::Rewarded);
}

// The hero has not fallen here, so a reward has no defeat to undo. It must be used up without
// opening the window, reviving him or loading a scene.
TEST_F(AdContinueTest, AResultWhereTheDefeatFlowHasShownNoWindowChangesNothing) {
    Manager().RequestRewarded();
    world.RunFrames();
    Manager().ShowRewarded();
    ASSERT_TRUE(world.RunUntil(RewardFlagsClear, 4s));
    // Longer than the 1.6 seconds a real revival is given above, so a late effect of the reward
    // would still be seen.
    world.RunFor(2s);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(PlayerController::instance->IsDying());
    EXPECT_EQ(Scenes::CurrentName(), "Level_A_ZudCastle");
}

}  // namespace

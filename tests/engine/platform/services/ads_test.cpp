#include "engine/platform/services/ads.h"

#include "engine/platform/services/online_services.h"
#include "support/world_test.h"

class LocalAdsTest : public WorldTest {
protected:
    // The events are chosen by the ad's type at compile time, so a banner is never asked for
    // events that belong to full-screen or rewarded ads.
    template <class Ad>
    void Listen(Ad& ad) {
        ad.OnLoaded.Add([this] { heard.push_back("loaded"); });
        ad.OnFailedToLoad.Add([this](const std::string&) { heard.push_back("failed to load"); });
        if constexpr (std::is_base_of_v<FullScreenAd, Ad>) {
            ad.OnOpening.Add([this] { heard.push_back(fmt::format("opening {}", Time::FrameCount())); });
            ad.OnClosed.Add([this] { heard.push_back(fmt::format("closed {}", Time::FrameCount())); });
        }
        if constexpr (std::is_same_v<RewardedAd, Ad>) {
            ad.OnEarnedReward.Add([this] { heard.push_back(fmt::format("earned {}", Time::FrameCount())); });
            ad.OnFailedToShow.Add([this](const std::string&) { heard.push_back("failed to show"); });
        }
    }

    // The cast throws if the service in use is not the local one.
    LocalAds& ads = dynamic_cast<LocalAds&>(OnlineServices::Ads());
    std::vector<std::string> heard;
};

TEST_F(LocalAdsTest, ABannerIsAPanelOnTheScreenWhileLoadedAndShown) {
    std::unique_ptr<BannerAd> banner = ads.MakeBanner("unit", BannerPosition::Top);
    Listen(*banner);
    // Showing before loading is remembered: the panel appears once the ad has loaded, without a
    // second Show.
    banner->Show();
    banner->Load();
    EXPECT_TRUE(ads.OnScreen().empty());
    world.RunFrames();
    EXPECT_EQ(heard, std::vector<std::string>{"loaded"});
    ASSERT_EQ(ads.OnScreen().size(), 1u);
    EXPECT_EQ(ads.OnScreen()[0].kind, AdOnScreen::Kind::Banner);
    EXPECT_NE(ads.OnScreen()[0].label.find("Advertisement"), std::string::npos);

    banner->Hide();
    EXPECT_TRUE(ads.OnScreen().empty());
    banner->Show();
    // Destroying a banner that is on screen takes its panel away too.
    banner.reset();
    EXPECT_TRUE(ads.OnScreen().empty());
}

TEST_F(LocalAdsTest, ARewardedAdGrantsItsRewardAsItClosesByItself) {
    std::unique_ptr<RewardedAd> rewarded = ads.MakeRewarded("unit");
    Listen(*rewarded);
    rewarded->Load();
    world.RunFrames();
    ASSERT_TRUE(rewarded->IsLoaded());
    rewarded->Show();
    world.RunFrames();
    EXPECT_TRUE(rewarded->IsShowing());
    ASSERT_EQ(ads.OnScreen().size(), 1u);
    EXPECT_EQ(ads.OnScreen()[0].kind, AdOnScreen::Kind::Rewarded);

    // It counts real time, also while the game stands still.
    Time::SetScale(0);
    ASSERT_TRUE(world.RunUntil([&] { return !rewarded->IsShowing(); }));
    // Read straight after the run stops, so it is the frame in which the ad closed. The reward
    // must be heard in that same frame and before the closing.
    const int closedAt = Time::FrameCount();
    // Two frames pass before the count begins, one to load and one to open.
    EXPECT_NEAR(Time::Real(), LocalAds::FULL_SCREEN_SECONDS + 2 * TestWorld::FRAME, 2 * TestWorld::FRAME);
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "opening 2", fmt::format("earned {}", closedAt),
                                               fmt::format("closed {}", closedAt)}));
    EXPECT_TRUE(ads.OnScreen().empty());

    // Each shows once.
    rewarded->Show();
    // Without another Load the second Show is answered with a failure.
    world.RunFrames();
    EXPECT_EQ(heard.back(), "failed to show");
}

TEST_F(LocalAdsTest, SetToFailNothingLoadsAndARewardedAdCannotShow) {
    ads.failing = true;
    std::unique_ptr<InterstitialAd> interstitial = ads.MakeInterstitial("unit");
    std::unique_ptr<RewardedAd> rewarded = ads.MakeRewarded("unit");
    Listen(*interstitial);
    Listen(*rewarded);
    interstitial->Load();
    rewarded->Load();
    rewarded->Show();
    world.RunFrames();
    // Answers arrive in the order of the requests, and showing an ad that never loaded fails as
    // well.
    EXPECT_EQ(heard, (std::vector<std::string>{"failed to load", "failed to load", "failed to show"}));
    EXPECT_FALSE(interstitial->IsLoaded());

    // An ad destroyed with its answer on the way hears nothing.
    rewarded->Load();
    // The answer is already on its way here; if it were still delivered, a fourth entry would be
    // heard.
    rewarded.reset();
    world.RunFrames();
    EXPECT_EQ(heard.size(), 3u);
}

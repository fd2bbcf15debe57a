#pragma once

#include "engine/core.h"
#include "engine/platform/services/ads.h"

/// Drives the advertising: a banner at the top of the screen, an interstitial when certain scenes start, and a
/// rewarded ad that lets a defeated player go on. It owns the no-ads state that the "no_ads" product buys: with it, the
/// banner and the interstitial are neither requested nor shown, while rewarded ads, which the player asks for, stay.
/// The first manager survives every scene load; later copies destroy themselves.
class AdmobManager : public Component, public Singleton<AdmobManager> {
public:
    static constexpr std::string_view NO_ADS_PREFERENCE = "no_ads";  // 1 means no ads
    static constexpr std::string_view UNEXPECTED_PLATFORM = "unexpected_platform";

    static void Describe(Type<AdmobManager>& type);

    bool HasNoAds() const { return hasNoAds; }
    /// For good: stores the preference, and ends the banner and the interstitial.
    void EnableNoAds();

    // Called by the window registry and the HUD's input-mode chooser.
    void RequestBanner();
    void ShowBanner();
    void HideBanner();
    void EndBanner();

    // Called as a scene that carries a `CallInterstitial` starts.
    void RequestInterstitial();
    void ShowInterstitial();
    void EndInterstitial();
    void ResetInterstitialState();

    // Called by the defeat window and the defeat flow's ad routine, which polls the two load flags.
    void RequestRewarded();
    void ShowRewarded();
    void ResetLoadRewardState();
    /// Report the rewarded outcome to the defeat flow and clear the four reward flags.
    void OnReward();
    void OnFailReward();

    bool testAds = false;
    std::string androidBannerID;
    std::string androidInterstitialID;
    std::string androidRewardedID;
    std::string iosBannerID;  // never read: the manager always takes the Android ids
    std::string iosInterstitialID;
    std::string iosRewardedID;
    std::string testAndroidBannerID;
    std::string testAndroidInterstitialID;
    std::string testAndroidRewardedID;
    std::string testIosBannerID;
    std::string testIosInterstitialID;
    std::string testIosRewardedID;

    std::string bannerID{UNEXPECTED_PLATFORM};
    std::string interstitialID{UNEXPECTED_PLATFORM};
    std::string rewardedID{UNEXPECTED_PLATFORM};

    bool rewardShowSucess = false;  // the player earned the reward
    bool rewardShowFail = false;    // never set
    bool rewardLoadSucess = false;
    bool rewardLoadFail = false;  // the rewarded ad failed to load or to show
    bool interstitialLoadSucess = false;
    bool interstitialLoadFail = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void CheckIfHasNoAds();
    void SetPlatformIDs();
    void InitializeAdmob();

    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const std::string& message);
    void HandleOnAdOpened();
    void HandleOnAdClosed();
    void HandleOnAdLeavingApplication();
    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(const std::string& message);
    void HandleRewardedAdOpening();
    void HandleRewardedAdFailedToShow(const std::string& message);
    void HandleUserEarnedReward();
    void HandleRewardedAdClosed();

    bool hasNoAds = false;
    std::unique_ptr<BannerAd> bannerView;
    std::unique_ptr<InterstitialAd> interstitial;
    std::unique_ptr<InterstitialAd> shownInterstitial;  // kept until the next show, so that it closes in its own time
    std::unique_ptr<RewardedAd> rewarded;
};

/// Shows the interstitial when its scene starts.
class CallInterstitial : public Component {
public:
    static void Describe(Type<CallInterstitial>& type);

private:
    void OnStart() override;
};

/// A marker without behaviour.
class AdManager : public Component {
public:
    static void Describe(Type<AdManager>& type);
};

#include "game/services/ads/admob_manager.h"

#include "engine/platform/preferences.h"
#include "engine/platform/services/online_services.h"
#include "game/core/level_end/defeated_manager.h"
#include "game/services/store/kavrel_iap_manager.h"
#include "game/ui/windows/shop/ui_shop_window.h"

void AdmobManager::Describe(Type<AdmobManager>& type) {
    type.Field("testAds", &AdmobManager::testAds);
    type.Field("androidBannerID", &AdmobManager::androidBannerID);
    type.Field("androidInterstitialID", &AdmobManager::androidInterstitialID);
    type.Field("androidRewardedID", &AdmobManager::androidRewardedID);
    type.Field("iosBannerID", &AdmobManager::iosBannerID);
    type.Field("iosInterstitialID", &AdmobManager::iosInterstitialID);
    type.Field("iosRewardedID", &AdmobManager::iosRewardedID);
    type.Field("testAndroidBannerID", &AdmobManager::testAndroidBannerID);
    type.Field("testAndroidInterstitialID", &AdmobManager::testAndroidInterstitialID);
    type.Field("testAndroidRewardedID", &AdmobManager::testAndroidRewardedID);
    type.Field("testIosBannerID", &AdmobManager::testIosBannerID);
    type.Field("testIosInterstitialID", &AdmobManager::testIosInterstitialID);
    type.Field("testIosRewardedID", &AdmobManager::testIosRewardedID);

    type.Operation("ShowBanner", &AdmobManager::ShowBanner);
    type.Operation("HideBanner", &AdmobManager::HideBanner);
    type.Operation("ShowInterstitial", &AdmobManager::ShowInterstitial);
    type.Operation("RequestRewarded", &AdmobManager::RequestRewarded);
    type.Operation("ShowRewarded", &AdmobManager::ShowRewarded);
    type.Operation("EnableNoAds", &AdmobManager::EnableNoAds);
}

void AdmobManager::OnCreate() {
    if (ClaimInstance(Log::Level::Info)) {
        GetObject().SurviveSceneLoads();
    } else {
        Destroy(this);
    }
    // A copy on its way out still reads the preference and starts the network, as the first did.
    CheckIfHasNoAds();
    SetPlatformIDs();
    InitializeAdmob();
}

void AdmobManager::OnStart() {
    if (instance != this) return;
    RequestInterstitial();
    RequestBanner();
    if (!hasNoAds) ShowBanner();
}

void AdmobManager::OnFrame() {
    // The reward is granted here, never from inside the network's own answer.
    if (rewardShowSucess) OnReward();
}

void AdmobManager::CheckIfHasNoAds() {
    if (Preferences::HasKey(NO_ADS_PREFERENCE)) hasNoAds = Preferences::GetInt(NO_ADS_PREFERENCE) == 1;
}

void AdmobManager::SetPlatformIDs() {
    bannerID = testAds ? testAndroidBannerID : androidBannerID;
    interstitialID = testAds ? testAndroidInterstitialID : androidInterstitialID;
    rewardedID = testAds ? testAndroidRewardedID : androidRewardedID;
}

void AdmobManager::InitializeAdmob() {
    // Pausing while an ad shows is asked for only where the ad runs inside the game's process, which no build of this
    // game does.
    OnlineServices::Ads().Initialize({this, [] {}});
}

void AdmobManager::EnableNoAds() {
    hasNoAds = true;
    Preferences::SetInt(NO_ADS_PREFERENCE, 1);
    EndInterstitial();
    EndBanner();
    // From the product's detail this goes back to the list; otherwise it asks for the shop window to close.
    if (const Ref<Iap::KavrelIapManager> store = Iap::KavrelIapManager::instance) {
        if (const Ref<Ui::UIShopWindow> shop = store->UIShopWindow()) shop->OnCloseButtonClick();
    }
}

void AdmobManager::RequestBanner() {
    if (hasNoAds) return;
    bannerView = OnlineServices::Ads().MakeBanner(bannerID, BannerPosition::Top);
    bannerView->Load();
}

void AdmobManager::ShowBanner() {
    if (!hasNoAds && bannerView) bannerView->Show();
}

void AdmobManager::HideBanner() {
    if (bannerView) bannerView->Hide();
}

void AdmobManager::EndBanner() {
    HideBanner();
    bannerView.reset();
}

void AdmobManager::RequestInterstitial() {
    if (hasNoAds) return;
    interstitial = OnlineServices::Ads().MakeInterstitial(interstitialID);
    interstitial->OnLoaded.Add(this, &AdmobManager::HandleOnAdLoaded);
    interstitial->OnFailedToLoad.Add(this, &AdmobManager::HandleOnAdFailedToLoad);
    interstitial->OnOpening.Add(this, &AdmobManager::HandleOnAdOpened);
    interstitial->OnClosed.Add(this, &AdmobManager::HandleOnAdClosed);
    interstitial->OnLeavingApplication.Add(this, &AdmobManager::HandleOnAdLeavingApplication);
    interstitial->Load();
}

void AdmobManager::ShowInterstitial() {
    if (hasNoAds || !interstitial) return;
    if (interstitial->IsLoaded()) {
        interstitial->Show();
        // The shown ad stays alive until it has closed: the next one is a new object.
        shownInterstitial = std::move(interstitial);
    }
    RequestInterstitial();
    ResetInterstitialState();
}

void AdmobManager::EndInterstitial() {
    interstitial.reset();
    shownInterstitial.reset();
}

void AdmobManager::ResetInterstitialState() {
    interstitialLoadSucess = false;
    interstitialLoadFail = false;
}

void AdmobManager::HandleOnAdLoaded() {
    Log::Info("HandleAdLoaded event received");
    interstitialLoadSucess = true;
}

void AdmobManager::HandleOnAdFailedToLoad(const std::string& message) {
    Log::Info("HandleFailedToReceiveAd event received with message: {}", message);
    interstitialLoadFail = true;
}

void AdmobManager::HandleOnAdOpened() {
    Log::Info("HandleAdOpened event received");
}

void AdmobManager::HandleOnAdClosed() {
    Log::Info("HandleAdClosed event received");
}

void AdmobManager::HandleOnAdLeavingApplication() {
    Log::Info("HandleAdLeavingApplication event received");
}

void AdmobManager::RequestRewarded() {
    // A failure of the last one is forgotten only now, so that the defeat flow's poll has seen it.
    rewardLoadFail = false;
    rewardLoadSucess = false;
    rewarded = OnlineServices::Ads().MakeRewarded(rewardedID);
    rewarded->OnLoaded.Add(this, &AdmobManager::HandleRewardedAdLoaded);
    rewarded->OnFailedToLoad.Add(this, &AdmobManager::HandleRewardedAdFailedToLoad);
    rewarded->OnOpening.Add(this, &AdmobManager::HandleRewardedAdOpening);
    rewarded->OnFailedToShow.Add(this, &AdmobManager::HandleRewardedAdFailedToShow);
    rewarded->OnEarnedReward.Add(this, &AdmobManager::HandleUserEarnedReward);
    rewarded->OnClosed.Add(this, &AdmobManager::HandleRewardedAdClosed);
    rewarded->Load();
}

void AdmobManager::ShowRewarded() {
    if (rewarded && rewarded->IsLoaded()) return rewarded->Show();
    OnFailReward();
    RequestRewarded();
}

void AdmobManager::ResetLoadRewardState() {
    rewardLoadSucess = false;
    rewardLoadFail = false;
}

void AdmobManager::HandleRewardedAdLoaded() {
    Log::Info("HandleRewardedAdLoaded event received");
    rewardLoadSucess = true;
}

void AdmobManager::HandleRewardedAdFailedToLoad(const std::string& message) {
    Log::Info("HandleRewardedAdFailedToLoad event received with message: {}", message);
    OnFailReward();
    // Left set, unlike the other flags, until the next request or show: the defeat flow's poll must see it, or it
    // would wait for ever with both continues off.
    rewardLoadFail = true;
}

void AdmobManager::HandleRewardedAdOpening() {
    Log::Info("HandleRewardedAdOpening event received");
}

void AdmobManager::HandleRewardedAdFailedToShow(const std::string& message) {
    Log::Info("HandleRewardedAdFailedToShow event received with message: {}", message);
    rewardLoadFail = true;
    OnFailReward();
}

void AdmobManager::HandleUserEarnedReward() {
    rewardShowSucess = true;
}

void AdmobManager::HandleRewardedAdClosed() {
    Log::Info("HandleRewardedAdClosed event received");
    if (!rewardShowSucess) OnFailReward();
}

namespace {

/// The defeat flow that an outcome belongs to. The manager outlives scenes, so an answer may come where there is no
/// defeat flow, or one that has shown no window.
Ref<DefeatedManager> WaitingDefeatFlow() {
    const Ref<DefeatedManager> defeated = DefeatedManager::instance;
    return defeated && defeated->uiDefeatedWindow ? defeated : nullptr;
}

}  // namespace

void AdmobManager::OnReward() {
    Log::Info("Reward called");
    if (const Ref<DefeatedManager> defeated = WaitingDefeatFlow()) defeated->ContinueAfterADSucess();
    rewardShowSucess = false;
    rewardShowFail = false;
    rewardLoadSucess = false;
    rewardLoadFail = false;
}

void AdmobManager::OnFailReward() {
    if (const Ref<DefeatedManager> defeated = WaitingDefeatFlow()) defeated->ContinueAfterADFail();
    rewardShowSucess = false;
    rewardShowFail = false;
    rewardLoadSucess = false;
    rewardLoadFail = false;
}

void CallInterstitial::Describe(Type<CallInterstitial>& /*type*/) {}

void CallInterstitial::OnStart() {
    if (AdmobManager::instance) AdmobManager::instance->ShowInterstitial();
}

void AdManager::Describe(Type<AdManager>& /*type*/) {}

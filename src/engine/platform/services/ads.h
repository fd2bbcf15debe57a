#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/platform/services/service_replies.h"

enum class BannerPosition { Top, Bottom };

/// A strip of advertising over the game. Destroying it takes it off the screen.
class BannerAd : public Object {
public:
    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsShown() const = 0;

    Event<> OnLoaded;
    Event<const std::string&> OnFailedToLoad;  // with the service's reason
};

/// An advertisement that covers the screen until it closes. Load it, wait for `OnLoaded`, then show it; each object
/// shows once.
class FullScreenAd : public Object {
public:
    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    virtual bool IsShowing() const = 0;

    Event<> OnLoaded;
    Event<const std::string&> OnFailedToLoad;
    Event<> OnOpening;
    Event<> OnClosed;
};

class InterstitialAd : public FullScreenAd {
public:
    Event<> OnLeavingApplication;
};

/// One the player chooses to watch for a reward. When it is watched to the end, `OnEarnedReward` comes in the same
/// frame as `OnClosed`, and first.
class RewardedAd : public FullScreenAd {
public:
    Event<const std::string&> OnFailedToShow;
    Event<> OnEarnedReward;
};

/// What a desktop form draws in place of the device's own advertising.
struct AdOnScreen {
    enum class Kind { Banner, Interstitial, Rewarded };

    Kind kind = Kind::Banner;
    BannerPosition position = BannerPosition::Top;  // of a banner
    std::string label;                              // to be shown as it stands
    float secondsLeft = 0;                          // until a full-screen one closes by itself
};

/// The advertising network. Its ads answer through their events, on later frames.
class AdService : public Object {
public:
    virtual std::string Notice() const = 0;

    virtual void Initialize(Callback<void()> done) = 0;
    /// Whether the game pauses while an ad covers it; phones where the ad runs in the game's own process need it.
    virtual void SetPausesWhileShowing(bool pauses) = 0;

    virtual std::unique_ptr<BannerAd> MakeBanner(std::string unitId, BannerPosition position) = 0;
    virtual std::unique_ptr<InterstitialAd> MakeInterstitial(std::string unitId) = 0;
    virtual std::unique_ptr<RewardedAd> MakeRewarded(std::string unitId) = 0;

    /// What is on the screen now, for a form that leaves the drawing to the game; always empty for one that draws its
    /// own.
    virtual std::vector<AdOnScreen> OnScreen() const = 0;
};

/// Advertising that fetches nothing: its ads are small labelled panels that the game draws from `OnScreen`. They load
/// on the next frame, or fail to when the service is set to fail; a full-screen one closes by itself after a few
/// seconds of real time, and a rewarded one then always grants its reward.
class LocalAds : public AdService, public LocalForm {
public:
    static constexpr std::string_view NOTICE =
        "Local advertising: a labelled panel stands in for each ad, and nothing is fetched.";
    static constexpr float FULL_SCREEN_SECONDS = 3;  // real time
    static constexpr std::string_view FAILURE = "The local advertising is set to fail.";

    LocalAds() : LocalForm("ads") {}
    ~LocalAds() override;

    std::string Notice() const override { return std::string(NOTICE); }
    void Initialize(Callback<void()> done) override;
    void SetPausesWhileShowing(bool pauses) override { pausesWhileShowing = pauses; }
    std::unique_ptr<BannerAd> MakeBanner(std::string unitId, BannerPosition position) override;
    std::unique_ptr<InterstitialAd> MakeInterstitial(std::string unitId) override;
    std::unique_ptr<RewardedAd> MakeRewarded(std::string unitId) override;
    std::vector<AdOnScreen> OnScreen() const override;

    bool pausesWhileShowing = false;

private:
    void Keep(Object& ad);

    std::vector<Ref<Object>> ads;  // those made, in order; the gone ones drop out as they are walked
};

/*
 * Acts out an advertising network: ads load, show and close in replies posted to `ServiceReplies`,
 * and raise their events from there. The caller owns each ad, while `LocalAds` holds a `Ref` to it
 * and the ad a `Ref` back, so either may go first. `OnScreen` asks the ads that are left what the
 * game should draw.
 */
#include "engine/platform/services/ads.h"

#include "engine/core.h"

namespace {

constexpr std::string_view NAME = "ads";
constexpr std::string_view BANNER_LABEL = "Advertisement: a local stand-in, nothing was fetched";
constexpr std::string_view INTERSTITIAL_LABEL = "Advertisement: a local stand-in, it closes by itself";
constexpr std::string_view REWARDED_LABEL = "Rewarded advertisement: a local stand-in, the reward comes as it closes";

/// What the local ads have in common: how they appear on the screen.
class LocalAd {
public:
    virtual ~LocalAd() = default;
    virtual std::optional<AdOnScreen> Appearance() const = 0;
};

// The replies capture a bare `this`, so the ad goes along as the callback's owner.
void Post(const Object& owner, std::function<void()> reply) {
    Service<ServiceReplies>().Post(NAME, Callback<void()>(&owner, std::move(reply)));
}

// Loading and showing are separate switches, and the banner appears once both are on, in whichever
// order. A later load that fails takes it off the screen, though `IsShown` stays true.
class LocalBanner : public BannerAd, public LocalAd {
public:
    LocalBanner(Ref<LocalAds> service, BannerPosition position) : service(service), position(position) {}

    void Load() override {
        Post(*this, [this] {
            // Asked when the reply runs, so a failure set after the call still counts, as does a
            // service that is gone.
            isLoaded = service && !service->IsFailing();
            if (isLoaded) {
                OnLoaded();
            } else {
                OnFailedToLoad(std::string(LocalAds::FAILURE));
            }
        });
    }
    void Show() override { isShown = true; }
    void Hide() override { isShown = false; }
    bool IsShown() const override { return isShown; }

    std::optional<AdOnScreen> Appearance() const override {
        if (!isLoaded || !isShown) return std::nullopt;
        return AdOnScreen{AdOnScreen::Kind::Banner, position, std::string(BANNER_LABEL), 0};
    }

private:
    Ref<LocalAds> service;
    BannerPosition position;
    bool isLoaded = false;
    bool isShown = false;
};

// Shows once: `hasShown` is never cleared, so another load does not allow a second showing.
template <class Base>
class LocalFullScreenAd : public Base, public LocalAd {
public:
    // `if constexpr` on this keeps the events that only `RewardedAd` has out of the interstitial,
    // where they would not compile.
    static constexpr bool IS_REWARDED = std::is_same_v<Base, RewardedAd>;

    explicit LocalFullScreenAd(Ref<LocalAds> service) : service(service) {}

    void Load() override {
        Post(*this, [this] {
            isLoaded = service && !service->IsFailing();
            if (isLoaded) {
                this->OnLoaded();
            } else {
                this->OnFailedToLoad(std::string(LocalAds::FAILURE));
            }
        });
    }
    bool IsLoaded() const override { return isLoaded; }
    bool IsShowing() const override { return shownAt.has_value(); }

    void Show() override {
        Post(*this, [this] {
            // A rewarded ad reports the refusal; an interstitial has no event for it and returns
            // in silence.
            if (!isLoaded || hasShown || !service || service->IsFailing()) {
                if constexpr (IS_REWARDED) this->OnFailedToShow("The local advertisement cannot be shown.");
                return;
            }
            hasShown = true;
            shownAt = Time::Real();
            this->OnOpening();
            Post(*this, [this] { WaitToClose(); });
        });
    }

    std::optional<AdOnScreen> Appearance() const override {
        if (!shownAt) return std::nullopt;
        // With `shownAt` at 10, half a second is left at 12.5; at 13.2, on a late frame, the
        // difference is -0.2 and becomes 0.
        const float left = std::max(0.0f, LocalAds::FULL_SCREEN_SECONDS - (Time::Real() - *shownAt));
        if constexpr (IS_REWARDED) {
            return AdOnScreen{AdOnScreen::Kind::Rewarded, BannerPosition::Top, std::string(REWARDED_LABEL), left};
        } else {
            return AdOnScreen{AdOnScreen::Kind::Interstitial, BannerPosition::Top, std::string(INTERSTITIAL_LABEL),
                              left};
        }
    }

private:
    void WaitToClose() {
        if (!shownAt) return;
        if (Time::Real() - *shownAt < LocalAds::FULL_SCREEN_SECONDS) {
            // Posts itself again until the time is over, so the ad closes at the first reply after
            // that, not at the exact moment.
            Post(*this, [this] { WaitToClose(); });
            return;
        }
        // Cleared before the events, so their handlers find the ad no longer showing.
        shownAt.reset();
        if constexpr (IS_REWARDED) this->OnEarnedReward();
        this->OnClosed();
    }

    Ref<LocalAds> service;
    std::optional<float> shownAt;  // real seconds
    bool isLoaded = false;
    bool hasShown = false;
};

}  // namespace

LocalAds::~LocalAds() = default;

void LocalAds::Keep(Object& ad) {
    // The list is pruned as it grows, because `OnScreen` is const and only passes over the ads
    // that are gone.
    std::erase_if(ads, [](const Ref<Object>& kept) { return !kept; });
    ads.emplace_back(&ad);
}

void LocalAds::Initialize(Callback<void()> done) {
    Later(*this, [done = std::move(done)] { done(); });
}

std::unique_ptr<BannerAd> LocalAds::MakeBanner(std::string /*unitId*/, BannerPosition position) {
    auto banner = std::make_unique<LocalBanner>(Ref<LocalAds>(this), position);
    Keep(*banner);
    return banner;
}

std::unique_ptr<InterstitialAd> LocalAds::MakeInterstitial(std::string /*unitId*/) {
    auto interstitial = std::make_unique<LocalFullScreenAd<InterstitialAd>>(Ref<LocalAds>(this));
    Keep(*interstitial);
    return interstitial;
}

std::unique_ptr<RewardedAd> LocalAds::MakeRewarded(std::string /*unitId*/) {
    auto rewarded = std::make_unique<LocalFullScreenAd<RewardedAd>>(Ref<LocalAds>(this));
    Keep(*rewarded);
    return rewarded;
}

std::vector<AdOnScreen> LocalAds::OnScreen() const {
    std::vector<AdOnScreen> shown;
    for (const Ref<Object>& ad : ads) {
        if (const Ref<LocalAd> local = ad.As<LocalAd>()) {
            if (std::optional<AdOnScreen> appearance = local->Appearance()) shown.push_back(std::move(*appearance));
        }
    }
    return shown;
}

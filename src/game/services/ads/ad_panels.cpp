/*
 * Copies what the advertising service has on screen into two panels every late frame, so nothing
 * has to announce an ad's start or end.
 */
#include "game/services/ads/ad_panels.h"

#include "engine/platform/services/online_services.h"
#include "engine/ui/label.h"

void AdPanels::Describe(Type<AdPanels>& type) {
    type.Field("banner", &AdPanels::banner).Required();
    type.Field("bannerLabel", &AdPanels::bannerLabel).Required();
    type.Field("cover", &AdPanels::cover).Required();
    type.Field("coverLabel", &AdPanels::coverLabel).Required();
    type.Field("coverCountdown", &AdPanels::coverCountdown).Required();
    type.Field("coverNotice", &AdPanels::coverNotice);
}

void AdPanels::OnLateFrame() {
    const AdService& ads = OnlineServices::Ads();
    const AdOnScreen* shownBanner = nullptr;
    const AdOnScreen* fullScreen = nullptr;
    // Kept in a local because both pointers point into it until the method ends.
    const std::vector<AdOnScreen> shown = ads.OnScreen();
    for (const AdOnScreen& ad : shown) {
        (ad.kind == AdOnScreen::Kind::Banner ? shownBanner : fullScreen) = &ad;
    }
    banner->SetActive(shownBanner && !fullScreen);
    if (shownBanner) bannerLabel->text = shownBanner->label;
    cover->SetActive(fullScreen != nullptr);
    if (!fullScreen) return;
    coverLabel->text = fullScreen->label;
    // Rounded up: 4.2 seconds left reads 5, and 0 appears only when no time is left.
    coverCountdown->text = std::to_string(CeilToInt(fullScreen->secondsLeft));
    if (coverNotice) coverNotice->text = ads.Notice();
}

/*
 * Looks for the No Ads purchase through the ad manager at the start and at each later enabling
 * and, when it is there, waits UPDATE_DELAY before it switches the two object lists.
 */
#include "game/ui/windows/shop/no_ads_item_view_updater.h"

#include "game/services/ads/admob_manager.h"

void NoAdsItemViewUpdater::Describe(Type<NoAdsItemViewUpdater>& type) {
    type.Field("_objsToDisable", &NoAdsItemViewUpdater::_objsToDisable);
    type.Field("_objsToEnable", &NoAdsItemViewUpdater::_objsToEnable);
    type.Operation("UpdateVisual", &NoAdsItemViewUpdater::UpdateVisual);
}

void NoAdsItemViewUpdater::OnStart() {
    started = true;
    admob = AdmobManager::instance;
    CheckNoAds();
}

// The first enabling comes before the start, which looks itself.
void NoAdsItemViewUpdater::OnEnable() {
    // Before the start admob is still unset, so a look here would only log the missing-manager
    // warning.
    if (started) CheckNoAds();
}

void NoAdsItemViewUpdater::CheckNoAds() {
    if (!admob) {
        Log::Warning("{}", NO_AD_MANAGER);
        return;
    }
    if (admob->HasNoAds()) StartRoutine(UpdateVisualSoon());
}

Routine NoAdsItemViewUpdater::UpdateVisualSoon() {
    co_await Seconds(UPDATE_DELAY);
    UpdateVisual();
}

void NoAdsItemViewUpdater::UpdateVisual() const {
    for (const Ref<SceneObject>& object : _objsToDisable) {
        if (object) object->SetActive(false);
    }
    // This list comes second, so an object named in both ends up active. Empty entries are
    // skipped.
    for (const Ref<SceneObject>& object : _objsToEnable) {
        if (object) object->SetActive(true);
    }
}

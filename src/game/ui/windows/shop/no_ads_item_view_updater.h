#pragma once

#include "engine/core.h"

class AdmobManager;

/// Switches a store screen's views once the player owns No Ads: it hides the objects that sell it and shows those that
/// say it is owned. It looks each time it is enabled, and never switches back.
class NoAdsItemViewUpdater : public Component {
public:
    static constexpr float UPDATE_DELAY = 0.01f;  // game seconds
    static constexpr std::string_view NO_AD_MANAGER = "No AdMob Manager found on scene.";

    static void Describe(Type<NoAdsItemViewUpdater>& type);

    void UpdateVisual() const;

    std::vector<Ref<SceneObject>> _objsToDisable;
    std::vector<Ref<SceneObject>> _objsToEnable;

private:
    void OnStart() override;
    void OnEnable() override;

    void CheckNoAds();
    Routine UpdateVisualSoon();

    Ref<AdmobManager> admob;
    bool started = false;
};

#pragma once

#include "engine/core.h"

namespace SmartObjects {
class Shopkeeper;
class SmartObjectsInteractor;
}  // namespace SmartObjects

/// The castle's row of vendor buttons on the HUD. A button puts the hero at once at his vendor's stall, facing it, so
/// that the shop opens on the next frame without a walk; the last button saves and leaves for the world map.
class VendorsFastTravelComponent : public Component {
public:
    static void Describe(Type<VendorsFastTravelComponent>& type);

    // A vendor's button does nothing when the castle has no such vendor, and is not shown.
    void OnSmithButtonClick() { TravelTo(smith); }
    void OnMerchantButtonClick() { TravelTo(merchant); }
    void OnCookButtonClick() { TravelTo(cook); }
    void OnPriestButtonClick() { TravelTo(priest); }
    void OnKnaveButtonClick() { TravelTo(knave); }
    void OnIAPVendorButtonClick() { TravelTo(IAP); }
    void OnWorldMapButtonClick();

    Ref<SmartObjects::Shopkeeper> smith;
    Ref<SmartObjects::Shopkeeper> merchant;
    Ref<SmartObjects::Shopkeeper> cook;
    Ref<SmartObjects::Shopkeeper> priest;
    Ref<SmartObjects::Shopkeeper> knave;
    Ref<SmartObjects::Shopkeeper> IAP;  // the store

private:
    void OnStart() override;

    /// Even a vendor who is busy, or shut, has the hero moved to him; only the shop does not open.
    void TravelTo(const Ref<SmartObjects::Shopkeeper>& vendor) const;

    Ref<SmartObjects::SmartObjectsInteractor> smartObjectsInteractor;  // the hero's
};

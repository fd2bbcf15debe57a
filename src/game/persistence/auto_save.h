#pragma once

#include "engine/core.h"
#include "engine/platform/services/store.h"
#include "game/services/store/kavrel_iap_assets.h"

/// Saves when its scene starts and whenever one of the chosen actions of the player ends.
class AutoSave : public Component {
public:
    static void Describe(Type<AutoSave>& type);

    void SaveAction();
    /// The form that hears a granted purchase.
    void SaveAction(const StoreProduct& product, const Iap::ProductExtraData& extraData);

    bool saveOnStart = false;
    bool whenPlayerSheetClosed = false;
    bool whenReadyItemUsed = false;
    bool whenShopkeeperInteractionEnded = false;
    bool whenPlayerStorageInteractionEnded = false;
    bool onStoreProductAcquired = false;

private:
    void OnStart() override;
};

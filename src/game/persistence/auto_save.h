#pragma once

#include "engine/core.h"

/// Saves when its scene starts and whenever one of the chosen actions of the player ends.
class AutoSave : public Component {
public:
    static void Describe(Type<AutoSave>& type);

    void SaveAction();

    bool saveOnStart = false;
    bool whenPlayerSheetClosed = false;
    bool whenReadyItemUsed = false;
    bool whenShopkeeperInteractionEnded = false;
    bool whenPlayerStorageInteractionEnded = false;
    bool onStoreProductAcquired = false;

private:
    void OnStart() override;
};

#pragma once

#include "engine/core.h"

class AlphaTween;
class GridController;
class PanelSpring;
class ScrollView;

/// Marks the description panels of a sliding shop panel.
class ShopItemDescriptionComponent : public Component {};

/// The base of a sliding panel of buying, selling and mending: the three lists lie side by side on one master strip,
/// which springs from one to the next, with a description panel beside those of buying and selling, and the whole
/// fades in and out. The stalls use the shop window instead, so nothing derives from it yet.
class ShopAbstractController : public Component {
public:
    static constexpr std::string_view BUY_DESCRIPTION_NAME = "ItemToBuyDescription";
    static constexpr std::string_view SELL_DESCRIPTION_NAME = "ItemToSellDescription";

    static void Describe(Type<ShopAbstractController>& type);

    /// Takes the parts it works with from the layout, and shows the start of every list.
    void initialize();
    void resetScrollViewsPositions() const;
    /// The master strip springs to put a list before the player.
    void scrollToBuy();
    void scrollToSell();
    void scrollToRepair();
    /// Fades in or out from the start of every list. Fading in hides the on-screen stick.
    void switchVisible(bool stateVisible);
    void switchCurrentVisible();

    Ref<ScrollView> getMasterScrollView() const { return masterScrollView; }
    Ref<GridController> getBuyGrid() const { return buyGrid; }
    Ref<GridController> getSellGrid() const { return sellGrid; }
    Ref<GridController> getRepairGrid() const { return repairGrid; }
    Ref<ShopItemDescriptionComponent> getBuyItemDescription() const { return buyItemDescriptionComponent; }
    Ref<ShopItemDescriptionComponent> getSellItemDescription() const { return sellItemDescriptionComponent; }

    virtual void startInteract() {}
    void onBuyItem() {}
    void onSellItem() {}

    Ref<ShopItemDescriptionComponent> buyItemDescriptionComponent;
    Ref<ShopItemDescriptionComponent> sellItemDescriptionComponent;
    Ref<SceneObject> buySlotTemplate;
    Ref<SceneObject> buySlotRepairTemplate;
    Ref<ScrollView> masterScrollView;
    Ref<ScrollView> buyScrollView;
    Ref<ScrollView> sellScrollView;
    Ref<ScrollView> repairScrollView;
    Ref<Transform> buyScrollTarget;
    Ref<Transform> sellScrollTarget;
    Ref<Transform> repairScrollTarget;
    Ref<GridController> buyGrid;
    Ref<GridController> sellGrid;
    Ref<GridController> repairGrid;
    Ref<PanelSpring> springPanel;
    bool isHide = false;
    Ref<AlphaTween> tween;
    float springStrenght = 10;

protected:
    ShopAbstractController() = default;

private:
    /// Springs the master strip along x.
    void SpringTo(float x);
};

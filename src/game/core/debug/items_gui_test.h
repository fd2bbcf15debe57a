#pragma once

#include "engine/core.h"

class Backpack;
class EquipmentManager;
class Item;

/// A screen over a character's backpack and equipment, shown and hidden with I: every slot and what it holds, and a
/// way to use an equipped item by its slot's number.
class ItemsGuiTest : public Component {
public:
    static constexpr Vec2 LISTING_POSITION{10, 10};  // pixels from the top left
    static constexpr Vec2 LISTING_SIZE{1300, 500};

    static void Describe(Type<ItemsGuiTest>& type);

    /// Every slot of the backpack, then every slot of the equipment with the kinds that it takes.
    std::string Listing() const;
    /// With "E" as the token, the item in the equipment slot of that number. Any other token does nothing; a slot that
    /// is no number throws.
    void Use();

    static inline bool IsOpen = false;  // some screen of this kind is shown

    bool showGUI = false;
    Ref<Backpack> backpack;  // found on the same object
    Ref<EquipmentManager> equipment;
    std::string textSlotFrom;
    std::string textSlotTo;
    std::string textTokenFrom;
    std::string textTokenTo;

private:
    void OnCreate() override;
    void OnFrame() override;
};

/*
 * Sets up a level where items can be made, carried, worn and dropped, and gives the inventory
 * tests short ways to do so. Items come from the level's ItemsManager, go into the hero's backpack
 * or equipment, and are then checked through the pointers that Load fills in. Load therefore has
 * to run before any of the other helpers that make or move items.
 */
#pragma once

#include "game/characters/controllers/player_controller.h"
#include "game/characters/player_component.h"
#include "game/core/game_manager.h"
#include "game/items/backpack.h"
#include "game/items/equipment_manager.h"
#include "game/items/inventory_initializer.h"
#include "game/items/item.h"
#include "game/items/items_manager.h"
#include "support/world_test.h"

/// A field with the level's item managers and a hero who can carry, as the game dresses him: three weapon slots (the
/// third fixed), four ready slots, and a slot for each other kind of thing.
class InventoryTest : public WorldTest {
protected:
    static constexpr std::string_view FIELD = R"(
        <Object name="Ground" layer="Ground" tag="Ground">
          <NavSurface walkableLayers="Ground"/><BoxCollider size="40 1 40" center="0 -0.5 0"/>
        </Object>
        <Object name="Eye" tag="MainCamera" position="0 9 -12" rotation="35 0 0"><Camera/></Object>
        <Object name="Managers"><TimeScaleManager/><GameManager/>
          <Object template="managers/persistence"/>
          <Object template="managers/items"/>
          <Object name="Sheet"><PlayerSheetManager/></Object>
        </Object>)";

    // The order of the slots is their numbering, which tests use directly: weapons 0 to 2, ready
    // slots 3 to 6, helm 7, armor 8, shoulder 9, backpack 10, and on to body at 18, nineteen in
    // all.
    static constexpr std::string_view HERO = R"(
        <Object name="Hero" tag="Player" layer="Player" template="characters/figure_hero" position="3 0 1">
          <NavAgent radius="0.35"/>
          <CapsuleCollider radius="0.35" height="1.8" center="0 0.9 0"/>
          <PlayerComponent/>
          <PlayerController normalMoveSpeed="4" combatMoveSpeed="2" considerDistanceToCamera="false"/>
          <CharacterAudioController/>
          <Backpack/>
          <EquipmentManager>
            <slotsConfig>
              <Slot holdTypes="Weapon"/><Slot holdTypes="Weapon"/><Slot holdTypes="Weapon" isFixed="true"/>
              <Slot holdTypes="Ready"/><Slot holdTypes="Ready"/><Slot holdTypes="Ready"/><Slot holdTypes="Ready"/>
              <Slot holdTypes="Helm"/><Slot holdTypes="Armor"/><Slot holdTypes="Shoulder"/><Slot holdTypes="Backpack"/>
              <Slot holdTypes="Neck"/><Slot holdTypes="Finger"/><Slot holdTypes="Waist"/><Slot holdTypes="Face"/>
              <Slot holdTypes="Feet"/><Slot holdTypes="Miscellaneous"/><Slot holdTypes="Fan"/><Slot holdTypes="Body"/>
            </slotsConfig>
          </EquipmentManager>
          <InventoryInitializer/>
          <ItemsCollector sqrDistanceToCollect="2"/>
          <Trader/>
        </Object>)";

    // Places in the slotsConfig above, counted from 0. A slot put in before them shifts both
    // numbers.
    static constexpr int ARMOR_SLOT = 8;
    static constexpr int PACK_SLOT = 10;

    void Load(std::string_view extra = {}) {
        world.LoadObjects(fmt::format("{}{}{}", FIELD, HERO, extra));
        world.RunFrames(2);
        hero = &ComponentAt<PlayerComponent>("Hero");
        backpack = &ComponentAt<Backpack>("Hero");
        equipment = &ComponentAt<EquipmentManager>("Hero");
    }

    // Hides the Make<T>() that other tests use to create components; here it makes an item by its
    // id, with saved values if given.
    static Ref<Item> Make(std::string_view id, const std::optional<StringDictionary>& saved = {}) {
        return ItemsManager::instance->InstantiateItem(id, saved);
    }
    // Returns the newly made item even if it was not kept. When it joins a stack already held, the
    // reference goes empty after the next frame, so a test should then look at the held stack.
    Ref<Item> Pack(std::string_view id, std::optional<int> slot = {}) const {
        const Ref<Item> item = Make(id);
        backpack->Pack(item, slot);
        return item;
    }
    /// As the inventory's own setup does it.
    Ref<Item> Wear(std::string_view id, std::optional<int> slot = {}) const {
        // The item passes through the backpack on its way to the slot, so wearing needs a free
        // place there for a moment.
        const Ref<Item> item = Make(id);
        backpack->Pack(item);
        backpack->Unpack(item);
        equipment->Equip(item, slot);
        return item;
    }
    void FillBackpack(std::string_view id = "T_Ink_Painting") const {
        // Ends only when no slot is empty, so the id must be of a thing that takes a place of its
        // own each time. Something that joins a held stack, such as arrows, would leave the slots
        // empty and the loop running.
        while (backpack->TryGetEmptySlotIndex()) {
            backpack->Pack(Make(id));
        }
    }

    /// A step or two away on the level, as things fall.
    static testing::AssertionResult IsBeside(const Component& dropped, const Component& owner) {
        const Vec3 offset = dropped.GetTransform().Position() - owner.GetTransform().Position();
        // On the same height as its owner and between 1 and 2 units away, both ends included, with
        // a small allowance for rounding.
        const float distance = glm::length(offset);
        if (std::abs(offset.y) < 1e-4f && distance >= 1 - 1e-4f && distance <= 2 + 1e-4f) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << "offset " << offset.x << " " << offset.y << " " << offset.z;
    }

    PlayerComponent* hero = nullptr;
    Backpack* backpack = nullptr;
    EquipmentManager* equipment = nullptr;
};

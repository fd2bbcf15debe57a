#pragma once

#include "engine/animation/clip_set.h"
#include "engine/core.h"
#include "game/characters/controllers/abstract_character_controller.h"
#include "game/items/preset_data.h"

class ClipPlayer;
class Collider;
class Item;
class KeyToActivateLogic;

namespace SmartObjects {

class SmartObject;

/// A chest. Opened, it throws out its loot as pickups with a handful of coins, once. A locked one opens only after a
/// key or a pick of the hero's has beaten its lock; premium chests carry premium loot behind a magical ward.
class LootHolder : public Component {
public:
    enum class LockQualityEnum {
        None,
        Low,
        Regular,
        Advanced,
        Superior,
        Masterful,
        Magnificent,
        Mythical,
        Imperial,
        Celestial,
        Bronze,
        Silver,
        Gold,
        Platinum
    };

    struct LockData {
        std::string_view name;
        int quality;  // what a pick must beat
    };

    static constexpr std::string_view OPEN_CLIP_NAME = "openning";
    static constexpr float COIN_SCATTER = 2;        // units on either side, in x and z
    static constexpr float COIN_HEIGHT = 1.2f;      // units above the chest
    static constexpr float LOOT_HEIGHT = 1;         // units above the chest, where the loot starts its flight
    static constexpr int LOWEST_CHANCE_TRIED = 10;  // percent; below it the lock is beyond the hero

    static void Describe(Type<LootHolder>& type);

    static const LockData& LockDataOf(LockQualityEnum lock);

    /// The smart object's play: tries the hero's best key on a locked chest, and opens an unlocked one.
    void StartInteraction();
    /// True until it has been opened.
    bool IsInteractionEnabledTest() const { return !opened; }
    void Lock();
    void Unlock();
    /// The hero's items that are keys or picks: his backpack's slots in order, then his equipment's.
    std::vector<Ref<Item>> GetKeysDataOnPlayer() const;
    /// The pick-lock roll, asked by the lock at each attempt.
    bool KeyLogicActivationTest(Ref<Item> item);
    void OnKeyLogicActivated();
    /// Scattered around and above the point.
    void CreateCoins(Vec3 position, int quantity) const;

    LockQualityEnum GetLockQualityId() const { return lockQualityId; }
    int LockQuality() const { return lockQuality; }
    const std::string& LockQualityName() const { return lockQualityName; }
    bool IsLocked() const { return locked; }
    bool IsOpened() const { return opened; }

    bool isPremium = false;
    LootPresetIdEnum presetId = LootPresetIdEnum::None;
    PremiumRewardPresetIdEnum premiumPresetId = PremiumRewardPresetIdEnum::None;
    bool locked = false;
    LockQualityEnum lockQualityId = LockQualityEnum::None;
    std::string normalIconSpriteName;
    std::string lockedIconSpriteName;
    AbstractCharacterController::InteractionType interactionType =
        AbstractCharacterController::InteractionType::OpenChest;
    Ref<SceneObject> monTemplate;
    int monAmount = 0;
    std::vector<std::string> items;       // the fixed loot, and then what the preset draws
    std::vector<Vec3> possibleForces;     // one push for each item, in the chest's own axes
    Ref<Collider> inputReceiverCollider;  // off while it is locked
    ClipRef openning;                     // the lid's
    ClipRef cantOpen;                     // not played

private:
    void OnCreate() override;
    void OnStart() override;

    Routine Opening(Ref<AbstractCharacterController> hero);
    void ThrowLoot();
    void SetIcon(std::string_view sprite) const;
    bool IsTheOnlyTapCollider(const Ref<Collider>& collider) const;

    int lockQuality = 1;
    std::string lockQualityName;
    Ref<ClipPlayer> ownAnimation;
    bool opened = false;
    Ref<SmartObject> smartObject;
    Ref<KeyToActivateLogic> keyToActivateLogic;
};

}  // namespace SmartObjects

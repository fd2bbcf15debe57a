/*
 * Runs a chest from its lock to its loot. OnCreate puts the chest's handlers on the smart object
 * and on the key logic, and OnStart settles the lock and fills the item list up to the number of
 * pushes. StartInteraction then either tries a key on a locked chest or starts the Opening
 * routine, which throws items and coins and ends the interaction. The key logic answers through
 * KeyLogicActivationTest and OnKeyLogicActivated, which share the locked flag and lockQuality with
 * the rest.
 */
#include "game/level_objects/smart_objects/loot_holder.h"

#include <array>

#include "engine/animation/clip_player.h"
#include "engine/physics/collider.h"
#include "game/characters/character_component.h"
#include "game/characters/controllers/player_controller.h"
#include "game/core/utils/dice.h"
#include "game/core/utils/random_positions_service.h"
#include "game/input_camera/input/tap_receiver.h"
#include "game/items/backpack.h"
#include "game/items/equipment_manager.h"
#include "game/items/item.h"
#include "game/items/items_manager.h"
#include "game/level_objects/pickups/key_to_activate_logic.h"
#include "game/level_objects/pickups/throw_object_component.h"
#include "game/level_objects/smart_objects/smart_object.h"
#include "game/level_objects/smart_objects/smart_objects_interactor.h"
#include "game/ui/framework/notify_manager.h"

namespace SmartObjects {

namespace {

// Indexed by the value of LockQualityEnum, so the rows must keep the enum's order and number:
// Superior is value 4 and gives "Expert Lock" with quality 60. The names matter beyond display,
// because StartInteraction searches them for a key's text, and a changed name changes which keys
// fit.
constexpr std::array<LootHolder::LockData, 14> LOCKS{{
    {"Rudimentary Lock", -20},
    {"Crude Lock", 0},
    {"Amateur Lock", 20},
    {"Professional Lock", 40},
    {"Expert Lock", 60},
    {"Masterful Lock", 80},
    {"Magnificent Lock", 100},
    {"Mythical Lock", 120},
    {"Imperial Lock", 140},
    {"Celestial Lock", 160},
    {"Magical Bronze Lock", 100},
    {"Magical Silver Lock", 120},
    {"Magical Gold Lock", 140},
    {"Magical Platinum Lock", 160},
}};

}  // namespace

void LootHolder::Describe(Type<LootHolder>& type) {
    type.Field("isPremium", &LootHolder::isPremium);
    type.Field("presetId", &LootHolder::presetId);
    type.Field("premiumPresetId", &LootHolder::premiumPresetId);
    type.Field("locked", &LootHolder::locked);
    type.Field("lockQualityId", &LootHolder::lockQualityId);
    type.Field("normalIconSpriteName", &LootHolder::normalIconSpriteName);
    type.Field("lockedIconSpriteName", &LootHolder::lockedIconSpriteName);
    type.Field("interactionType", &LootHolder::interactionType);
    type.Field("monTemplate", &LootHolder::monTemplate);
    type.Field("monAmount", &LootHolder::monAmount);
    type.Field("items", &LootHolder::items);
    type.Field("possibleForces", &LootHolder::possibleForces);
    type.Field("inputReceiverCollider", &LootHolder::inputReceiverCollider);
    type.Field("openning", &LootHolder::openning).Required();
    type.Field("cantOpen", &LootHolder::cantOpen);
    type.Operation("Lock", &LootHolder::Lock);
    type.Operation("Unlock", &LootHolder::Unlock);
}

// The at call throws for a value outside the table, so an enumerator added without its row fails
// here instead of reading past the end.
const LootHolder::LockData& LootHolder::LockDataOf(LockQualityEnum lock) {
    return LOCKS.at(static_cast<std::size_t>(lock));
}

void LootHolder::OnCreate() {
    smartObject = GetComponent<SmartObject>();
    if (smartObject) {
        // The chest's play is its own: what was bound before goes.
        smartObject->OnPlayInteraction.Set(this, &LootHolder::StartInteraction);
        // Once opened is set this test answers false, which is how the chest withdraws itself from
        // further use.
        smartObject->IsInteractionEnabledTest = {this, &LootHolder::IsInteractionEnabledTest};
    }
    ownAnimation = GetComponent<ClipPlayer>();
    keyToActivateLogic = GetComponent<KeyToActivateLogic>();
    if (keyToActivateLogic) {
        keyToActivateLogic->OnLogicActivated.Add(this, &LootHolder::OnKeyLogicActivated);
        keyToActivateLogic->LogicActivationTest = {this, &LootHolder::KeyLogicActivationTest};
    }
}

void LootHolder::OnStart() {
    const LockData& lock = LockDataOf(lockQualityId);
    lockQuality = lock.quality;
    lockQualityName = lock.name;
    if (locked) {
        Lock();
    } else {
        Unlock();
    }

    // The number of pushes caps the loot. With five pushes and two fixed items, at most three
    // drawn ids are added below; with none, the list ends up empty.
    const std::size_t pushes = possibleForces.size();
    if (items.size() > pushes) {
        // Each item flies out with its own push, so what has none stays in the chest.
        Log::Warning("[LootHolder] {} lists {} items for {} pushes; the last are left out.", GetObject().Path(),
                     items.size(), pushes);
        items.resize(pushes);
    }
    const Ref<ItemsManager> itemsManager = ItemsManager::instance;
    if (!itemsManager) return;
    std::vector<std::string> drawn;
    // The flag alone decides which preset is read: a premium chest ignores presetId even when
    // premiumPresetId is None.
    if (isPremium) {
        if (premiumPresetId != PremiumRewardPresetIdEnum::None)
            drawn = itemsManager->RandomGenerateItemsList(premiumPresetId);
    } else if (presetId != LootPresetIdEnum::None) {
        drawn = itemsManager->RandomGenerateItemsList(presetId);
    }
    for (std::string& id : drawn) {
        // Drawn ids are taken in the order they came, and those beyond the last free push are
        // dropped.
        if (items.size() >= pushes) break;
        items.push_back(std::move(id));
    }
}

// Called from OnStart and as an operation, so it sets the flag, the collider and the icon
// together. The error below only reports the setup; the chest is locked all the same.
void LootHolder::Lock() {
    locked = true;
    if (IsTheOnlyTapCollider(inputReceiverCollider)) {
        // A locked chest is tapped to try the hero's keys on it, so a tap must find it with that collider off.
        Log::Error(
            "[LootHolder] {}: inputReceiverCollider is the only collider that taps find, and it is off while "
            "the chest is locked.",
            GetObject().Path());
    }
    if (inputReceiverCollider) inputReceiverCollider->SetEnabled(false);
    SetIcon(lockedIconSpriteName);
}

void LootHolder::Unlock() {
    locked = false;
    if (inputReceiverCollider) inputReceiverCollider->SetEnabled(true);
    SetIcon(normalIconSpriteName);
}

// Compares the addresses of the two scene objects: the collider counts as the only one when it
// sits on the tap receiver's own object and that object has exactly one collider. Without a tap
// receiver the answer is false.
bool LootHolder::IsTheOnlyTapCollider(const Ref<Collider>& collider) const {
    if (!collider || !smartObject || !smartObject->tapReceiver) return false;
    const SceneObject& tapped = smartObject->tapReceiver->GetObject();
    return &collider->GetObject() == &tapped && tapped.GetComponents<Collider>().size() == 1;
}

void LootHolder::SetIcon(std::string_view sprite) const {
    if (smartObject && smartObject->useInteractionIcon) smartObject->SetInteractionIconSprite(sprite);
}

// The order of the result matters to StartInteraction, which keeps the earlier of two equally
// effective keys. Every item returned has keyLogicActivationData, so callers read it without a
// test.
std::vector<Ref<Item>> LootHolder::GetKeysDataOnPlayer() const {
    std::vector<Ref<Item>> keys;
    const Ref<PlayerController> player = PlayerController::instance;
    if (!player) return keys;
    const auto take = [&keys](const std::vector<Ref<Item>>& slots) {
        for (const Ref<Item>& item : slots) {
            if (item && item->keyLogicActivationData) keys.push_back(item);
        }
    };
    if (const Ref<Backpack> backpack = player->GetComponent<Backpack>()) take(backpack->slots);
    if (const Ref<EquipmentManager> equipment = player->GetComponent<EquipmentManager>()) take(equipment->slots);
    return keys;
}

void LootHolder::StartInteraction() {
    if (!locked) {
        // Set before the routine starts, not at its end, so that IsInteractionEnabledTest already
        // refuses a second use during the two seconds the opening takes.
        opened = true;
        const Ref<SmartObjectsInteractor> interactor = smartObject->GetInteractor();
        StartRoutine(Opening(interactor ? interactor->GetComponent<AbstractCharacterController>()
                                        : Ref<AbstractCharacterController>()));
        return;
    }

    Ref<Item> best;
    for (const Ref<Item>& item : GetKeysDataOnPlayer()) {
        // The item's use refuses a broken tool without a word, so one must not stand in for a sound one.
        if (item->IsBroken() || lockQualityName.find(item->keyLogicActivationData->key) == std::string::npos) continue;
        Log::Info("You have the key!");
        // The strict comparison keeps the first of equals, so a backpack item wins over an
        // equipped one of the same effectiveness.
        if (!best || item->keyLogicActivationData->effectiveness > best->keyLogicActivationData->effectiveness)
            best = item;
    }
    if (best) {
        best->Use();
    } else if (const Ref<NotifyManager> notify = NotifyManager::instance) {
        notify->ShowTopNotification(fmt::format("LOCKED!\n{}", lockQualityName), 4);
    }
    // A locked chest ends the interaction at once and leaves opened false, so it can be tried
    // again. Beating the lock does not open the lid: that takes another interaction, which then
    // finds locked cleared.
    smartObject->FreeInteraction();
    smartObject->EndInteraction();
}

// The hero starts his animation after 0.5 seconds, the lid moves at 1 second and the loot flies at
// 2. The smart object stays taken until the last two calls. The hero may be null, and then only
// his animations are left out.
Routine LootHolder::Opening(Ref<AbstractCharacterController> hero) {
    co_await Seconds(0.5f);
    if (hero) hero->PlayInteractionAnimation(interactionType);
    co_await Seconds(0.5f);
    if (ownAnimation) {
        ownAnimation->AddClip(openning, OPEN_CLIP_NAME);
        ownAnimation->Play(OPEN_CLIP_NAME);
    }
    co_await Seconds(1);
    // Has to come before ThrowLoot, which pairs items and pushes by index. With three items and
    // five pushes the loop there would otherwise only ever use the first three pushes.
    RandomPositionsService::RandomDeleteUntilCountReachs(static_cast<int>(items.size()), possibleForces);
    ThrowLoot();
    CreateCoins(GetTransform().Position(), monAmount);
    if (hero) hero->StopInteractionAnimation();
    smartObject->FreeInteraction();
    smartObject->EndInteraction();
}

void LootHolder::ThrowLoot() {
    const Ref<ItemsManager> itemsManager = ItemsManager::instance;
    if (!itemsManager) return;
    const Transform& chest = GetTransform();
    // Pushes are given in the chest's own axes. A push of (0, 3, 2) becomes 3 along its up and 2
    // along its forward, whichever way the chest is turned.
    const Vec3 right = Normalized(chest.Right());
    const Vec3 up = Normalized(chest.Up());
    const Vec3 forward = Normalized(chest.Forward());
    for (std::size_t i = 0; i < items.size() && i < possibleForces.size(); ++i) {
        // An unknown id is skipped together with its push, since both share the index; the
        // remaining items keep theirs.
        if (!itemsManager->itemsMatrix.contains(items[i])) {
            Log::Error("[LootHolder] Loot is trying to create an item that the ItemsManager doesnt know. Id: {}",
                       items[i]);
            continue;
        }
        const Vec3 push = possibleForces[i];
        ThrowObjectComponent::ThrowAsPickup(itemsManager->InstantiateItem(items[i]),
                                            chest.Position() + WORLD_UP * LOOT_HEIGHT,
                                            right * push.x + up * push.y + forward * push.z);
    }
}

void LootHolder::CreateCoins(Vec3 position, int quantity) const {
    // Returns before monTemplate is dereferenced, so a chest that gives no coins needs no
    // template; with a positive quantity the template must be set.
    if (quantity <= 0) return;
    for (int coin = 0; coin < quantity; ++coin) {
        // The two offsets are drawn independently, so coins land over a square four units wide and
        // not over a circle.
        const float a = Random::Range(-COIN_SCATTER, COIN_SCATTER);
        const float b = Random::Range(-COIN_SCATTER, COIN_SCATTER);
        Instantiate(*monTemplate, Vec3(position.x + a, position.y + COIN_HEIGHT, position.z + b),
                    monTemplate->GetTransform().Rotation());
    }
}

bool LootHolder::KeyLogicActivationTest(Ref<Item> item) {
    const int skill = item->ownerCharacterComponent ? item->ownerCharacterComponent->skillPickLock : 0;
    // Effectiveness counts double. Skill 40 with a tool of 15 against quality 60 gives 40 + 30 -
    // 60 + 30 = 40, so a roll of 40 or less succeeds. The same hero against quality 100 gets 0,
    // below the lowest chance tried, and is refused whatever the roll.
    const int chance = skill + 2 * item->keyLogicActivationData->effectiveness - lockQuality + 30;
    const int roll = Dice::getD100();
    const Ref<NotifyManager> notify = NotifyManager::instance;
    if (chance < LOWEST_CHANCE_TRIED) {
        if (notify)
            notify->ShowTopNotification("This Lock is too complex to be opened with your current Skill and Tools", 5);
        return false;
    }
    if (chance >= roll) return true;
    if (notify) notify->ShowTopNotification(fmt::format("Skill [Pick Lock] failed. Chance: {}%", chance), 3.5f);
    return false;
}

void LootHolder::OnKeyLogicActivated() {
    // An activation that arrives when the chest is already unlocked changes nothing and shows no
    // second message.
    if (!locked) return;
    Unlock();
    if (const Ref<NotifyManager> notify = NotifyManager::instance) {
        notify->ShowTopNotification(
            isPremium ? "UNLOCKED!\nMagical ward was dispelled" : "UNLOCKED!\nSkill [Pick Lock] succeeded!", 3);
    }
}

}  // namespace SmartObjects

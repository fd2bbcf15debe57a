/*
 * Maps effect ids to routines that change a character, a trader or another component of the
 * target. Start looks an id up in the do or the undo table, hands the routine the three text
 * arguments of the item's EffectData, and runs it on the item. Lasting bonuses are pairs of
 * Instant routines around one change function, Timed ones take themselves back, and the rest are
 * single acts or routines of their own. A component that the target lacks makes an effect pass
 * without a change.
 */
#include "game/items/item_effects.h"

#include "game/characters/character_component.h"
#include "game/characters/combat/weapon_base.h"
#include "game/characters/controllers/abstract_character_controller.h"
#include "game/characters/player_component.h"
#include "game/core/utils/random_positions_service.h"
#include "game/items/backpack.h"
#include "game/items/item.h"
#include "game/items/items_manager.h"
#include "game/items/trader.h"
#include "game/level_objects/pickups/dumb_collectable_item_component.h"
#include "game/ui/framework/notify_manager.h"

namespace {

// The arguments are read anew at each run; an empty one is 0, and a malformed one stops the routine where it stands.
float Float(const std::string& text) {
    return ConvertUtils::StringTo<float>(text);
}
int Int(const std::string& text) {
    return ConvertUtils::StringTo<int>(text);
}

// Gives an empty reference for an empty target as well as for a missing component, so callers need
// one check.
template <class T>
Ref<T> Find(const Ref<SceneObject>& target) {
    return target ? target->GetComponent<T>() : Ref<T>();
}

// Undo computes the way back instead of restoring a remembered value, so several bonuses on one
// field can end in any order. A factor of 1.5 takes 10 to 15, and undo divides 15 by 1.5. The
// factor must not be 0.
void Scale(float& field, float factor, bool undo) {
    field = undo ? field / factor : field * factor;
}
void Shift(int& field, int amount, bool undo) {
    field = undo ? field - amount : field + amount;
}
// For float fields whose bonus is a whole number, such as totalHealth.
void Shift(float& field, int amount, bool undo) {
    const float change = static_cast<float>(amount);
    field = undo ? field - change : field + change;
}

// Refers to strings that the running routine owns, so a change function must not keep it beyond
// the call.
struct Args {
    const std::string& arg0;
    const std::string& arg1;
    const std::string& arg2;
};

/// Changes the target's `T` in the first step, and is over a frame later. `change(component, args, undo)`.
template <class T, auto change, bool undo>
Routine Instant(std::string arg0, std::string arg1, std::string arg2, Ref<SceneObject> target) {
    // The strings are parameters by value, which puts copies into the coroutine's frame;
    // references could dangle by the time the routine resumes.
    if (const Ref<T> component = Find<T>(target)) change(*component, Args{arg0, arg1, arg2}, undo);
    co_await NextFrame();
}

// DO and UNDO build both directions from the same change function, so a field added to it is
// applied and taken back alike.
template <class T, auto change>
constexpr ItemEffects::Factory DO = &Instant<T, change, false>;
template <class T, auto change>
constexpr ItemEffects::Factory UNDO = &Instant<T, change, true>;

/// Applies `Arg0` for `Arg1` seconds. The revert is the changed component's own delayed call, so that it comes on time
/// also when the item is hidden or destroyed meanwhile (as a stack merged into another is). `apply(component, value,
/// undo)`, with the value read once.
template <class T, class Value, auto apply>
Routine Timed(std::string arg0, std::string arg1, std::string /*arg2*/, Ref<SceneObject> target) {
    const Ref<T> component = Find<T>(target);
    if (!component) {
        co_await NextFrame();
        co_return;
    }
    // A malformed value stops the routine here, before anything has changed.
    const Value value = ConvertUtils::StringTo<Value>(arg0);
    apply(*component, value, false);
    const float duration = Float(arg1);
    // The call captures copies and nothing from this routine's frame, which may be gone when it
    // fires. DefensiveBoost with 5 and 10 adds 5 to baseDefence and subtracts the same 5 ten
    // seconds later.
    const RoutineHandle revert =
        component->CallAfter(duration, {component, [component, value] { apply(*component, value, true); }});
    // Keeps the routine going as long as the change, so its handle can be waited on for the whole
    // effect.
    co_await revert;
    co_await NextFrame();
}

// The changes, each by its own fields.

/// Through the setters, which pass the speeds on to the animator and the agent.
void ScaleMoveSpeeds(AbstractCharacterController& controller, float factor, bool undo) {
    // Read, scaled and written back through a local, since the setter has to see the new value.
    float normalSpeed = controller.GetNormalMoveSpeed();
    Scale(normalSpeed, factor, undo);
    controller.SetNormalMoveSpeed(normalSpeed);
    float combatSpeed = controller.GetCombatMoveSpeed();
    Scale(combatSpeed, factor, undo);
    controller.SetCombatMoveSpeed(combatSpeed);
}

void ArmorChange(CharacterComponent& character, const Args& args, bool undo) {
    const Ref<AbstractCharacterController> controller = character.GetComponent<AbstractCharacterController>();
    // Checked before the first change, so a character without a controller gets none of the three
    // parts, and undo likewise skips all of them.
    if (!controller) return;
    // A toughness factor, a factor for both move speeds and a whole number of defence. With 1.2,
    // 0.9 and 3, a toughness of 10 becomes 12, the speeds fall to nine tenths and the defence
    // rises by 3.
    Scale(character.toughness, Float(args.arg0), undo);
    ScaleMoveSpeeds(*controller, Float(args.arg1), undo);
    Shift(character.baseDefence, Int(args.arg2), undo);
}

void BaseDefenceChange(CharacterComponent& character, const Args& args, bool undo) {
    Shift(character.baseDefence, Int(args.arg0), undo);
}

// Three separate factors, for buying, selling and repair. The component is the Trader, so a target
// that is not one stays as it is.
void BargainChange(Trader& trader, const Args& args, bool undo) {
    Scale(trader.buyTag, Float(args.arg0), undo);
    Scale(trader.sellTag, Float(args.arg1), undo);
    Scale(trader.repairTag, Float(args.arg2), undo);
}

// Mixes the two kinds: the first argument is a whole number that is added, the second a factor.
void CriticalChange(CharacterComponent& character, const Args& args, bool undo) {
    Shift(character.attackerCriticalRangeSubtract, Int(args.arg0), undo);
    Scale(character.attackerCriticalFactorMultiplier, Float(args.arg1), undo);
}

void DamageChange(CharacterComponent& character, const Args& args, bool undo) {
    Scale(character.attackPowerModifier, Float(args.arg0), undo);
}

// The factor works on the rate of recovery: 0.5 halves it and 2 doubles it.
void KiRegenChange(Healthable& healthable, const Args& args, bool undo) {
    Scale(healthable.regenKi, Float(args.arg0), undo);
}

// Moves the maximum and leaves the current ki alone, so the bonus brings room to fill, not ki.
void TotalKiChange(Healthable& healthable, const Args& args, bool undo) {
    Shift(healthable.totalKi, Int(args.arg0), undo);
}

// Leaves the current health alone too. When the bonus ends, health may therefore stand above the
// total, which Heal allows for.
void TotalHealthChange(Healthable& healthable, const Args& args, bool undo) {
    Shift(healthable.totalHealth, Int(args.arg0), undo);
}

// Adds to baseAttack, whereas DamageChange multiplies attackPowerModifier.
void MartialChange(CharacterComponent& character, const Args& args, bool undo) {
    Shift(character.baseAttack, Int(args.arg0), undo);
}

void MoneyGainChange(PlayerComponent& player, const Args& args, bool undo) {
    Scale(player.moneyCollectGainMultiplier, Float(args.arg0), undo);
}

// Goes through the same setters as the armour's speed factor, so the two multiply and can be
// undone separately.
void MoveSpeedChange(AbstractCharacterController& controller, const Args& args, bool undo) {
    ScaleMoveSpeeds(controller, Float(args.arg0), undo);
}

void RangeChange(CharacterComponent& character, const Args& args, bool undo) {
    Scale(character.attackRange, Float(args.arg0), undo);
}

void ReflexChange(CharacterComponent& character, const Args& args, bool undo) {
    Scale(character.defencePower, Float(args.arg0), undo);
}

void HealthRegenChange(Healthable& healthable, const Args& args, bool undo) {
    Scale(healthable.regenHealth, Float(args.arg0), undo);
}

void RegenChange(Healthable& healthable, const Args& args, bool undo) {
    Scale(healthable.regenHealth, Float(args.arg0), undo);
    Scale(healthable.regenKi, Float(args.arg1), undo);
}

// Concerns the speed of attacks; the speed of movement is left to MoveSpeedChange.
void AttackSpeedChange(AbstractCharacterController& controller, const Args& args, bool undo) {
    Scale(controller.attackSpeed, Float(args.arg0), undo);
}

// The outer arguments are factors for the far and close ranges, the middle one a whole number
// added to the angle that is subtracted.
void StealthChange(CharacterComponent& character, const Args& args, bool undo) {
    Scale(character.stealthFarRangeModifier, Float(args.arg0), undo);
    Shift(character.stealthCloseDetectAngleSubtract, Int(args.arg1), undo);
    Scale(character.stealthCloseRangeModifier, Float(args.arg2), undo);
}

void ToughnessChange(CharacterComponent& character, const Args& args, bool undo) {
    // Read without the shared converter, so an empty argument is malformed here.
    Scale(character.toughness, ConvertUtils::ToFloat(args.arg0), undo);
}

void XpGainChange(PlayerComponent& player, const Args& args, bool undo) {
    Scale(player.xpGainMultiplier, Float(args.arg0), undo);
}

// Stands in for a change where an id has to be known but nothing is altered, as with Jump.
void NoChange(Component& /*any*/, const Args& /*args*/, bool /*undo*/) {}

void Heal(Healthable& healthable, const Args& args, bool /*undo*/) {
    // With health above the total the minimum below would be negative and take health away. At 90
    // of 100, an argument of 25 heals 10.
    if (healthable.health < healthable.totalHealth) {
        healthable.AddHealth(std::min(healthable.totalHealth - healthable.health, static_cast<float>(Int(args.arg0))));
    }
}

void Focus(Healthable& healthable, const Args& args, bool /*undo*/) {
    // Capped by the gap to the total: at 95 of 100, an argument of 20 adds 5.
    healthable.AddKi(std::min(healthable.totalKi - healthable.ki, static_cast<float>(Int(args.arg0))));
}

void Mon(CharacterComponent& character, const Args& args, bool /*undo*/) {
    character.AddMon(Int(args.arg0));
    // Other characters get their coins silently, and so does the player while there is no
    // NotifyManager.
    if (character.isPlayer && NotifyManager::instance)
        NotifyManager::instance->ShowCenterNotification(fmt::format("You earned {} coins!", args.arg0));
}

/// Chance in percent, then a threshold of durability below which the weapon may break.
void BreakWeapon(CharacterComponent& character, const Args& args, bool /*undo*/) {
    const Ref<WeaponBase> weapon = character.GetCurrentMeleeWeapon();
    // A weapon whose item has no attrition record cannot break.
    if (!weapon || !weapon->item->attritionData) return;
    const AttritionData& attrition = *weapon->item->attritionData;
    // The threshold is in points of durability, not a share of the full value. With arguments 30
    // and 20, a weapon at 20 or more is spared, and one at 19 breaks on a roll of up to 30 in 100.
    if (attrition.GetCurrentDurability() >= static_cast<float>(Int(args.arg1))) return;
    if (100.0f * Random::Value() <= static_cast<float>(Int(args.arg0))) {
        Log::Info("BreakWeapon");
        // Asks for wear as large as the full durability, so that whatever is left is used up.
        weapon->DealDurabilityDamage(RoundToInt(attrition.durability));
    }
}

/// Chance in percent, then the wear.
void DamageWeapon(CharacterComponent& character, const Args& args, bool /*undo*/) {
    // Unlike BreakWeapon it has no threshold: the roll is made at any durability, and the wear is
    // the second argument.
    const Ref<WeaponBase> weapon = character.GetCurrentMeleeWeapon();
    if (!weapon) return;
    if (100.0f * Random::Value() <= static_cast<float>(Int(args.arg0))) {
        Log::Info("DamageWeapon");
        weapon->DealDurabilityDamage(Int(args.arg1));
    }
}

/// Makes a stack of the item `Arg0`, `Arg1` strong, and gives it to the owner, or lays it at his feet.
Routine QuantityDo(std::string arg0, std::string arg1, std::string /*arg2*/, Ref<SceneObject> target) {
    const Ref<ItemsManager> itemsManager = ItemsManager::instance;
    // An empty item stands for a missing manager, a missing target or an id that yielded nothing,
    // and the rest is then skipped.
    const Ref<Item> item = itemsManager && target ? itemsManager->InstantiateItem(arg0) : Ref<Item>();
    if (item) {
        // Set before the item is offered to the backpack, so that CanPack judges the stack at its
        // final size.
        item->itemData->quantity = Int(arg1);
        // The pickup is laid in the world first and collected from there. If there is no backpack
        // or no room, nothing more is needed, for it already lies near the target.
        const Ref<DumbCollectableItemComponent> pickup =
            itemsManager->SpawnDumbCollectableObjectNear(item, target->GetTransform().Position());
        const Ref<Backpack> backpack = target->GetComponent<Backpack>();
        if (backpack && backpack->CanPack(item)) {
            pickup->Collect(target);
        } else {
            Log::Info("[ItemEffects](Quantity)Cannot pack the generated item, the item is dropped.");
        }
    }
    co_await NextFrame();
}

// Alters nothing and ends after a frame; it gives the id Slow an entry in the table.
Routine SlowDo(std::string /*arg0*/, std::string /*arg1*/, std::string /*arg2*/, Ref<SceneObject> /*target*/) {
    co_await NextFrame();
}

/// `Arg0` (int) per tick and `Arg1` (int) ticks, a second apart, the first at once. It ends with a death: the ticks
/// left would lift the health of the fallen over zero while the defeat window stands.
Routine HealingDo(std::string arg0, std::string arg1, std::string /*arg2*/, Ref<SceneObject> target) {
    const Ref<Healthable> healthable = Find<Healthable>(target);
    // Both arguments are converted before the first tick, so a malformed one stops the effect
    // before it has healed anything.
    const int amount = Int(arg0);
    const int ticks = Int(arg1);
    if (healthable) {
        // Death is tested again before each tick, as the target may fall during the wait. With 5
        // and 3, a survivor is handed 5 health at 0, 1 and 2 seconds, and the routine ends after
        // the third wait.
        for (int tick = 0; tick < ticks && !healthable->IsDead(); ++tick) {
            // Hands over the full amount without comparing it to the total, as Heal does.
            healthable->AddHealth(static_cast<float>(amount));
            co_await Seconds(1);
        }
    }
    co_await NextFrame();
}

/// The same for Ki, but it stops at the tick that fills it up.
Routine FocusBoostDo(std::string arg0, std::string arg1, std::string /*arg2*/, Ref<SceneObject> target) {
    const Ref<Healthable> healthable = Find<Healthable>(target);
    const int amount = Int(arg0);
    const int ticks = Int(arg1);
    if (healthable) {
        for (int tick = 0; tick < ticks; ++tick) {
            // A tick that finds the ki full adds nothing but still counts and waits, so ki spent
            // meanwhile can be refilled by a later tick.
            if (healthable->ki < healthable->totalKi) {
                const float gap = healthable->totalKi - healthable->ki;
                // With 3 missing and 5 per tick, 3 are added and the remaining ticks are dropped.
                // A gap equal to the amount takes the ordinary path, and the ticks go on.
                if (gap < static_cast<float>(amount)) {
                    healthable->AddKi(gap);
                    break;
                }
                healthable->AddKi(static_cast<float>(amount));
            }
            co_await Seconds(1);
        }
    }
    co_await NextFrame();
}

/// Changes nothing, and lasts `Arg1` seconds.
Routine JumpBoostDo(std::string /*arg0*/, std::string arg1, std::string /*arg2*/, Ref<SceneObject> target) {
    // Without a character on the target there is nothing to wait for, and the routine ends after a
    // frame.
    if (Find<CharacterComponent>(target)) co_await Seconds(Float(arg1));
    co_await NextFrame();
}

// These adapters fix the field at compile time through a member pointer, which gives Timed a
// function of the shape it calls without one written out for each field.
template <auto field>
void ScaleField(CharacterComponent& character, float factor, bool undo) {
    Scale(character.*field, factor, undo);
}
template <auto field>
void ShiftCharacterField(CharacterComponent& character, int amount, bool undo) {
    Shift(character.*field, amount, undo);
}
template <auto field>
void ShiftHealthableField(Healthable& healthable, int amount, bool undo) {
    Shift(healthable.*field, amount, undo);
}
// Written out for the single controller field that a timed effect scales.
void ScaleAttackSpeed(AbstractCharacterController& controller, float factor, bool undo) {
    Scale(controller.attackSpeed, factor, undo);
}

}  // namespace

// Built on the first call and constant from then on, so both tables are complete before anyone can
// look into them.
const ItemEffects& ItemEffects::Registry() {
    static const ItemEffects registry;
    return registry;
}

// TryAdd keeps the first entry for an id, so a second registration would be ignored. An effect
// without an undo routine is absent from the undo table, and starting its undo then does nothing.
void ItemEffects::RegisterEffect(std::string_view id, Factory FuncDo, Factory FuncUndo) {
    doFunc.TryAdd(id, FuncDo);
    if (FuncUndo) undoFunc.TryAdd(id, FuncUndo);
}

// A new effect needs an entry here, and the content check accepts an effect id in the catalogue
// once the do table holds it. For a lasting bonus, DO and UNDO must name the same component and
// change, or unequipping would not take back what equipping gave.
ItemEffects::ItemEffects() {
    using Character = CharacterComponent;
    using Controller = AbstractCharacterController;
    RegisterEffect("Armor", DO<Character, ArmorChange>, UNDO<Character, ArmorChange>);
    RegisterEffect("AddBaseDefence", DO<Character, BaseDefenceChange>, UNDO<Character, BaseDefenceChange>);
    RegisterEffect("Bargain", DO<Trader, BargainChange>, UNDO<Trader, BargainChange>);
    RegisterEffect("BreakWeapon", DO<Character, BreakWeapon>);
    RegisterEffect("Critical", DO<Character, CriticalChange>, UNDO<Character, CriticalChange>);
    RegisterEffect("Damage", DO<Character, DamageChange>, UNDO<Character, DamageChange>);
    // Registered without an undo, since Timed reverts the change by itself; an undo routine would
    // take it back twice.
    RegisterEffect("DamageBoost", &Timed<Character, float, ScaleField<&Character::attackPowerModifier>>);
    RegisterEffect("DamageWeapon", DO<Character, DamageWeapon>);
    // Shares its change with AddBaseDefence, so the two ids add up on the same field.
    RegisterEffect("Defensive", DO<Character, BaseDefenceChange>, UNDO<Character, BaseDefenceChange>);
    RegisterEffect("DefensiveBoost", &Timed<Character, int, ShiftCharacterField<&Character::baseDefence>>);
    // The id is bound to the ki recovery factor, so a value below 1 is what weakens recovery.
    RegisterEffect("Degen", DO<Healthable, KiRegenChange>, UNDO<Healthable, KiRegenChange>);
    RegisterEffect("Focus", DO<Healthable, Focus>);
    RegisterEffect("FocusBoost", &FocusBoostDo);
    RegisterEffect("Ki", DO<Healthable, TotalKiChange>, UNDO<Healthable, TotalKiChange>);
    RegisterEffect("KiBoost", &Timed<Healthable, int, ShiftHealthableField<&Healthable::totalKi>>);
    RegisterEffect("Heal", DO<Healthable, Heal>);
    RegisterEffect("Healing", &HealingDo);
    RegisterEffect("Jump", DO<Character, NoChange>, UNDO<Character, NoChange>);
    RegisterEffect("JumpBoost", &JumpBoostDo);
    RegisterEffect("Health", DO<Healthable, TotalHealthChange>, UNDO<Healthable, TotalHealthChange>);
    RegisterEffect("HealthBoost", &Timed<Healthable, int, ShiftHealthableField<&Healthable::totalHealth>>);
    RegisterEffect("Martial", DO<Character, MartialChange>, UNDO<Character, MartialChange>);
    RegisterEffect("MartialBoost", &Timed<Character, int, ShiftCharacterField<&Character::baseAttack>>);
    RegisterEffect("Mon", DO<Character, Mon>);
    RegisterEffect("MoneyGain", DO<PlayerComponent, MoneyGainChange>, UNDO<PlayerComponent, MoneyGainChange>);
    RegisterEffect("MoveSpeed", DO<Controller, MoveSpeedChange>, UNDO<Controller, MoveSpeedChange>);
    RegisterEffect("Quantity", &QuantityDo);
    RegisterEffect("Range", DO<Character, RangeChange>, UNDO<Character, RangeChange>);
    RegisterEffect("RangeBoost", &Timed<Character, float, ScaleField<&Character::attackRange>>);
    RegisterEffect("Reflex", DO<Character, ReflexChange>, UNDO<Character, ReflexChange>);
    RegisterEffect("ReflexBoost", &Timed<Character, float, ScaleField<&Character::defencePower>>);
    RegisterEffect("RegenHealth", DO<Healthable, HealthRegenChange>, UNDO<Healthable, HealthRegenChange>);
    RegisterEffect("RegenRegen", DO<Healthable, RegenChange>, UNDO<Healthable, RegenChange>);
    RegisterEffect("Slow", &SlowDo);
    // Speed here means attacks; movement has the id MoveSpeed.
    RegisterEffect("Speed", DO<Controller, AttackSpeedChange>, UNDO<Controller, AttackSpeedChange>);
    RegisterEffect("SpeedBoost", &Timed<Controller, float, ScaleAttackSpeed>);
    RegisterEffect("Stealth", DO<Character, StealthChange>, UNDO<Character, StealthChange>);
    RegisterEffect("Toughness", DO<Character, ToughnessChange>, UNDO<Character, ToughnessChange>);
    RegisterEffect("XpGain", DO<PlayerComponent, XpGainChange>, UNDO<PlayerComponent, XpGainChange>);
}

// The caller picks the direction by passing the do or the undo table. An empty handle means that
// nothing was started, be it for a missing record, an unknown id or a hidden item.
RoutineHandle ItemEffects::Start(const Table& table, Ref<EffectData> effect, Ref<SceneObject> target,
                                 Component& runner) {
    if (!effect) return {};
    // The id None has no entry, so an item marked with it ends at the check below.
    const Factory* factory = table.Find(std::string_view(effect->effectId));
    // A hidden item runs nothing.
    if (!factory || !runner.GetObject().IsActiveInHierarchy()) return {};
    // The routine belongs to the runner, which is the item, while its changes go to the target.
    return runner.StartRoutine((*factory)(effect->arg0, effect->arg1, effect->arg2, target));
}

#pragma once

#include "engine/core.h"
#include "game/characters/combat/attack_result.h"
#include "game/characters/ki_powers/ki_power_id.h"

class AbstractCharacterController;
class CharacterComponent;
class TweenAlphaComponent;

namespace KiPowers {

class KiPowerHitTrigger;

/// One of the hero's spells. Its template holds the data of every level; each invocation makes a copy that runs its
/// routine on the invoker and destroys itself at the end. Tables are indexed by level - 1, levels 1 to 5.
class KiPowerBase : public Component {
public:
    using IdEnum = KiPowerId;

    /// A power that must be owned first; an id of `None` is a placeholder.
    struct KiPowerDependence {
        static void Describe(Type<KiPowerDependence>& type);

        IdEnum id = IdEnum::None;
        int level = 0;
    };

    static void Describe(Type<KiPowerBase>& type);

    IdEnum Id() const { return id; }
    const std::string& Name() const { return name; }
    const std::string& Description() const { return description; }
    const std::vector<std::string>& LevelDescription() const { return levelDescription; }
    Ref<AbstractCharacterController> OwnerController() const { return ownerController; }
    const std::vector<KiPowerDependence>& KiPowersDependence() const { return kiPowersDependence; }
    bool IsSingleDependency() const { return isSingleDependency; }
    int GetPrice() const { return price; }
    int GetKiCost(int atLevel) const { return kiCost.at(atLevel - 1); }
    int GetUpgradePrice(int toLevel) const { return upgradePrice.at(toLevel - 1); }
    const std::string& GetActiveSpriteName() const { return activeSpriteName; }
    const std::string& GetInactiveSpriteName() const { return inactiveSpriteName; }
    float GetInvokationTime() const { return invokationTime; }
    int GetLevel() const { return level; }

    /// Keeps the hit trigger of that level, switched off, and destroys the others.
    void Setup(int powerLevel);
    /// Hangs the power on the owner's holder for powers, facing as the owner does.
    virtual void AttachOwner(Ref<SceneObject> newOwner);
    /// Starts `RoutineExecute` on the power's own object; nothing without an owner.
    void Execute();
    /// The damage of one hit at this level, whatever the result.
    virtual float GetDamage(AttackResult attackResult) const;
    void TurnOnHitTrigger() const;
    void TurnOffHitTrigger() const;
    /// A living enemy has entered the trigger of this level.
    virtual void OnHitTriggerEnter(Ref<CharacterComponent> otherCharacter) = 0;

protected:
    KiPowerBase() = default;

    static constexpr float KI_FX_FADE_OUT_DELAY = 3;  // seconds after the start
    static constexpr float BUFF_GRACE_TIME = 2;       // seconds between undoing a buff and the end

    virtual Routine RoutineExecute() = 0;
    /// Fades an effect in (forward) or out. A fade shows only its own renderer, so each renderer of an effect carries
    /// one: the field names the fade on the effect's object, and the fades at and below that object all play.
    static void PlayEffect(const Ref<TweenAlphaComponent>& effect, bool forward);
    /// Fades the effects out `KI_FX_FADE_OUT_DELAY` after it starts.
    Routine StopKiFxRoutine(std::vector<Ref<TweenAlphaComponent>> effects);
    /// A Ki-power hit of the owner on that character, through the combat's rules.
    void Strike(const Ref<CharacterComponent>& target, float stunDuration);
    /// Puts the running-effect icon on the HUD, when there is one.
    void ShowOnHud(float time) const;
    float DamageAtLevel() const { return damage.at(level - 1); }

    // Template data.
    IdEnum id = IdEnum::None;
    std::string name;
    std::string description;
    std::vector<std::string> levelDescription;  // unlike the tables, entry n tells of level n, from 0
    std::string activeSpriteName;               // the HUD slot's and the running-effect icon
    std::string inactiveSpriteName;
    int price = 0;  // power points, to obtain it at level 1
    std::vector<KiPowerDependence> kiPowersDependence;
    bool isSingleDependency = false;                  // one satisfied entry suffices
    std::vector<int> upgradePrice;                    // power points to reach level n
    std::vector<int> kiCost;                          // percent of the invoker's total Ki at level n
    std::vector<float> damage;                        // of one hit at level n
    std::vector<Ref<KiPowerHitTrigger>> hitTriggers;  // of level n; empty for powers that strike nothing
    float invokationTime = 0;                         // seconds the invoker stays in its invocation state

    // The instance's.
    int level = 1;
    Ref<SceneObject> owner;
    Ref<CharacterComponent> ownerCharacter;
    Ref<AbstractCharacterController> ownerController;
};

}  // namespace KiPowers

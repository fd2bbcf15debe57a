/*
 * Follows a blow from the moment it is decided to its effects on health, Ki, combo, stun,
 * equipment wear, camera and floating text. The defender first stores a result with
 * DefineAttackResult, and ApplyAttackHitEffects then carries it out and returns what the hit
 * finally became, since a guard, a parry or a special move can still change it. A margin rigged
 * beforehand takes chance out of the decision. Most tests call these two steps directly; those
 * about reach and dodging go through the swing of the weapon, and one lets a real arrow fly.
 */
#include "engine/render/camera_shaker.h"
#include "game/characters/combat/armor.h"
#include "game/characters/combat/long_range_projectile.h"
#include "game/characters/combat/projectiles_manager.h"
#include "game/characters/controllers/player_controller.h"
#include "game/characters/duel.h"
#include "game/characters/ki_powers/ki_power_base.h"
#include "game/characters/special_attacks/special_attack_base.h"
#include "game/core/time_scale_manager.h"
#include "game/items/equipment_manager.h"

namespace {

/// Blows between the hero and the bandit, both armed, the bandit's worth 30 and parried or blocked down to 7.5.
class HitApplicationTest : public DuelTest {
protected:
    void SetUp() override {
        // The base creates the fighters and their bodies, so it has to run before anything here
        // touches them.
        DuelTest::SetUp();
        // A sword's damage multiplies the attack power set below: 60 x 0.1 makes the hero's blow
        // 6, and 60 x 0.5 the bandit's 30.
        heroSword = MakeSword(0.1f, 1, WeaponData::ClassEnum::OneHandedSwift);
        banditSword = MakeSword(0.5f, 1, WeaponData::ClassEnum::OneHandedSwift);
        const Ref<SceneObject> hand = SceneObject::Create("Hand", bandit->GetObject());
        bandit->rightHand = bandit->leftHand = hand;
        hero->SetCurrentMeleeWeapon(heroSword);
        bandit->SetCurrentMeleeWeapon(banditSword);
        for (const Ref<CharacterComponent>& each : std::array<Ref<CharacterComponent>, 2>{hero, bandit}) {
            each->attackPower = 60;
            // A guard or parry divides the blow by this: 30 / 4 = 7.5, paid in Ki.
            each->defencePower = 4;
            // Without regeneration health changes by blows alone, so exact figures hold although
            // the tests let time pass.
            each->regenHealth = 0;
        }
        hero->SetLockTarget(bandit);
        bandit->SetLockTarget(hero);
        world.RunFor(0.5s);
    }

    /// The bandit's blow on the hero, its result decided as it starts with the given margin.
    AttackResult BanditStrikes(int margin = 0) {
        // The margin must be rigged before the defender decides, because the decision is stored at
        // that moment. A margin of 0 gives a plain blow, 150 a critical one.
        RigMargin(*bandit, *hero, margin);
        hero->DefineAttackResult(bandit, false, 0);
        return hits->ApplyAttackHitEffects(banditBody, heroBody, {}, 0, 0, {});
    }

    AttackResult HeroStrikes(int margin = 0) {
        RigMargin(*hero, *bandit, margin);
        bandit->DefineAttackResult(hero, false, 0);
        return hits->ApplyAttackHitEffects(heroBody, banditBody, {}, 0, 0, {});
    }

    Ref<WeaponBase> heroSword;
    Ref<WeaponBase> banditSword;
};

TEST_F(HitApplicationTest, APlainBlowTakesHealthThroughToughnessAndGivesTheAttackerKi) {
    hero->toughness = 2;
    bandit->ki = 50;
    EXPECT_EQ(BanditStrikes(), AttackResult::NORMAL);
    // Toughness divides the damage: 30 / 2 = 15.
    EXPECT_FLOAT_EQ(hero->health, 85);
    EXPECT_FLOAT_EQ(hero->ki, 100);
    EXPECT_FLOAT_EQ(bandit->ki, 55) << "5 per cent of its total Ki";
    EXPECT_EQ(bandit->comboHitsCounter, 1);
}

TEST_F(HitApplicationTest, TheBlowsOfACombo) {
    EXPECT_EQ(BanditStrikes(), AttackResult::NORMAL);
    // The pause is short enough for the next blow to continue the combo.
    world.RunFor(0.4s);
    EXPECT_EQ(BanditStrikes(), AttackResult::NORMAL);
    EXPECT_EQ(bandit->comboHitsCounter, 2);
    world.RunFor(0.4s);
    EXPECT_EQ(BanditStrikes(), AttackResult::NORMAL);
    EXPECT_EQ(bandit->comboHitsCounter, 3);
    // Three full blows of 30; the combo counter does not change the damage.
    EXPECT_FLOAT_EQ(hero->health, 10);

    // A parry is set up from both sides: the attacker is in a state that can be parried, and the
    // defender has readied a parry against him.
    bandit->ChangeAttackState(CharacterComponent::AttackState::CAN_RECEIVE_PARRY);
    hero->SetParryTo(bandit, false);
    EXPECT_EQ(BanditStrikes(), AttackResult::PARRY);
    EXPECT_EQ(bandit->comboHitsCounter, 0) << "a parried blow ends it";
}

TEST_F(HitApplicationTest, AParryCostsTheDefenderKiAndLeavesTheAttackerOpenButNotStunned) {
    bandit->ki = 50;
    bandit->ChangeAttackState(CharacterComponent::AttackState::CAN_RECEIVE_PARRY);
    hero->SetParryTo(bandit, false);
    ASSERT_TRUE(hero->CanParry(bandit->GetObject()));
    EXPECT_EQ(BanditStrikes(), AttackResult::PARRY);
    EXPECT_FLOAT_EQ(hero->health, 100);
    // The parried blow costs 30 / 4 = 7.5 Ki and no health.
    EXPECT_FLOAT_EQ(hero->ki, 92.5f);
    EXPECT_TRUE(bandit->IsOverParryNegativeEffect());
    EXPECT_FALSE(banditBody->IsStunned());
    EXPECT_FLOAT_EQ(bandit->ki, 55) << "parried, it still regains Ki";
}

TEST_F(HitApplicationTest, APerfectParryStunsTheAttackerForFourSeconds) {
    hero->toughness = 2;
    bandit->ChangeAttackState(CharacterComponent::AttackState::CAN_RECEIVE_PERFECT_PARRY);
    hero->SetParryTo(bandit, true);
    EXPECT_EQ(BanditStrikes(), AttackResult::PERFECT_PARRY);
    EXPECT_FLOAT_EQ(hero->health, 100);
    // Toughness halves the Ki cost just as it halves damage: 7.5 / 2 = 3.75.
    EXPECT_FLOAT_EQ(hero->ki, 100 - 7.5f / 2);
    EXPECT_TRUE(banditBody->IsStunned());
    // The two checks bracket the duration: still stunned at 3.8 s, free again by 4.4 s.
    world.RunFor(3.8s);
    EXPECT_TRUE(banditBody->IsStunned());
    EXPECT_TRUE(world.RunUntil([&] { return !banditBody->IsStunned(); }, 0.6s));
}

TEST_F(HitApplicationTest, AParryThatKiCannotPayForIsNotReadied) {
    // Just under the 7.5 that the parry would cost, so SetParryTo readies nothing and the blow
    // lands with its full 30.
    hero->ki = 7;
    bandit->ChangeAttackState(CharacterComponent::AttackState::CAN_RECEIVE_PARRY);
    hero->SetParryTo(bandit, false);
    EXPECT_FALSE(hero->CanParry(bandit->GetObject()));
    EXPECT_EQ(BanditStrikes(), AttackResult::NORMAL);
    EXPECT_FLOAT_EQ(hero->health, 70);
}

TEST_F(HitApplicationTest, ABlockDrainsKiUntilItFailsAndTheBlowComesThroughWhole) {
    hero->ki = 20;
    heroBody->SetDefense(true);
    ASSERT_TRUE(heroBody->IsDefending());
    // Each block takes 7.5: 20, 12.5, 5. Blocked blows cost no health and leave the attacker's
    // combo at 0.
    EXPECT_EQ(BanditStrikes(), AttackResult::BLOCK);
    EXPECT_FLOAT_EQ(hero->ki, 12.5f);
    world.RunFor(0.3s);
    EXPECT_EQ(BanditStrikes(), AttackResult::BLOCK);
    EXPECT_FLOAT_EQ(hero->ki, 5);
    EXPECT_FLOAT_EQ(hero->health, 100);
    EXPECT_EQ(bandit->comboHitsCounter, 0);
    world.RunFor(0.3s);

    EXPECT_EQ(BanditStrikes(), AttackResult::NORMAL) << "7.5 is more than the Ki left";
    // When the guard fails, the 5 Ki left do not soften the blow: the whole 30 comes off and the
    // Ki drops to 0 as well.
    EXPECT_FLOAT_EQ(hero->health, 70);
    EXPECT_FLOAT_EQ(hero->ki, 0);
    // The fall of the guard is checked after half a second and not in the frame of the blow.
    world.RunFor(0.5s);
    EXPECT_FALSE(heroBody->IsDefending());
    // The two blocks were not counted, so this is the first hit of the combo.
    EXPECT_EQ(bandit->comboHitsCounter, 1);
}

TEST_F(HitApplicationTest, AnArrowIsBlockedOnlyByWhoeverCanBlockArrows) {
    heroSword->item->weaponData->defense = 1;
    heroBody->SetDefense(true);
    ASSERT_TRUE(heroBody->IsDefending());
    // The last two arguments describe an arrow and its damage. The same 10 is handed to
    // ApplyAttackHitEffects, where 0 stands for a blow with the weapon in hand.
    hero->DefineAttackResult(bandit, true, 10);
    EXPECT_EQ(hits->ApplyAttackHitEffects(banditBody, heroBody, {}, 0, 10, {}), AttackResult::DEFENCELESS);
    // The raised guard does not help while canBlockProjectile is off: 100 - 4 x 10.
    EXPECT_FLOAT_EQ(hero->health, 60) << "four times the arrow's damage";

    hero->canBlockProjectile = true;
    hero->canAvoidDefenselessProjectile = true;
    heroBody->SetDefense(true);
    hero->DefineAttackResult(bandit, true, 10);
    EXPECT_EQ(hits->ApplyAttackHitEffects(banditBody, heroBody, {}, 0, 10, {}), AttackResult::BLOCK);
    EXPECT_FLOAT_EQ(hero->health, 60);
    // Once blocked, the arrow is divided like a blow: 10 / 4 = 2.5 Ki, with no health lost.
    EXPECT_FLOAT_EQ(hero->ki, 97.5f);

    // An arrow is never parried as it comes, but a parry decided when it struck stands.
    heroBody->SetDefense(false);
    world.RunFor(0.5s);
    bandit->ChangeAttackState(CharacterComponent::AttackState::CAN_RECEIVE_PARRY);
    // This readied parry would stop a sword, but the arrow below passes it and stays NORMAL.
    hero->SetParryTo(bandit, false);
    RigMargin(*bandit, *hero, 0);
    hero->DefineAttackResult(bandit, true, 10);
    EXPECT_EQ(hits->ApplyAttackHitEffects(banditBody, heroBody, {}, 0, 10, {}), AttackResult::NORMAL);
    // Now the parry is settled inside DefineAttackResult itself, so it is already the stored
    // result when the arrow is applied.
    hero->parryAllAttacksOnCinematic = true;
    hero->DefineAttackResult(bandit, true, 10);
    EXPECT_EQ(hits->ApplyAttackHitEffects(banditBody, heroBody, {}, 0, 10, {}), AttackResult::PARRY);
}

TEST_F(HitApplicationTest, AnArrowInFlightStrikesTheHeroOnceAndAWardedOneFalls) {
    // An arrow that strikes is attached to the waist. With the hero's own object in that place,
    // the parent of the arrow tells whether it stuck.
    hero->waist = hero->GetObject();
    const auto shoot = [&] {
        const Ref<SceneObject> arrow = ProjectilesManager::instance->InstantiateProjectile("Arrow");
        const Ref<LongRangeProjectile> projectile = arrow->GetComponent<LongRangeProjectile>();
        // It starts 3 in front of the hero at height 1 and flies straight at him. It counts as
        // spent once it can no longer hit, whether it stuck or was warded off.
        projectile->LaunchMe(bandit, {0, 1, 3}, {0, 0, -1}, 30, 10, 10);
        EXPECT_TRUE(world.RunUntil([&] { return !projectile->ableToHit; }, 2s));
        return arrow;
    };
    EXPECT_EQ(shoot()->Parent(), &hero->GetObject());
    EXPECT_FLOAT_EQ(hero->health, 60) << "four times the arrow's 10 on the defenceless";

    world.RunFor(1s);
    hero->canBlockProjectile = true;
    hero->canAvoidDefenselessProjectile = true;
    heroBody->SetDefense(true);
    EXPECT_NE(shoot()->Parent(), &hero->GetObject());
    EXPECT_FLOAT_EQ(hero->health, 60);
    // The warded arrow costs 10 / 4 = 2.5 Ki.
    EXPECT_FLOAT_EQ(hero->ki, 97.5f);
}

TEST_F(HitApplicationTest, TheHerosBlowKeepsTheDamageFixedAsItStarted) {
    // Keeps the bandit aware although its back is turned; the tests below show an unaware one
    // being stealth killed.
    bandit->isAlwaysAwareOfPlayer = true;
    bandit->GetTransform().SetRotation(Euler(0, 0, 0));  // its back to the hero
    bandit->DefineAttackResult(hero, false, 0);
    ASSERT_EQ(bandit->GetPreDefinedAttackedResult(hero), AttackResult::REAR);
    // The bandit faces the hero again before the hit is applied. The result stays REAR because it
    // was stored while the back was turned.
    bandit->GetTransform().SetRotation(Euler(0, 180, 0));
    EXPECT_EQ(hits->ApplyAttackHitEffects(heroBody, banditBody, {}, 0, 0, {}), AttackResult::REAR);
    // The hero's plain 6 times 5 is 30.
    EXPECT_FLOAT_EQ(bandit->health, 70) << "five times 6";

    // The same stored figure, whatever the hit turns into.
    bandit->isOnAutomaticBlockMode = true;
    bandit->ki = 100;
    EXPECT_EQ(hits->ApplyAttackHitEffects(heroBody, banditBody, {}, 0, 0, {}), AttackResult::BLOCK);
    // Nothing was decided anew, so the block pays the stored 30 in full. It is not cut to a
    // quarter, as the bandit's blocked blows are.
    EXPECT_FLOAT_EQ(bandit->ki, 70);
}

TEST_F(HitApplicationTest, AnUnawareUnarmedBanditIsStealthKilled) {
    // All that could turn the blow into something else is taken away first: weapon, lock, facing
    // and the memory of the hero.
    bandit->SetCurrentMeleeWeapon({});
    bandit->canAvoidDefenselessMelee = false;
    bandit->SetLockTarget({});
    bandit->GetTransform().SetRotation(Euler(0, 0, 0));
    bandit->ClearPlayerAwareness();
    ASSERT_FALSE(bandit->IsAwareOfAnEnemy());
    bandit->DefineAttackResult(hero, false, 0);
    EXPECT_EQ(hits->ApplyAttackHitEffects(heroBody, banditBody, {}, 0, 0, {}), AttackResult::STEALTH_KILL);
    EXPECT_TRUE(bandit->IsDead());
    // The STEALTH_KILL is still stored, but a dead target is turned away before it is looked at.
    EXPECT_EQ(hits->ApplyAttackHitEffects(heroBody, banditBody, {}, 0, 0, {}), AttackResult::NONE)
        << "the dead take no more blows";
}

TEST_F(HitApplicationTest, AToughBanditOutlivesAStealthKill) {
    bandit->SetCurrentMeleeWeapon({});
    bandit->canAvoidDefenselessMelee = false;
    bandit->toughness = 2;
    bandit->SetLockTarget({});
    bandit->GetTransform().SetRotation(Euler(0, 0, 0));
    bandit->ClearPlayerAwareness();
    bandit->DefineAttackResult(hero, false, 0);
    EXPECT_EQ(hits->ApplyAttackHitEffects(heroBody, banditBody, {}, 0, 0, {}), AttackResult::STEALTH_KILL);
    // The blow is worth 101, one more than full health, because a character at exactly 0 is still
    // alive. Halved by toughness it takes 50.5 and leaves 49.5.
    EXPECT_FLOAT_EQ(bandit->health, 100 - 101.0f / 2) << "even this blow is divided by toughness";
}

TEST_F(HitApplicationTest, InStrikeDownModeAnyBlowButTheHerosFinishesTheWeakened) {
    bandit->isOnStrikeDownMode = true;
    bandit->strikeDownModeKiThreshold = 30;
    // The threshold is held against the target's health: 29 is below 30 and finished, while 30
    // itself is not.
    hero->health = 29;
    EXPECT_EQ(hits->DefineCombatDamage(bandit, hero, AttackResult::NORMAL, 10), UNLIMITED) << "an arrow";
    // With a damage of 0 the blow counts as one by hand, so the bandit has to be unarmed for this
    // case.
    bandit->SetCurrentMeleeWeapon({});
    EXPECT_EQ(hits->DefineCombatDamage(bandit, hero, AttackResult::NORMAL, 0), UNLIMITED) << "an empty hand";
    hero->health = 30;
    EXPECT_FLOAT_EQ(hits->DefineCombatDamage(bandit, hero, AttackResult::NORMAL, 10), 10);

    // The hero's own blow keeps what was decided as it started.
    hero->isOnStrikeDownMode = true;
    hero->strikeDownModeKiThreshold = 30;
    bandit->health = 29;
    // No DefineAttackResult ran in this test, so the figure kept for the hero's blow is 0, and the
    // mode does not raise it. His arrow in the next line is not bound to a stored figure and does
    // finish the target.
    EXPECT_FLOAT_EQ(hits->DefineCombatDamage(hero, bandit, AttackResult::NORMAL, 0), 0);
    EXPECT_EQ(hits->DefineCombatDamage(hero, bandit, AttackResult::NORMAL, 10), UNLIMITED);
}

TEST_F(HitApplicationTest, TheStunSkillStunsOnAPlainBlowOnly) {
    // The skill stays on for both blows, so the difference between them comes from the result
    // alone: blocked, then plain.
    bandit->skillStun = 101;
    hero->canAvoidDefenselessMelee = true;
    heroBody->SetDefense(true);
    EXPECT_EQ(BanditStrikes(), AttackResult::BLOCK);
    EXPECT_FALSE(heroBody->IsStunned());
    heroBody->SetDefense(false);
    world.RunFor(0.5s);
    EXPECT_EQ(BanditStrikes(), AttackResult::NORMAL);
    EXPECT_TRUE(heroBody->IsStunned());
}

TEST_F(HitApplicationTest, TheCameraShakesForBlowsThatMeetSteelOrFleshButNotInSlowMotion) {
    ASSERT_TRUE(CameraShaker::instance);
    // Waits for an earlier shake to die down and checks that it has, so a shake seen afterwards
    // belongs to this strike. The answer is read directly after the strike, with no frame in
    // between.
    const auto shakesAfter = [&](auto strike) {
        world.RunFor(2s);
        EXPECT_FALSE(CameraShaker::instance->IsShaking());
        strike();
        return CameraShaker::instance->IsShaking();
    };
    EXPECT_TRUE(shakesAfter([&] { EXPECT_EQ(BanditStrikes(), AttackResult::NORMAL); }));
    EXPECT_TRUE(shakesAfter([&] { EXPECT_EQ(BanditStrikes(150), AttackResult::CRITICAL); }));
    EXPECT_TRUE(shakesAfter([&] {
        heroBody->SetDefense(true);
        EXPECT_EQ(BanditStrikes(), AttackResult::BLOCK);
        // The guard has to come down again, since the arrow in the next case must find the hero
        // defenceless.
        heroBody->SetDefense(false);
    }));
    EXPECT_FALSE(shakesAfter([&] {
        hero->DefineAttackResult(bandit, true, 10);
        EXPECT_EQ(hits->ApplyAttackHitEffects(banditBody, heroBody, {}, 0, 10, {}), AttackResult::DEFENCELESS);
    }));
    EXPECT_FALSE(shakesAfter([&] {
        // The blow is the same plain one as in the first case, so the changed time scale alone
        // accounts for the still camera.
        TimeScaleManager::instance->StartAlternateTimeScale(5, 0.15f, true, false);
        EXPECT_EQ(BanditStrikes(), AttackResult::NORMAL);
    }));
}

TEST_F(HitApplicationTest, ABlowWithoutAStoredResultIsPlain) {
    // Nothing was decided beforehand, so the stored result is NONE. The hit is logged, treated as
    // NORMAL and still does the full 30.
    EXPECT_EQ(hits->ApplyAttackHitEffects(banditBody, heroBody, {}, 0, 0, {}), AttackResult::NORMAL);
    EXPECT_TRUE(log.Has("[CombatAnimationController] attackResult should not be NONE on ApplyAttackHitEffects"));
    EXPECT_FLOAT_EQ(hero->health, 70);
}

/// A piece of equipment of that kind, with a record of its wear when it has a durability.
Ref<Item> MakeWorn(ItemData::SlotTypeEnum kind, std::optional<float> durability) {
    const Ref<SceneObject> object = SceneObject::Create(std::string(EnumName(kind)));
    const Ref<ItemData> data = object->AddComponent<ItemData>();
    data->slotType = kind;
    const Ref<Item> item = object->AddComponent<Item>();
    // Without a durability the piece gets no attrition record at all, which is how one that never
    // wears is told apart.
    if (durability) {
        data->hasAttrition = true;
        item->attritionData = object->AddComponent<AttritionData>();
        item->attritionData->durability = 10;
        item->attritionData->SetCurrentDurability(*durability);
    }
    return item;
}

TEST_F(HitApplicationTest, ABlowWearsTheWornPiecesThatWearAndPassesOverThoseThatNeverDo) {
    using Slot = ItemData::SlotTypeEnum;
    const Ref<EquipmentManager> equipment = Make<EquipmentManager>();
    for (const Slot kind : {Slot::Helm, Slot::Shoulder, Slot::Armor}) {
        // Slots and their configuration are matched by index, so the items below are listed in the
        // same order as these kinds.
        equipment->slotsConfig.push_back({.holdTypes = {kind}});
    }
    const Ref<Item> helm = MakeWorn(Slot::Helm, {});
    const Ref<Item> shoulder = MakeWorn(Slot::Shoulder, 8);
    const Ref<Item> armour = MakeWorn(Slot::Armor, 5);
    equipment->slots = {helm, shoulder, armour};
    hero->equipment = equipment;

    EXPECT_EQ(BanditStrikes(), AttackResult::NORMAL);
    // A blow takes one point from each piece that keeps a record: 8 to 7 and 5 to 4.
    EXPECT_FLOAT_EQ(shoulder->attritionData->GetCurrentDurability(), 7);
    EXPECT_FLOAT_EQ(armour->attritionData->GetCurrentDurability(), 4);
    // The helm must not be given a record by the blow, nor be lost from its slot.
    EXPECT_FALSE(helm->attritionData);
    EXPECT_EQ(equipment->GetItemAt(0), helm);

    heroBody->SetDefense(true);
    EXPECT_EQ(BanditStrikes(), AttackResult::BLOCK);
    EXPECT_FLOAT_EQ(shoulder->attritionData->GetCurrentDurability(), 7) << "a held block wears only the blade";
}

}  // namespace

namespace {

TEST_F(HitApplicationTest, TheBanditsSwingLandsUnlessTheHeroDodgesThroughIt) {
    bandit->GetTransform().SetPosition({0, 0, 1.2f});
    world.RunFor(0.3s);
    // The range check belongs to MeleeWeapon, while the fixture holds the sword by its base type.
    MeleeWeapon& swing = *banditSword.As<MeleeWeapon>();
    RigMargin(*bandit, *hero, 0);
    hero->DefineAttackResult(bandit, false, 0);
    // The weapon itself looks for a target in reach and applies the stored result, so distance and
    // dodging count here, unlike in a direct ApplyAttackHitEffects.
    swing.CheckAttackRangeToCauseDamage({});
    EXPECT_FLOAT_EQ(hero->health, 70);
    world.RunFor(1s);

    static_cast<PlayerController&>(*heroBody).OnDodgeButtonDown();
    // Pressing the button is not enough: the dodge protects during its evasion time, so the second
    // swing waits for it.
    ASSERT_TRUE(world.RunUntil([&] { return heroBody->IsOnEvasionTime(); }, 1s));
    // The dodge has carried the hero away. Without bringing the bandit back into reach, the swing
    // would miss by distance and prove nothing about dodging.
    bandit->GetTransform().SetPosition(hero->GetTransform().Position() + Vec3{0, 0, 1.2f});
    swing.CheckAttackRangeToCauseDamage({});
    EXPECT_FLOAT_EQ(hero->health, 70);
}

}  // namespace

namespace {

TEST_F(HitApplicationTest, EachResultHasItsTextOverTheTarget) {
    using Type = FloatingTextType;
    struct Case {
        AttackResult result;
        float damage;
        std::string text;
        Type type;
        CombatSpriteType sprite;
    };
    // Numbers are rounded with halves going to the even neighbour: 12.5 shows 12 and 13.5 shows
    // 14. Parries and blocks show no number, criticals and stealth kills leave the word to a
    // sprite, and an UNLIMITED blow reads as a deathblow instead of a figure.
    for (const Case& each : std::vector<Case>{
             {AttackResult::NORMAL, 12.5f, "12", Type::DamegeText, CombatSpriteType::NONE},
             {AttackResult::NORMAL, 13.5f, "14", Type::DamegeText, CombatSpriteType::NONE},
             {AttackResult::NONE, 7.2f, "7", Type::DamegeText, CombatSpriteType::NONE},
             {AttackResult::REAR, 30, "Rear Attack!\n30", Type::DamegeText, CombatSpriteType::NONE},
             {AttackResult::PARRY, 7.5f, "Parry!", Type::Parry, CombatSpriteType::NONE},
             {AttackResult::PERFECT_PARRY, 7.5f, "Perfect Parry!", Type::Parry, CombatSpriteType::NONE},
             {AttackResult::BLOCK, 7.5f, "Block!", Type::DamegeText, CombatSpriteType::NONE},
             {AttackResult::DEFENCELESS, 40, "Defenseless!\n40", Type::DamegeText, CombatSpriteType::NONE},
             {AttackResult::CRITICAL, 45.6f, "46", Type::DamegeText, CombatSpriteType::Critical},
             {AttackResult::STEALTH_KILL, 101, "101", Type::DamegeText, CombatSpriteType::StealthKill},
             {AttackResult::NORMAL, UNLIMITED, "Deathblow!", Type::DamegeText, CombatSpriteType::NONE}}) {
        const CombatAnimationController::Feedback feedback =
            CombatAnimationController::FeedbackForAttack(each.result, *bandit, each.damage);
        EXPECT_EQ(feedback.text, each.text);
        EXPECT_EQ(feedback.type, each.type) << each.text;
        EXPECT_EQ(feedback.sprite, each.sprite) << each.text;
    }
    // This comes after the table because it changes the target: on a bandit left open by a parry,
    // a NORMAL hit reads as a counter attack.
    bandit->StartParryNegativeEffect();
    EXPECT_EQ(CombatAnimationController::FeedbackForAttack(AttackResult::NORMAL, *bandit, 6).text,
              "Counter Attack!\n6");

    // A single hit is no combo and gets no text.
    EXPECT_EQ(CombatAnimationController::ComboHitsText(1), "");
    EXPECT_EQ(CombatAnimationController::ComboHitsText(2), "2 hits");
    EXPECT_EQ(CombatAnimationController::ComboHitsText(3), "3 hits! Ultra combo!");
}

}  // namespace

namespace {

/// A power that does nothing of its own but hit for 20.
class Thunderclap : public KiPowers::KiPowerBase {
public:
    // The result is ignored, so the figure is 20 whether the target guards or not.
    float GetDamage(AttackResult /*attackResult*/) const override { return 20; }
    void OnHitTriggerEnter(Ref<CharacterComponent> /*otherCharacter*/) override {}

protected:
    // The lone co_return makes this a coroutine that ends at once; an empty body would return no
    // Routine.
    Routine RoutineExecute() override { co_return; }
};

TEST_F(HitApplicationTest, AKiPowerLandsThroughAnyGuardAndBreaksDefensiveMode) {
    // The type is local to this test, so it is registered before one is made.
    Service<TypeRegistry>().Add<Thunderclap>();
    const Ref<Thunderclap> power = Make<Thunderclap>();
    banditSword->item->attritionData = banditSword->GetObject().AddComponent<AttritionData>();
    banditSword->item->attritionData->durability = 100;
    banditSword->item->attritionData->SetCurrentDurability(100);
    bandit->TurnOnDefensiveMode(true);
    bandit->StartDefense();
    // The guard has to be up at this point, or the hit landing would say nothing about passing
    // through it.
    ASSERT_TRUE(banditBody->IsDefending());
    hero->comboHitsCounter = 0;

    EXPECT_EQ(hits->ApplyAttackHitEffects(heroBody, banditBody, power, 0, 0, {}), AttackResult::NORMAL);
    // 100 - 20: neither guard nor defence power lessens the power.
    EXPECT_FLOAT_EQ(bandit->health, 80);
    EXPECT_FALSE(bandit->defensiveModeOn);
    // The blade held in guard still wears by one point, although the guard stopped nothing.
    EXPECT_FLOAT_EQ(banditSword->item->attritionData->GetCurrentDurability(), 99);
    EXPECT_EQ(hero->comboHitsCounter, 0) << "a power counts no combo";
}

}  // namespace

namespace {

/// A move of one level, which can be neither blocked, parried nor dodged, doubles the blow and always stuns.
class Overhead : public SpecialAttack::SpecialAttackBase {
public:
    Overhead() {
        // The level must exist before its figures are written.
        levelData.resize(1);
        levelData[0].damageMultiplier = 2;
        levelData[0].stunChance = 1;
        levelData[0].stunDuration = 2;
    }
};

TEST_F(HitApplicationTest, ASpecialAttackThatCannotBeDefendedGoesThroughGuardParryAndDodge) {
    Service<TypeRegistry>().Add<Overhead>();
    const Ref<Overhead> move = Make<Overhead>();
    hero->ki = 100;
    heroBody->SetDefense(true);
    RigMargin(*bandit, *hero, 0);
    hero->DefineAttackResult(bandit, false, 0);
    EXPECT_EQ(hits->ApplyAttackHitEffects(banditBody, heroBody, {}, 0, 0, move), AttackResult::NORMAL);
    // 30 x 2 = 60 comes off the 100. The guard is passed over and not broken, so it costs no Ki.
    EXPECT_FLOAT_EQ(hero->health, 40) << "twice 30";
    EXPECT_FLOAT_EQ(hero->ki, 100);
    EXPECT_TRUE(heroBody->IsStunned());
    EXPECT_EQ(bandit->comboHitsCounter, 0) << "a move counts no combo";
    // Long enough to outlast the stun of 2 s, so the second half begins with a hero who can parry.
    world.RunFor(3s);

    hero->health = 100;
    bandit->ChangeAttackState(CharacterComponent::AttackState::CAN_RECEIVE_PERFECT_PARRY);
    hero->SetParryTo(bandit, true);
    // Proves that the perfect parry was really ready, so the NORMAL result below is the doing of
    // the move.
    ASSERT_TRUE(hero->CanPerfectParry(bandit->GetObject()));
    EXPECT_EQ(hits->ApplyAttackHitEffects(banditBody, heroBody, {}, 0, 0, move), AttackResult::NORMAL);
    // Against a plain blow this parry would have stunned the attacker.
    EXPECT_FALSE(banditBody->IsStunned());
    EXPECT_FLOAT_EQ(hero->health, 40);
}

TEST_F(HitApplicationTest, ASwingOfAMoveThatCannotBeDodgedLandsOnADodgingHero) {
    Service<TypeRegistry>().Add<Overhead>();
    static_cast<PlayerController&>(*heroBody).OnDodgeButtonDown();
    ASSERT_TRUE(world.RunUntil([&] { return heroBody->IsOnEvasionTime(); }, 1s));
    // As in the test of the plain swing, the bandit follows the dodge, so reach does not decide
    // the outcome.
    bandit->GetTransform().SetPosition(hero->GetTransform().Position() + Vec3{0, 0, 1.2f});
    RigMargin(*bandit, *hero, 0);
    hero->DefineAttackResult(bandit, false, 0);
    // Handing the move to the swing is what makes the difference: a plain swing at this moment
    // does no damage, this one takes 2 x 30.
    banditSword.As<MeleeWeapon>()->CheckAttackRangeToCauseDamage(Make<Overhead>());
    EXPECT_FLOAT_EQ(hero->health, 40);
}

}  // namespace

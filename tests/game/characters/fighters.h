#pragma once

#include "game/characters/combat/melee_weapon.h"
#include "game/characters/enemy_component.h"
#include "game/characters/player_component.h"
#include "game/core/tags.h"
#include "game/items/item.h"
#include "game/items/weapon_data.h"
#include "support/world_test.h"

/// A sword of the given figures, held by nobody.
inline Ref<WeaponBase> MakeSword(float damage, float defense, WeaponData::ClassEnum weaponClass, float range = 0) {
    const Ref<SceneObject> object = SceneObject::Create("Sword");
    const Ref<WeaponData> data = object->AddComponent<WeaponData>();
    data->damage = damage;
    data->defense = defense;
    data->weaponClass = weaponClass;
    data->range = range;
    object->AddComponent<Item>()->weaponData = data;
    return object->AddComponent<MeleeWeapon>();
}

/// The hero and whoever else a test needs, standing on nothing and without bodies to move: what the combat rules
/// decide, not how a figure plays it.
class FightersTest : public WorldTest {
protected:
    template <class T>
    static Ref<T> AddFighter(std::string name, Tags tag, Vec3 position, float totalHealth = 100) {
        const Ref<SceneObject> object = SceneObject::Create(std::move(name));
        object->tag = std::string(EnumName(tag));
        object->GetTransform().SetPosition(position);
        const Ref<T> fighter = object->AddComponent<T>();
        fighter->totalHealth = fighter->health = totalHealth;
        fighter->totalKi = fighter->ki = 100;
        return fighter;
    }

    /// An enemy that regards the hero as its foe, so that he can lock onto it.
    Ref<EnemyComponent> AddEnemy(std::string name, Vec3 position) {
        const Ref<EnemyComponent> enemy = AddFighter<EnemyComponent>(std::move(name), Tags::Enemy, position);
        enemy->SetHostile(hero, true);
        return enemy;
    }

    /// A sword of the given figures, held by nobody.
    static Ref<WeaponBase> AddSword(float damage, float defense, WeaponData::ClassEnum weaponClass, float range = 0) {
        return MakeSword(damage, defense, weaponClass, range);
    }

    static void Kill(CharacterComponent& victim) { victim.DealDamage(victim.health + 1, {}, false); }

    Ref<PlayerComponent> hero = AddFighter<PlayerComponent>("Hero", Tags::Player, {});
};

#pragma once

#include "game/characters/enemy_component.h"
#include "game/characters/player_component.h"
#include "game/core/tags.h"
#include "support/world_test.h"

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

    static void Kill(CharacterComponent& victim) { victim.DealDamage(victim.health + 1, {}, false); }

    Ref<PlayerComponent> hero = AddFighter<PlayerComponent>("Hero", Tags::Player, {});
};

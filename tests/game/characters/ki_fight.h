#pragma once

#include "game/characters/character_component.h"
#include "game/characters/combat/combat_animation_controller.h"
#include "game/characters/combat/weapon_base.h"
#include "game/characters/controllers/character_base_controller.h"
#include "game/characters/controllers/player_controller.h"
#include "game/characters/enemy_component.h"
#include "game/characters/player_component.h"
#include "game/items/item.h"
#include "game/items/items_manager.h"
#include "support/fighters_field.h"
#include "support/world_test.h"

/// The hero with a katana and bandits on a field, in a scene with the registries of Ki powers and special moves and
/// the combat rules: what it takes for powers and moves to run and strike as they do in a level.
class KiFightTest : public WorldTest {
protected:
    /// Each bandit is "name x z"; they face the hero, who stands at the origin facing +z.
    void Load(std::initializer_list<std::tuple<std::string_view, float, float>> bandits, std::string_view extra = {},
              std::string_view heroExtra = {}) {
        std::string objects = std::string(FIELD) + Hero(heroExtra);
        for (const auto& [name, x, z] : bandits) objects += Fighter(name, x, z);
        world.LoadObjects(objects + std::string(extra));
        world.RunFrames(2);
        hero = &ComponentAt<PlayerController>("Hero");
        player = &ComponentAt<PlayerComponent>("Hero");
    }

    /// The katana in his hand, in combat.
    void Arm() {
        const Ref<Item> katana = ItemsManager::instance->InstantiateItem("W_Katana");
        player->primaryWeapon = katana->GetComponent<WeaponBase>();
        hero->OnAtackButtonDown();
        ASSERT_TRUE(world.RunUntil([&] { return player->IsCurrentMeleeWeaponWielded(); }, 3s));
    }

    static EnemyComponent& Bandit(std::string_view name) { return ComponentAt<EnemyComponent>(name); }

    static constexpr std::string_view FIELD = R"(
        <Object name="Ground" layer="Ground" tag="Ground">
          <NavSurface walkableLayers="Ground"/><BoxCollider size="40 1 40" center="0 -0.5 0"/>
          <Model><Box size="40 1 40" at="0 -0.5 0" color="#7D8A5A"/></Model>
        </Object>
        <Object template="props/environment"/>
        <Object name="Eye" tag="MainCamera" position="-3 3.2 -3.2" rotation="35 40 0"><Camera/></Object>
        <Object name="Managers"><TimeScaleManager/><GameManager monTemplate="@pickups/mon"/></Object>
        <Object template="managers/items"/>
        <Object template="managers/combat_registries"/>)";

    /// With further components.
    static std::string Hero(std::string_view extra) {
        return HeroFigure(R"(totalHealth="100" health="100" totalKi="100" ki="100" waist="./Body/Hips/Waist"
                             rightHand="./Body/Hips/Chest/RightArm/RightForearm/RightHand")",
                          R"( specialAttacksAndKiPowersHolder="./Powers")",
                          fmt::format(R"({}
          <Object name="Powers"/>)",
                                      extra));
    }

    /// A bandit at x, z with further components.
    static std::string Fighter(std::string_view name, float x, float z, std::string_view extra = {}) {
        const std::string position = fmt::format("{} 0 {}", x, z);
        const std::string children = fmt::format(R"({}
          <Object name="Moves"/>)",
                                                 extra);
        return BanditFigure({.name = name,
                             .position = position,
                             .enemy = R"(totalHealth="100" health="100" totalKi="100" ki="100" addPlayerAsHostile="true"
                                         rightHand="./Body/Hips/Chest/RightArm/RightForearm/RightHand")",
                             .controller = R"( specialAttacksAndKiPowersHolder="./Moves")",
                             .children = children});
    }

    PlayerController* hero = nullptr;
    PlayerComponent* player = nullptr;
};

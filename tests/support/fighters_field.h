#pragma once

#include <string>
#include <string_view>

#include "engine/core.h"

/// Open flat ground that figures walk and path on.
inline constexpr std::string_view FLAT_GROUND = R"(
    <Object name="Ground" layer="Ground" tag="Ground">
      <NavSurface walkableLayers="Ground"/><BoxCollider size="40 1 40" center="0 -0.5 0"/>
    </Object>)";

/// A camera behind and above the origin, looking down the field as the game camera does.
inline constexpr std::string_view FIELD_EYE = R"(
    <Object name="Eye" tag="MainCamera" position="0 9 -12" rotation="35 0 0"><Camera/></Object>)";

/// The hero's figure with his body, his drive and his voice at the origin, facing +z. `player` holds the attributes
/// of his PlayerComponent, `controller` further attributes of his PlayerController, `children` further components
/// and child objects.
inline std::string HeroFigure(std::string_view player, std::string_view controller = {},
                              std::string_view children = {}) {
    return fmt::format(R"(
    <Object name="Hero" tag="Player" layer="Player" template="characters/figure_hero">
      <NavAgent radius="0.35"/>
      <CapsuleCollider radius="0.35" height="1.8" center="0 0.9 0"/>
      <PlayerComponent {}/>
      <PlayerController normalMoveSpeed="4" combatMoveSpeed="2" considerDistanceToCamera="false"{}/>
      <CharacterAudioController/>{}
    </Object>)",
                       player, controller, children);
}

/// What sets one bandit apart from another.
struct BanditParts {
    std::string_view name = "Bandit";
    std::string_view position = "0 0 4";
    /// The attributes of his EnemyComponent.
    std::string_view enemy = R"(totalHealth="100" health="100" totalKi="100" ki="100" addPlayerAsHostile="true")";
    /// Further attributes of his CharacterBaseController.
    std::string_view controller = {};
    /// Further components and child objects.
    std::string_view children = {};
};

/// A bandit's figure with his body, his drive and his voice, facing -z towards the hero.
inline std::string BanditFigure(const BanditParts& parts = {}) {
    return fmt::format(R"(
    <Object name="{}" tag="Enemy" layer="Character" position="{}" rotation="0 180 0"
            template="characters/figure_bandit">
      <NavAgent radius="0.35"/>
      <CapsuleCollider radius="0.35" height="1.8" center="0 0.9 0"/>
      <EnemyComponent {}/>
      <CharacterBaseController considerDistanceToCamera="false"{}/>
      <CharacterAudioController/>{}
    </Object>)",
                       parts.name, parts.position, parts.enemy, parts.controller, parts.children);
}

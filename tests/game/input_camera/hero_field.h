#pragma once

#include <string_view>

/// A level's ground seen from behind and above, as the game camera sees it at rest, with the managers that the hero
/// answers to.
inline constexpr std::string_view HERO_FIELD = R"(
    <Object name="Ground" layer="Ground" tag="Ground">
      <NavSurface walkableLayers="Ground"/><BoxCollider size="40 1 40" center="0 -0.5 0"/>
    </Object>
    <Object name="Managers"><TimeScaleManager/><GameManager/></Object>)";

/// The hero as the game puts him together, with his tap collider, his drive marker and his camera references.
inline constexpr std::string_view HERO = R"(
    <Object name="Hero" tag="Player" layer="Player" template="characters/figure_hero">
      <NavAgent radius="0.35"/>
      <CapsuleCollider radius="0.35" height="1.8" center="0 0.9 0"/>
      <PlayerComponent totalHealth="100" health="100" totalKi="100" ki="100" drivingParticle="./Drive"
                       waist="./Body/Hips/Waist" leftHand="./Body/Hips/Chest/LeftArm/LeftForearm/LeftHand"
                       rightHand="./Body/Hips/Chest/RightArm/RightForearm/RightHand"
                       normalCamPosReference="./CamNormal" normalCamLookAtReference="./LookAt"
                       combatGangCamReference="./CamGang" combatDuelCamReference="./CamDuel"
                       interactionCamPosReference="./CamTalk"/>
      <PlayerController normalMoveSpeed="4" combatMoveSpeed="2" considerDistanceToCamera="false"/>
      <CharacterAudioController/>
      <ItemsCollector/>
      <Object name="Tap" tag="Player" layer="ClickableInvisible"><SphereCollider radius="1" center="0 1 0"/></Object>
      <Object name="Drive" active="false"/>
      <Object name="CamNormal" position="0 3 -6"/>
      <Object name="CamGang" position="0 4 -7"/>
      <Object name="CamDuel" position="1 2.5 -3"/>
      <Object name="CamTalk" position="2 2 -4"/>
      <Object name="LookAt" position="0 1.5 0"/>
    </Object>)";

inline constexpr std::string_view BANDIT = R"(
    <Object name="Bandit" tag="Enemy" layer="Character" position="0 0 4" rotation="0 180 0"
            template="characters/figure_bandit">
      <NavAgent radius="0.35"/>
      <CapsuleCollider radius="0.35" height="1.8" center="0 0.9 0"/>
      <EnemyComponent totalHealth="100" health="100" totalKi="100" ki="100" addPlayerAsHostile="true"/>
      <CharacterBaseController considerDistanceToCamera="false"/>
      <CharacterAudioController/>
    </Object>)";

/// The camera of the level, put where its third-person reference puts it at rest.
inline constexpr std::string_view GAME_CAMERA = R"(
    <Object template="managers/game_camera" position="0 3 -6" rotation="20 0 0"/>)";

#pragma once

#include <string>
#include <string_view>

#include "support/fighters_field.h"

/// A level's ground seen from behind and above, as the game camera sees it at rest, with the managers that the hero
/// answers to.
inline const std::string HERO_FIELD = fmt::format("{}{}", FLAT_GROUND, R"(
    <Object name="Managers"><TimeScaleManager/><GameManager/></Object>)");

/// The hero as the game puts him together, with his tap collider, his drive marker and his camera references.
inline const std::string HERO =
    HeroFigure(R"(totalHealth="100" health="100" totalKi="100" ki="100" drivingParticle="./Drive"
                       waist="./Body/Hips/Waist" leftHand="./Body/Hips/Chest/LeftArm/LeftForearm/LeftHand"
                       rightHand="./Body/Hips/Chest/RightArm/RightForearm/RightHand"
                       normalCamPosReference="./CamNormal" normalCamLookAtReference="./LookAt"
                       combatGangCamReference="./CamGang" combatDuelCamReference="./CamDuel"
                       interactionCamPosReference="./CamTalk")",
               {}, R"(
      <ItemsCollector/>
      <Object name="Tap" tag="Player" layer="ClickableInvisible"><SphereCollider radius="1" center="0 1 0"/></Object>
      <Object name="Drive" active="false"/>
      <Object name="CamNormal" position="0 3 -6"/>
      <Object name="CamGang" position="0 4 -7"/>
      <Object name="CamDuel" position="1 2.5 -3"/>
      <Object name="CamTalk" position="2 2 -4"/>
      <Object name="LookAt" position="0 1.5 0"/>)");

inline const std::string BANDIT = BanditFigure();

/// The camera of the level, put where its third-person reference puts it at rest.
inline constexpr std::string_view GAME_CAMERA = R"(
    <Object template="managers/game_camera" position="0 3 -6" rotation="20 0 0"/>)";

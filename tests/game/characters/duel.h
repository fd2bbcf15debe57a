#pragma once

#include "game/characters/combat/combat_animation_controller.h"
#include "game/characters/combat/combat_service.h"
#include "game/characters/controllers/abstract_character_controller.h"
#include "game/characters/fighters.h"
#include "game/input_camera/hero_field.h"

/// The hero and a bandit with their bodies, face to face 4 m apart, under the rules of a hit as a scene sets them.
/// A sentry who never defends itself stands aside.
class DuelTest : public WorldTest {
protected:
    static constexpr std::string_view RULES = R"(
        <Object name="Rules"><CombatService/><CombatAnimationController/></Object>
        <Object name="Quiver">
          <ProjectilesManager projectilesHolder=".">
            <projectilesRegister><Projectile id="Arrow" templateObject="@items/projectile_arrow"/></projectilesRegister>
          </ProjectilesManager>
        </Object>)";

    /// A sentry who never defends himself.
    static std::string Sentry() {
        return BanditFigure({.name = "Sentry",
                             .position = "6 0 8",
                             .enemy = R"(totalHealth="100" health="100" canPerformDefensiveMoves="false")"});
    }

    void SetUp() override {
        // A kill drops coins.
        world.AddFile("templates/test/mon.xml", R"(<Object name="Mon" tag="Item"/>)");
        std::string field(HERO_FIELD);
        field.replace(field.find("<GameManager/>"), 14, R"(<GameManager monTemplate="@test/mon"/>)");
        world.LoadObjects(fmt::format("{}{}{}{}{}{}", field, HERO, BANDIT, RULES, Sentry(), GAME_CAMERA));
        rules = ComponentAt<CombatService>("Rules");
        hits = ComponentAt<CombatAnimationController>("Rules");
        hero = ComponentAt<PlayerComponent>("Hero");
        bandit = ComponentAt<EnemyComponent>("Bandit");
        heroBody = hero->characterController;
        banditBody = bandit->characterController;
        world.RunFrames(2);
        bandit->canAvoidDefenselessMelee = true;
    }

    /// Sets the attacker's bonus so that the margin of the next roll comes out as asked.
    static void RigMargin(CharacterComponent& attacker, CharacterComponent& defender, int margin,
                          std::uint64_t seed = 7) {
        Random::Seed(seed);
        RandomStream replay(seed);
        const int attackRoll = replay.Range(1, 101);
        const int defenceRoll = replay.Range(1, 101);
        defender.baseDefence = 0;
        attacker.baseAttack = margin - attackRoll + defenceRoll;
    }

    Ref<CombatService> rules;
    Ref<CombatAnimationController> hits;
    Ref<PlayerComponent> hero;
    Ref<EnemyComponent> bandit;
    Ref<AbstractCharacterController> heroBody;
    Ref<AbstractCharacterController> banditBody;
};

/*
 * Follows one sword stroke from drawing the katana to the end of its trail, checking that a
 * visible ribbon appears only with the stroke and is gone again after it. The weapon has to be in
 * hand and the hero back in his idle fighting pose before the stroke.
 */
#include "engine/render/renderer.h"
#include "game/characters/combat/melee_weapon.h"
#include "game/characters/controllers/player_controller.h"
#include "game/characters/player_component.h"
#include "game/input_camera/effects/kavrel_trail.h"
#include "game/input_camera/hero_field.h"
#include "game/items/item.h"
#include "game/items/items_manager.h"
#include "support/world_test.h"

namespace {

class BladeTrailSwingTest : public WorldTest {};

TEST_F(BladeTrailSwingTest, ASwingOfTheKatanaLeavesARibbonThatFadesAfterIt) {
    world.LoadObjects(fmt::format("{}{}{}{}", HERO_FIELD, HERO, BANDIT, R"(<Object template="managers/items"/>)"));
    world.RunFrames(2);
    PlayerController& hero = *PlayerController::instance;
    PlayerComponent& player = *PlayerComponent::instance;
    const Ref<Item> katana = ItemsManager::instance->InstantiateItem("W_Katana");
    ASSERT_TRUE(katana);
    player.primaryWeapon = katana->GetComponent<MeleeWeapon>();
    // With the sword not yet drawn, this press serves to draw it; the stroke itself is started
    // further down.
    hero.OnAtackButtonDown();
    ASSERT_TRUE(world.RunUntil([&] { return player.IsCurrentMeleeWeaponWielded() && hero.isIdleCombat(); }, 4s));
    world.RunFor(0.5s);

    // Inactive trails are included because they are switched off between strokes. An empty list
    // would let the last check pass without testing anything, hence the assertion.
    const std::vector<Ref<KavrelTrail>> trails = Scenes::FindAll<KavrelTrail>(Search::IncludeInactive);
    ASSERT_FALSE(trails.empty());
    // An active object is not enough: the trail must also be more than half opaque and have at
    // least four triangles, enough for a real strip.
    const auto shown = [&] {
        for (const Ref<KavrelTrail>& trail : trails) {
            if (trail->GetObject().IsActiveInHierarchy() && trail->startColor.a > 0.5f &&
                trail->GetComponent<MeshRenderer>()->mesh.TriangleCount() >= 4) {
                return true;
            }
        }
        return false;
    };
    EXPECT_FALSE(shown());
    hero.AttackAnimation(MeleeWeapon::AttackDirection::Right);
    EXPECT_TRUE(world.RunUntil(shown, 1.5s));
    EXPECT_TRUE(world.RunUntil(
        [&] {
            return std::ranges::none_of(
                trails, [](const Ref<KavrelTrail>& trail) { return trail->GetObject().IsActiveInHierarchy(); });
        },
        3s));
}

}  // namespace

#include <cmath>
#include <numbers>

#include <benchmark/benchmark.h>

#include "allocations.h"
#include "app/app.h"
#include "engine/engine.h"
#include "engine/scene/scene_director.h"
#include "game/characters/controllers/abstract_character_controller.h"
#include "game/characters/enemy_component.h"

namespace {

constexpr std::string_view FIELD = R"(
    <Object name="Ground" layer="Ground" tag="Ground">
      <NavSurface walkableLayers="Ground"/><BoxCollider size="90 1 90" center="0 -0.5 0"/>
    </Object>
    <Object name="Managers"><TimeScaleManager/><GameManager/></Object>
    <Object template="managers/items"/>
    <Object name="AI">
      <AIManager initialTactic="DEFAULT">
        <tacticsStack>
          <Tactic tacticName="DEFAULT" minTimeBetweenAllAttacks="1" maxTimeBetweenAllAttacks="3.5"
                  maxPerMeleeDistance="3" x1SingleAttack="0.7" x2SyncAttacks="0.25" x3SyncAttacks="0.05"/>
        </tacticsStack>
      </AIManager>
    </Object>
    <Object name="Hero" tag="Player" layer="Player" template="characters/figure_hero">
      <NavAgent radius="0.35"/>
      <CapsuleCollider radius="0.35" height="1.8" center="0 0.9 0"/>
      <PlayerComponent totalHealth="1000000" health="1000000" totalKi="100" ki="100" flankSpotsManager="./FlankRing"
                       waist="./Body/Hips/Waist" leftHand="./Body/Hips/Chest/LeftArm/LeftForearm/LeftHand"
                       rightHand="./Body/Hips/Chest/RightArm/RightForearm/RightHand"/>
      <PlayerController normalMoveSpeed="4" combatMoveSpeed="2" considerDistanceToCamera="false"/>
      <Object name="Tap" tag="Player" layer="ClickableInvisible"><SphereCollider radius="1" center="0 1 0"/></Object>
      <Object template="characters/flank_ring"/>
    </Object>)";

/// The gang of the content in rings around the hero, each facing him: swordsmen, spearmen and heavies.
std::string Gang(int count) {
    static constexpr const char* KINDS[] = {"swordsman", "spearman", "heavy"};
    std::string gang;
    int placed = 0;
    for (int ring = 0; placed < count; ++ring) {
        const float radius = 6 + 2.5f * static_cast<float>(ring);
        const int onRing = std::min(count - placed, static_cast<int>(2 * std::numbers::pi_v<float> * radius / 2));
        for (int i = 0; i < onRing; ++i, ++placed) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(onRing);
            const float x = radius * std::sin(angle);
            const float z = radius * std::cos(angle);
            gang += fmt::format(
                R"(<Object name="Enemy{}" template="characters/enemy_{}" position="{} 0 {}" rotation="0 {} 0"/>)",
                placed, KINDS[placed % 3], x, z, angle * 180 / std::numbers::pi_v<float> + 180);
        }
    }
    return gang;
}

/// The hero and N enemies that have seen him and fight him in turns, undrawn: their trees, the scheduler, the flank
/// ring, their bodies on the navigation mesh and their animation.
void FightFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range());
    Engine engine(KAVRELON_SOURCE_DIR "/content");
    InstallGame(engine);
    Random::Seed(1);
    engine.Get<Content>().Overlay("scenes/FightBench.xml", fmt::format("<Scene>{}{}</Scene>", FIELD, Gang(count)));
    Scenes::Load("FightBench");
    engine.Get<SceneDirector>().Advance();
    // Long enough for all of them to have noticed the hero, and for the turns to have begun.
    for (int frame = 0; frame < 900; ++frame) engine.RunFrame(Engine::HEADLESS_FRAME);

    int swings = 0;
    std::vector<bool> swinging(count);
    std::vector<Ref<EnemyComponent>> enemies;
    enemies.reserve(count);
    for (int i = 0; i < count; ++i) {
        enemies.push_back(Scenes::FindObject(fmt::format("Enemy{}", i))->GetComponent<EnemyComponent>());
    }
    const std::size_t before = AllocationCount();
    for (auto _ : state) {
        engine.RunFrame(Engine::HEADLESS_FRAME);
        state.PauseTiming();
        for (int i = 0; i < count; ++i) {
            const bool attacking = enemies[i]->characterController->IsAttacking();
            swings += attacking && !swinging[i];
            swinging[i] = attacking;
        }
        state.ResumeTiming();
    }
    state.counters["allocations"] = static_cast<double>(AllocationCount() - before);
    // That they fight at all: the swings begun while measured, and who stands in the ring or is aware of him.
    state.counters["swings"] = swings;
    state.counters["onFlank"] =
        static_cast<double>(std::ranges::count_if(enemies, [](const auto& e) { return e->IsOnFlank(); }));
    state.counters["aware"] =
        static_cast<double>(std::ranges::count_if(enemies, [](const auto& e) { return e->IsAwareOfAnEnemy(); }));
    state.SetItemsProcessed(state.iterations() * (count + 1));
}
BENCHMARK(FightFrame)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

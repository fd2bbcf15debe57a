/*
 * Times whole world frames with animated figures, either held in a combat pose or walking over a
 * navigation surface, and the making of a figure's clip set. The two frame benchmarks build a
 * world, run 60 frames untimed, and only then note the allocation count, so that the reported
 * difference leaves out the setting up.
 */
#include <benchmark/benchmark.h>

#include "allocations.h"
#include "engine/animation/animator.h"
#include "engine/engine_types.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/colliders.h"
#include "engine/scene/random.h"
#include "game/game_types.h"

namespace {

constexpr float FRAME = 1.0f / 60;

void AddContent(World& world) {
    world.Add<Content>(KAVRELON_SOURCE_DIR "/content");
    RegisterEngineTypes(world.Get<TypeRegistry>());
    RegisterGameTypes(world.Get<TypeRegistry>());
}

/// The dearest steady case: two blended gaits under the upper layer, with footsteps.
void AnimateFigures(benchmark::State& state) {
    World world;
    AddContent(world);
    // The range is the number given to Arg, here 21 or 200 figures.
    for (int i = 0; i < state.range(); ++i) {
        const Ref<Animator> animator = Instantiate(LoadTemplate("characters/figure_bandit"))->GetComponent<Animator>();
        for (const char* order : {"InCombat", "Walking", "DefendBool"}) animator->SetBool(order, true);
        animator->SetFloat("SpeedStrafe", 0.7f);
        animator->SetFloat("SpeedForward", 0.7f);
    }
    // One simulated second, which keeps the work of the first frames out of both the timing and
    // the allocation count.
    for (int frame = 0; frame < 60; ++frame) world.RunFrame(FRAME);

    const std::size_t before = AllocationCount();
    for (auto _ : state) world.RunFrame(FRAME);
    const std::size_t allocations = AllocationCount() - before;
    // The total over all measured frames, not a figure per frame.
    state.counters["allocations"] = static_cast<double>(allocations);
    // An item is one figure in one frame: 100 frames of 200 figures count as 20,000.
    state.SetItemsProcessed(state.iterations() * state.range());
}
BENCHMARK(AnimateFigures)->Arg(21)->Arg(200)->Unit(benchmark::kMicrosecond);

constexpr float FIELD_SIDE = 100;  // units

/// A field with four houses on it, over which each figure runs from one random place to the next.
void AddField() {
    const Ref<SceneObject> ground = SceneObject::Create("Ground");
    ground->AddComponent<NavSurface>();
    // The box is 1 thick and its object is lowered by 0.5, so its top lies at height 0, where
    // SomewhereOnTheField looks for points. The houses are 4 high and placed at 2, so they stand
    // on it.
    ground->AddComponent<BoxCollider>()->SetSize({FIELD_SIDE, 1, FIELD_SIDE});
    ground->GetTransform().SetPosition({0, -0.5f, 0});
    for (const Vec3 place : {Vec3{-20, 2, -20}, Vec3{20, 2, -20}, Vec3{-20, 2, 20}, Vec3{20, 2, 20}}) {
        const Ref<SceneObject> house = SceneObject::Create("House");
        house->AddComponent<BoxCollider>()->SetSize({8, 4, 6});
        house->GetTransform().SetPosition(place);
    }
}

/// Anywhere but in a house.
Vec3 SomewhereOnTheField() {
    // 100 / 2 - 2 = 48, which keeps the points 2 units inside the field's edges.
    const float reach = FIELD_SIDE / 2 - 2;
    // Draws again until Sample accepts a point. There is no limit on the tries, so the field must
    // be in place before the first call.
    for (;;) {
        const Vec3 point{Random::Range(-reach, reach), 0, Random::Range(-reach, reach)};
        if (Navigation::Sample(point, 0.1f)) return point;
    }
}

/// Figures that run their own ways over a field, animated as they go: the navigation and the animation of a level.
void PatrolFigures(benchmark::State& state) {
    World world;
    AddContent(world);
    // A fixed seed, set before any place is drawn, repeats the same sequence of random numbers in
    // each run.
    Random::Seed(1);
    AddField();
    std::vector<Ref<NavAgent>> agents;
    for (int i = 0; i < state.range(); ++i) {
        const Ref<SceneObject> figure = Instantiate(LoadTemplate("characters/figure_bandit"));
        const Ref<Animator> animator = figure->GetComponent<Animator>();
        animator->SetBool("Walking", true);
        animator->SetFloat("SpeedForward", 1);
        agents.push_back(figure->AddComponent<NavAgent>());
        agents.back()->Warp(SomewhereOnTheField());
    }
    int arrivals = 0;
    // Gives a new destination to each agent that has no path left. The count is of destinations
    // handed out, so an agent's very first one is included.
    const auto sendOn = [&] {
        for (const Ref<NavAgent>& agent : agents) {
            if (agent->HasPath()) continue;
            agent->SetDestination(SomewhereOnTheField());
            ++arrivals;
        }
    };
    for (int frame = 0; frame < 60; ++frame) {
        sendOn();
        world.RunFrame(FRAME);
    }

    const std::size_t before = AllocationCount();
    // Drops the destinations given out while warming up, among them the first for each figure.
    arrivals = 0;
    for (auto _ : state) {
        sendOn();
        world.RunFrame(FRAME);
    }
    const std::size_t allocations = AllocationCount() - before;
    state.counters["allocations"] = static_cast<double>(allocations);
    // Each costs a path search, so that the figure is shown to be walking at all.
    state.counters["arrivals"] = arrivals;
    state.SetItemsProcessed(state.iterations() * state.range());
}
BENCHMARK(PatrolFigures)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

void BakeFigureClips(benchmark::State& state) {
    World world;
    AddContent(world);
    // The clip set is built anew in each iteration, while the world and its content are made once,
    // outside the timing.
    for (auto _ : state) benchmark::DoNotOptimize(ClipSet("animation/figure.clips.xml"));
}
BENCHMARK(BakeFigureClips)->Unit(benchmark::kMillisecond);

}  // namespace

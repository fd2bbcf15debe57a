#include <benchmark/benchmark.h>

#include "allocations.h"
#include "engine/animation/animator.h"
#include "engine/engine_types.h"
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
    for (int i = 0; i < state.range(); ++i) {
        const Ref<Animator> animator = Instantiate(LoadTemplate("characters/figure_bandit"))->GetComponent<Animator>();
        for (const char* order : {"InCombat", "Walking", "DefendBool"}) animator->SetBool(order, true);
        animator->SetFloat("SpeedStrafe", 0.7f);
        animator->SetFloat("SpeedForward", 0.7f);
    }
    for (int frame = 0; frame < 60; ++frame) world.RunFrame(FRAME);

    const std::size_t before = AllocationCount();
    for (auto _ : state) world.RunFrame(FRAME);
    const std::size_t allocations = AllocationCount() - before;
    state.counters["allocations"] = static_cast<double>(allocations);
    state.SetItemsProcessed(state.iterations() * state.range());
}
BENCHMARK(AnimateFigures)->Arg(21)->Arg(200)->Unit(benchmark::kMicrosecond);

void BakeFigureClips(benchmark::State& state) {
    World world;
    AddContent(world);
    for (auto _ : state) benchmark::DoNotOptimize(ClipSet("animation/figure.clips.xml"));
}
BENCHMARK(BakeFigureClips)->Unit(benchmark::kMillisecond);

}  // namespace

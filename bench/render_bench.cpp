#include <benchmark/benchmark.h>

#include "allocations.h"
#include "app/app.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_director.h"

namespace {

/// A scene at 1280x720, without and with smoothed edges. Reading the picture back makes the driver finish it. A camera
/// that leaps to and fro between frames has the sun's shadow map drawn anew in each.
void DrawScene(benchmark::State& state, const char* scene, float leap = 0) {
    Engine engine(KAVRELON_SOURCE_DIR "/content");
    InstallGame(engine);
    Scenes::Load(scene);
    engine.Get<SceneDirector>().Advance();
    engine.RunNextFrame();
    engine.PrepareToDraw();
    RenderSystem& render = engine.Get<RenderSystem>();
    render.antialias = state.range(0) != 0;
    render.Draw();
    render.ReadScreen();

    std::size_t allocations = 0;
    for (auto _ : state) {
        Camera::Main()->GetTransform().Translate({leap, 0, 0});
        leap = -leap;
        const std::size_t before = AllocationCount();
        render.Draw();
        allocations += AllocationCount() - before;
        benchmark::DoNotOptimize(render.ReadScreen());
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["drawCalls"] = render.Statistics().drawCalls;
    state.counters["triangles"] = render.Statistics().triangles;
}

void DrawGarden(benchmark::State& state) {
    DrawScene(state, "Garden");
}
BENCHMARK(DrawGarden)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

/// The castle's courtyard from its first spawn.
void DrawCourtyard(benchmark::State& state) {
    DrawScene(state, "Courtyard");
}
BENCHMARK(DrawCourtyard)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

/// The same view, with the sun's shadows drawn anew in every frame.
void RedrawCourtyardShadows(benchmark::State& state) {
    DrawScene(state, "Courtyard", 20);
}
BENCHMARK(RedrawCourtyardShadows)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

/// An engine made, the scene loaded and its first frame run, which bakes the navigation mesh.
void LoadScene(benchmark::State& state, const char* scene) {
    for (auto _ : state) {
        Engine engine(KAVRELON_SOURCE_DIR "/content");
        InstallGame(engine);
        Scenes::Load(scene);
        engine.Get<SceneDirector>().Advance();
        engine.RunNextFrame();
    }
}

void LoadCourtyard(benchmark::State& state) {
    LoadScene(state, "Courtyard");
}
BENCHMARK(LoadCourtyard)->Unit(benchmark::kMillisecond);

/// The dream's level, the largest to bake.
void LoadDream(benchmark::State& state) {
    LoadScene(state, "Level_X1_Nightmare");
}
BENCHMARK(LoadDream)->Unit(benchmark::kMillisecond);

void LoadGarden(benchmark::State& state) {
    for (auto _ : state) {
        Engine engine(KAVRELON_SOURCE_DIR "/content");
        InstallGame(engine);
        benchmark::DoNotOptimize(Instantiate(LoadTemplate("places/garden")));
    }
}
BENCHMARK(LoadGarden)->Unit(benchmark::kMillisecond);

}  // namespace

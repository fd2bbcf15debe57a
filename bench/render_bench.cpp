#include <optional>

#include <benchmark/benchmark.h>

#include "allocations.h"
#include "app/app.h"
#include "engine/data/content.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_director.h"

namespace {

/// A scene at 1280x720, with smoothed edges or without them, or (unset) as the game draws it. Reading the picture back
/// makes the driver finish it. A camera that leaps to and fro between frames has the sun's shadow map drawn anew in
/// each.
void DrawScene(benchmark::State& state, const char* scene, std::optional<bool> antialias, float leap = 0) {
    Engine engine(KAVRELON_SOURCE_DIR "/content");
    InstallGame(engine);
    Scenes::Load(scene);
    engine.Get<SceneDirector>().Advance();
    engine.RunNextFrame();
    engine.PrepareToDraw();
    RenderSystem& render = engine.Get<RenderSystem>();
    render.antialias = antialias;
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
    DrawScene(state, "Garden", state.range(0) != 0);
}
BENCHMARK(DrawGarden)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

/// The castle's courtyard from its first spawn.
void DrawCourtyard(benchmark::State& state) {
    DrawScene(state, "Courtyard", state.range(0) != 0);
}
BENCHMARK(DrawCourtyard)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

/// Each level of the story from where the hero's camera stands at its first spawn, as the player first sees it, with
/// edges smoothed or not as the game chooses for the device.
void DrawLevel(benchmark::State& state) {
    static constexpr const char* LEVELS[] = {"Level_A_Intro", "Level_A_ZudCastle", "Level_001",
                                             "Level_002",     "Level_003",         "Level_X1_Nightmare"};
    state.SetLabel(LEVELS[state.range(0)]);
    DrawScene(state, LEVELS[state.range(0)], std::nullopt);
}
BENCHMARK(DrawLevel)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

/// The same view, with the sun's shadows drawn anew in every frame.
void RedrawCourtyardShadows(benchmark::State& state) {
    DrawScene(state, "Courtyard", false, 20);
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

/// The Bamboo Road, the Aioi road and the castle, the other places of the story.
void LoadIntro(benchmark::State& state) {
    LoadScene(state, "Level_A_Intro");
}
BENCHMARK(LoadIntro)->Unit(benchmark::kMillisecond);

void LoadRoad(benchmark::State& state) {
    LoadScene(state, "Level_001");
}
BENCHMARK(LoadRoad)->Unit(benchmark::kMillisecond);

void LoadCastle(benchmark::State& state) {
    LoadScene(state, "Level_A_ZudCastle");
}
BENCHMARK(LoadCastle)->Unit(benchmark::kMillisecond);

/// The mountain pass, with its water, bridge and platforms.
void LoadPass(benchmark::State& state) {
    LoadScene(state, "Level_002");
}
BENCHMARK(LoadPass)->Unit(benchmark::kMillisecond);

/// The bandit fort, with its gates, plates and twenty figures.
void LoadFort(benchmark::State& state) {
    LoadScene(state, "Level_003");
}
BENCHMARK(LoadFort)->Unit(benchmark::kMillisecond);

/// A level loaded as a player comes to it, from the world map: what the map holds is loaded already, and nothing
/// else. Only the level's load and first frame are timed; the way back to the map is not.
void LoadFromMap(benchmark::State& state, const char* scene) {
    Engine engine(KAVRELON_SOURCE_DIR "/content");
    InstallGame(engine);
    const auto open = [&](const char* name) {
        Scenes::Load(name);
        engine.Get<SceneDirector>().Advance();
        engine.RunNextFrame();
    };
    for (auto _ : state) {
        state.PauseTiming();
        open("WorldMap");
        Service<Content>().ReleaseUnused();
        state.ResumeTiming();
        open(scene);
    }
}

void LoadRoadFromMap(benchmark::State& state) {
    LoadFromMap(state, "Level_001");
}
BENCHMARK(LoadRoadFromMap)->Unit(benchmark::kMillisecond);

void LoadCastleFromMap(benchmark::State& state) {
    LoadFromMap(state, "Level_A_ZudCastle");
}
BENCHMARK(LoadCastleFromMap)->Unit(benchmark::kMillisecond);

void LoadPassFromMap(benchmark::State& state) {
    LoadFromMap(state, "Level_002");
}
BENCHMARK(LoadPassFromMap)->Unit(benchmark::kMillisecond);

void LoadFortFromMap(benchmark::State& state) {
    LoadFromMap(state, "Level_003");
}
BENCHMARK(LoadFortFromMap)->Unit(benchmark::kMillisecond);

void LoadDreamFromMap(benchmark::State& state) {
    LoadFromMap(state, "Level_X1_Nightmare");
}
BENCHMARK(LoadDreamFromMap)->Unit(benchmark::kMillisecond);

void LoadGarden(benchmark::State& state) {
    for (auto _ : state) {
        Engine engine(KAVRELON_SOURCE_DIR "/content");
        InstallGame(engine);
        benchmark::DoNotOptimize(Instantiate(LoadTemplate("places/garden")));
    }
}
BENCHMARK(LoadGarden)->Unit(benchmark::kMillisecond);

}  // namespace

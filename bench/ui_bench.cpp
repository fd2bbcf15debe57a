#include <benchmark/benchmark.h>

#include "allocations.h"
#include "app/app.h"
#include "engine/engine.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_director.h"

namespace {

/// A steady frame of the gallery's widgets: without the garden, undrawn (0) and drawn (1), and the whole sample scene
/// drawn (2), whose falling leaves come and go, so that a frame may hold more of them than any before.
void WidgetFrame(benchmark::State& state) {
    Engine engine(KAVRELON_SOURCE_DIR "/content");
    InstallGame(engine);
    Scenes::Load("WidgetGallery");
    engine.Get<SceneDirector>().Advance();
    if (state.range(0) < 2) {
        DestroyNow(Scenes::FindObject("Garden"));
        DestroyNow(Scenes::FindWithTag("MainCamera"));
    }
    const bool draws = state.range(0) != 0;
    if (draws) engine.PrepareToDraw();
    RenderSystem& render = engine.Get<RenderSystem>();
    // The first frames lay the widgets out and rasterise their pictures and glyphs.
    for (int frame = 0; frame < 120; ++frame) {
        engine.RunNextFrame();
        if (draws) render.Draw();
    }

    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCount();
        engine.RunNextFrame();
        if (draws) render.Draw();
        allocations += AllocationCount() - before;
        if (draws) benchmark::DoNotOptimize(render.ReadScreen());
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["drawCalls"] = render.Statistics().drawCalls;
}
BENCHMARK(WidgetFrame)->DenseRange(0, 2)->Iterations(300)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

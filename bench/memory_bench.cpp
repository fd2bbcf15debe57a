#include <fstream>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "app/app.h"
#include "engine/engine.h"
#include "engine/scene/scene_director.h"

namespace {

/// The program's resident memory, in megabytes.
double ResidentMegabytes() {
    std::ifstream status("/proc/self/statm");
    long pages = 0, resident = 0;
    status >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// One headless engine that goes round the scenes a player passes through, a hundred changes in all, each scene run
/// for a second of frames. What it holds after the first round is the level it needs; what it holds more after the
/// last is what the changes leak. The second run, in the same program, goes on for 400 changes more.
void SceneChanges(benchmark::State& state) {
    static constexpr const char* ROUND[] = {"Menu",     "Level_A_ZudCastle", "WorldMap", "Level_001",
                                            "WorldMap", "Level_002",         "WorldMap", "Level_003",
                                            "WorldMap", "Level_X1_Nightmare"};
    const auto changes = static_cast<int>(state.range(0));
    constexpr int FRAMES = 60;
    double afterFirstRound = 0, highest = 0;
    for (auto _ : state) {
        Engine engine(KAVRELON_SOURCE_DIR "/content");
        InstallGame(engine);
        for (int change = 0; change < changes; ++change) {
            Scenes::Load(ROUND[change % std::size(ROUND)]);
            engine.Get<SceneDirector>().Advance();
            for (int frame = 0; frame < FRAMES; ++frame) engine.RunNextFrame();
            highest = std::max(highest, ResidentMegabytes());
            if (change + 1 == static_cast<int>(std::size(ROUND))) afterFirstRound = ResidentMegabytes();
        }
        state.counters["afterFirstRoundMB"] = afterFirstRound;
        state.counters["afterLastRoundMB"] = ResidentMegabytes();
        state.counters["highestMB"] = highest;
    }
}
BENCHMARK(SceneChanges)->Arg(100)->Arg(400)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

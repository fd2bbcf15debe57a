/*
 * Measures what it costs World::RunFrame to reach 10,000 components that each add one to a
 * counter, against plain virtual calls on as many heap objects. Both count one call as one item,
 * so their rates can be compared directly.
 */
#include <benchmark/benchmark.h>

#include "allocations.h"
#include "engine/core.h"

namespace {

constexpr int COMPONENT_COUNT = 10'000;

class Counter : public Component {
public:
    void OnFrame() override { ++count; }

    int count = 0;
};

struct BareCounter {
    virtual ~BareCounter() = default;
    virtual void Count() { ++count; }

    int count = 0;
};

/// The yardstick for `FrameDispatch`.
void BareVirtualCall(benchmark::State& state) {
    std::vector<std::unique_ptr<BareCounter>> counters(COMPONENT_COUNT);
    std::ranges::generate(counters, std::make_unique<BareCounter>);
    for (auto _ : state) {
        for (const auto& counter : counters) {
            BareCounter* hidden = counter.get();
            // The compiler must now assume that the pointer could be anything, so it cannot
            // resolve the virtual call in advance.
            benchmark::DoNotOptimize(hidden);
            hidden->Count();
        }
    }
    state.SetItemsProcessed(state.iterations() * COMPONENT_COUNT);
}
BENCHMARK(BareVirtualCall);

void FrameDispatch(benchmark::State& state) {
    World world;
    for (int i = 0; i < COMPONENT_COUNT; ++i) SceneObject::Create("Counter")->AddComponent<Counter>();
    // Keeps the work of the first frame out of the timing and the allocation count.
    world.RunFrame(1.0f / 60);

    const std::size_t before = AllocationCount();
    for (auto _ : state) world.RunFrame(1.0f / 60);
    const std::size_t allocations = AllocationCount() - before;
    state.counters["allocations"] = static_cast<double>(allocations);
    state.SetItemsProcessed(state.iterations() * COMPONENT_COUNT);
}
BENCHMARK(FrameDispatch);

}  // namespace

/*
 * Times the scene loop with many objects of one component each, where one kind overrides OnFrame
 * and the other overrides nothing, so that the difference shows what the hook costs.
 */
#include <benchmark/benchmark.h>

#include "support/Allocations.h"
#include "support/Sandbox.h"

namespace platform {
namespace {

struct Updating : SceneComponent {
    float Age = 0;
    void OnFrame() override { Age += Time::Delta(); }
};

struct Hookless : SceneComponent {};

template <class Component>
void Frame(benchmark::State& state) {
    support::Sandbox sandbox;
    for (int i = 0; i < state.range(); ++i) sandbox.SpawnWith<Component>();
    // Keeps the work of the first frames after spawning out of the timing.
    sandbox.RunFrames(3);

    for (auto _ : state) sandbox.RunFrames();

    state.counters["allocations"] = support::AllocationsDuring([&] { sandbox.RunFrames(10); });
    state.counters["each"] =
        benchmark::Counter(state.range(), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(Frame<Updating>)->Arg(1'000)->Arg(20'000);
BENCHMARK(Frame<Hookless>)->Arg(1'000)->Arg(20'000);

}  // namespace
}  // namespace platform

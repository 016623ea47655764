#include <benchmark/benchmark.h>

#include "platform/scene/Scene.h"
#include "support/LevelCrowd.h"
#include "support/Sandbox.h"

namespace platform {
namespace {

constexpr int kFramesPerIteration = 60;  // one second of game time

/// Game seconds of the default scene per second of real time, headless; with drivers and guards added as asked.
void Level(benchmark::State& state) {
    support::Sandbox sandbox;
    Scene::Load("level");
    sandbox.RunFrames();
    support::AddLevelCrowd(int(state.range(0)), int(state.range(1)));
    sandbox.RunSeconds(2);

    for (auto _ : state) sandbox.RunFrames(kFramesPerIteration);

    state.counters["game_seconds_per_second"] = benchmark::Counter(
        double(state.iterations()) * kFramesPerIteration * support::Sandbox::kFrame, benchmark::Counter::kIsRate);
}

BENCHMARK(Level)
    ->Args({0, 0})
    ->Args({32, 0})
    ->Args({0, 200})
    ->Args({32, 200})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace platform

#include <benchmark/benchmark.h>

#include "platform/core/Format.h"
#include "platform/scene/Assets.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Scene.h"
#include "support/Sandbox.h"

namespace platform {
namespace {

constexpr int kFramesPerIteration = 60;  // one second of game time

/// Puts computer drivers on the ring road, each facing the next waypoint, and a grid of guards on the
/// fields beside the road, where they look about, listen and think, since nobody there is worth chasing.
void Crowd(int drivers, int guards) {
    const auto driver = Assets::Load<ObjectTemplate>("templates/level/road-driver");
    std::vector<Ref<SceneObject>> points;
    for (int i = 0;; ++i) {
        const Ref<SceneObject> point = Scene::Find(Format("RingRoad/Circuit/Waypoints/{0}", i));
        if (!point) break;
        points.push_back(point);
    }
    // Evenly round the circuit, so that however many there are, no two cars start inside each other.
    for (int i = 0; i < drivers; ++i) {
        const float along = float(i) * float(points.size()) / float(drivers);
        const auto point = ToInt<std::size_t>(along);
        const Vector3 from = points[point]->Position();
        const Vector3 to = points[(point + 1) % points.size()]->Position();
        driver->Instantiate({.Position = Lerp(from, to, along - float(point)) + Vector3::Up * 0.5f,
                             .Rotation = Quaternion::LookRotation((to - from).WithY(0))});
    }
    const auto guard = Assets::Load<ObjectTemplate>("templates/level/guard");
    for (int i = 0; i < guards; ++i) {
        guard->Instantiate({.Position = Vector3{-60.0f + 6.0f * float(i % 20), 1, -80.0f - 6.0f * float(i / 20)}});
    }
}

/// Game seconds of the default scene per second of real time, headless; with drivers and guards added as asked.
void Level(benchmark::State& state) {
    support::Sandbox sandbox;
    Scene::Load("level");
    sandbox.RunFrames();
    Crowd(int(state.range(0)), int(state.range(1)));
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

/// Drivers alone, then guards alone, with the empty level to measure them against: the cost of one unit is the time
/// of a game second less the empty level's, divided by the count.
void CrowdSizes(benchmark::internal::Benchmark* level) {
    for (const int drivers : {0, 8, 32, 64}) level->Args({drivers, 0});
    for (const int guards : {100, 200, 400, 800}) level->Args({0, guards});
}

BENCHMARK(Level)
    ->Name("LevelCrowd")
    ->ArgNames({"drivers", "guards"})
    ->Apply(CrowdSizes)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace platform

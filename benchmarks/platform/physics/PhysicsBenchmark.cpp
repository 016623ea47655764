#include <benchmark/benchmark.h>

#include "platform/physics/BulletFleet.h"
#include "platform/physics/TestCar.h"
#include "support/Sandbox.h"

namespace platform {
namespace {

/// A whole frame of one fixed step, with 100 sub-steps for every wheel.
void CirclingCars(benchmark::State& state) {
    support::Sandbox sandbox;
    SpawnMeshScenery(MeshData::Plane(Vector2::One * kFleetFloorSize));
    std::vector<TestCar> cars;
    for (int i = 0; i < state.range(); ++i) cars.emplace_back(FleetPlace(i).WithY(0)).Steer(8);

    MeasureFleet(state, [&] {
        for (const TestCar& car : cars) car.Cruise(10.3f);
        sandbox.RunFrames(1, 0.02);
    });
    state.counters["speed"] = cars.front().Speed();
}

/// What a dent costs the collider of a body of 10,000 vertices.
void RebuildHull(benchmark::State& state) {
    support::Sandbox sandbox;
    const auto collider = sandbox.SpawnWith<Rigidbody>()->Owner().AddComponent<MeshCollider>();
    const auto mesh = std::make_shared<Mesh>(MeshData::Box({1.8f, 1, 4.2f}, 40));
    for (auto _ : state) {
        collider->SetMesh(mesh);
        benchmark::DoNotOptimize(collider->WorldBounds());
    }
}

BENCHMARK(CirclingCars)->Arg(16)->Arg(64)->Arg(256);
BENCHMARK(CirclingBulletVehicles)->Arg(64);
BENCHMARK(RebuildHull);

}  // namespace
}  // namespace platform

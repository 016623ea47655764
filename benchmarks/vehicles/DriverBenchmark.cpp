#include <benchmark/benchmark.h>

#include "platform/physics/BulletFleet.h"
#include "platform/scene/Assets.h"
#include "platform/scene/ObjectTemplate.h"
#include "support/Sandbox.h"
#include "vehicles/ai/RaceAIControl.h"
#include "vehicles/car/CarController.h"

namespace vehicles {
namespace {

constexpr float kGap = 18;         // m from car to car, so that each sees the one ahead
constexpr float kSpeedLimit = 12;  // m/s

/// A ring of racers in the game's sedan, which grows with their number; a whole frame of one fixed step.
void RacingDrivers(benchmark::State& state) {
    support::Sandbox sandbox;
    sandbox.Spawn(R"({"name": "Floor", "position": [0, -1, 0], "components": [
        {"type": "BoxCollider", "Size": [4000, 2, 4000]}]})");

    const int count = int(state.range());
    const auto heading = [&](int i) { return Quaternion::Euler(0, 360.0f * float(i) / float(count), 0); };
    const auto place = [&](int i) { return heading(i) * Vector3::Left * (kGap * float(count) / (2 * kPi)); };
    SceneObject::Create("Ring")->AddComponent<AIPath>([&](AIPath& path) {
        path.AIConfigAsset = Assets::Load<BaseAIConfigAsset>("drivers/race");
        for (int i = 0; i < count; ++i) {
            path.Waypoints.push_back({SceneObject::Create("Point"), 0, 0, kSpeedLimit});
            path.Waypoints.back().Point->SetPosition(place(i));
        }
    });
    const auto racer = Assets::Load<ObjectTemplate>("templates/drivers/racer");
    for (int i = 0; i < count; ++i) racer->Instantiate({.Position = place(i), .Rotation = heading(i)});

    MeasureFleet(state, [&] { sandbox.RunFrames(1, 0.02); });
    state.counters["speed"] = Scene::FindFirst<CarController>()->CurrentSpeed();
}

BENCHMARK(RacingDrivers)->Arg(8)->Arg(16)->Arg(32)->Arg(64);

}  // namespace
}  // namespace vehicles

#include <benchmark/benchmark.h>

#include "platform/physics/BulletFleet.h"
#include "platform/scene/Assets.h"
#include "platform/scene/ObjectTemplate.h"
#include "support/Sandbox.h"
#include "vehicles/TestDriver.h"

namespace vehicles {
namespace {

constexpr float kCruiseSpeed = 10;  // m/s

/// The game's sedan with all its parts, lamps and sounds; a whole frame of one fixed step.
void CirclingSedans(benchmark::State& state) {
    support::Sandbox sandbox;
    sandbox.Spawn(Format(R"({{"name": "Floor", "components": [
        {{"type": "MeshCollider", "Mesh": {{"Primitive": "Plane", "Size": [{0}, 0, {0}]}}}}]}})",
                         kFleetFloorSize));

    std::vector<std::pair<Ref<CarController>, ControlValues*>> fleet;
    const auto sedan = Assets::Load<ObjectTemplate>("templates/sedan");
    for (int i = 0; i < state.range(); ++i) {
        const auto car = sedan->Instantiate({.Position = FleetPlace(i).WithY(0)})->GetComponent<CarController>();
        car->SetEngineIsOn(true);
        fleet.emplace_back(car, &Driver(car));
    }

    MeasureFleet(state, [&] {
        for (const auto& [car, controls] : fleet) {
            *controls = {.Acceleration = Clamp01(kCruiseSpeed + 0.2f - car->CurrentSpeed()), .Horizontal = 0.35f};
        }
        sandbox.RunFrames(1, 0.02);
    });
    state.counters["speed"] = fleet.front().first->CurrentSpeed();
}

BENCHMARK(CirclingSedans)->Arg(16)->Arg(64)->Arg(256);
BENCHMARK(CirclingBulletVehicles)->Arg(64);

}  // namespace
}  // namespace vehicles

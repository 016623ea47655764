/*
 * Times frames of circling cars driven through CarController, either whole sedans or the same cars
 * without their trim, next to Bullet's bare vehicles. All go through MeasureFleet with the same
 * starting grid and floor size, so that their counters can be compared.
 */
#include <benchmark/benchmark.h>

#include "platform/physics/BulletFleet.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Assets.h"
#include "platform/scene/ObjectTemplate.h"
#include "support/Sandbox.h"
#include "vehicles/TestDriver.h"
#include "vehicles/Wheel.h"

namespace vehicles {
namespace {

constexpr float kCruiseSpeed = 10;  // m/s

/// Leaves the body, the controller and the wheels.
void StripTrim(CarController& car) {
    for (const Ref<SceneObject>& child : car.Owner().Children()) {
        const bool isNeeded = child == car.COM || child->GetComponent<Wheel>() || child->GetComponent<Collider>();
        if (!isNeeded) Destroy(child);
    }
}

/// A whole frame of one fixed step.
void MeasureSedans(benchmark::State& state, bool hasTrim) {
    support::Sandbox sandbox;
    sandbox.Spawn(Format(R"({{"name": "Floor", "components": [
        {{"type": "MeshCollider", "Mesh": {{"Primitive": "Plane", "Size": [{0}, 0, {0}]}}}}]}})",
                         kFleetFloorSize));

    // Each car is paired with the control values that Driver returns for it, which the step below
    // overwrites before every frame.
    std::vector<std::pair<Ref<CarController>, ControlValues*>> fleet;
    const auto sedan = Assets::Load<ObjectTemplate>("templates/sedan");
    for (int i = 0; i < state.range(); ++i) {
        const auto car = sedan->Instantiate({.Position = FleetPlace(i).WithY(0)})->GetComponent<CarController>();
        if (!hasTrim) StripTrim(*car);
        car->SetEngineIsOn(true);
        fleet.emplace_back(car, &Driver(car));
    }

    MeasureFleet(state, [&] {
        // Throttle is full up to 9.2 m/s and then fades: 0.5 at 9.7, still 0.2 at the cruising
        // speed of 10, to hold it against resistance, and 0 from 10.2 up.
        for (const auto& [car, controls] : fleet) {
            *controls = {.Acceleration = Clamp01(kCruiseSpeed + 0.2f - car->CurrentSpeed()), .Horizontal = 0.35f};
        }
        sandbox.RunFrames(1, 0.02);
    });
    // Reads the first car, so the argument must be at least 1.
    state.counters["speed"] = fleet.front().first->CurrentSpeed();
}

void CirclingCarControllers(benchmark::State& state) {
    MeasureSedans(state, false);
}

/// As the game has them: with bodywork, interior, lamps and sounds.
void CirclingSedans(benchmark::State& state) {
    MeasureSedans(state, true);
}

BENCHMARK(CirclingCarControllers)->Arg(16)->Arg(64)->Arg(256);
BENCHMARK(CirclingSedans)->Arg(16)->Arg(64)->Arg(256);
BENCHMARK(CirclingBulletVehicles)->Arg(16)->Arg(64)->Arg(256);

}  // namespace
}  // namespace vehicles

#pragma once

#include <gmock/gmock.h>

#include "platform/input/InputFeed.h"
#include "support/EngineTest.h"
#include "vehicles/TestDriver.h"
#include "vehicles/Wheel.h"

namespace vehicles {

using support::Near;
using testing::ElementsAre;
using testing::IsEmpty;

/// A wide, level floor for the game's own vehicles.
class VehicleTest : public support::EngineTest {
protected:
    VehicleTest() { LayFloor(); }

    void LayFloor() {
        Floor = Spawn(R"({"name": "Floor", "position": [0, -1, 0], "components": [
            {"type": "BoxCollider", "Size": [6000, 2, 6000]},
            {"type": "ObjectGroundEntity", "GroundType": "Asphalt"}]})");
    }

    /// `fields` override those of its `CarController`, and `extra` those of its object; both are the inside of a
    /// JSON object.
    Ref<CarController> SpawnSedan(const std::string& fields = "", const std::string& extra = "") {
        const auto more = [](const std::string& text) { return text.empty() ? text : ", " + text; };
        return Spawn(R"({"template": "templates/sedan", "components": [{"type": "CarController")" + more(fields) +
                     "}]" + more(extra) + "}")
            ->GetComponent<CarController>();
    }
    /// With its engine running, settled on its springs.
    Ref<CarController> SpawnRunningSedan(const std::string& fields = "") {
        const Ref<CarController> car = SpawnSedan(fields);
        car->SetEngineIsOn(true);
        RunSteps(10);
        return car;
    }
    /// Gives the vehicle a camera, so that it counts as visible.
    void Watch(Ref<VehicleController> vehicle) {
        const Ref<SceneObject> camera = Spawn(R"({"template": "templates/main-camera", "position": [0, 2, -8]})");
        camera->SetParent(vehicle->Owner(), Keep::LocalPose);
        RunSeconds(0.6);
    }

    /// Frames of exactly one physics step.
    void RunSteps(int count = 1) { RunFrames(count, 0.02); }
    /// Calls `look` after each physics step.
    template <class Look>
    void RunSteps(int count, Look look) {
        for (int i = 0; i < count; ++i) {
            RunSteps();
            look();
        }
    }

    /// Full throttle up to that many m/s, and then none.
    void AccelerateTo(Ref<CarController> car, float speed) {
        Driver(car).Acceleration = 1;
        ASSERT_TRUE(RunUntil([&] { return car->CurrentSpeed() >= speed; }, 60));
        Driver(car).Acceleration = 0;
    }
    static float Heading(Ref<VehicleController> vehicle) { return DeltaAngle(0, vehicle->rotation().EulerAngles().y); }
    template <class T>
    static Ref<T> Part(Ref<VehicleController> vehicle, std::string_view path) {
        return vehicle->Owner().Find(path)->GetComponent<T>();
    }

    static void Hold(Key key) { Service<InputFeed>().SetKey(key, true); }
    static void Release(Key key) { Service<InputFeed>().SetKey(key, false); }
    void Tap(Key key) {
        Hold(key);
        RunFrames();
        Release(key);
        RunFrames();
    }

    Ref<SceneObject> Floor;
};

}  // namespace vehicles

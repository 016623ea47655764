/*
 * Provides mesh scenery and a four-wheeled car for the physics tests. The constructor builds the
 * whole car in the scene, already at its resting height, so tests can start without a drop.
 * TestCar holds references to the scene's objects, so a copy controls the same car, and its const
 * methods still change the wheels. Torques and angles stay set on the wheels while steps run.
 */
#pragma once

#include <array>

#include "platform/physics/Physics.h"
#include "platform/physics/WheelCollider.h"
#include "platform/scene/Mesh.h"

namespace platform {

inline Ref<SceneObject> SpawnMeshScenery(MeshData data, Quaternion rotation = {}) {
    const auto object = SceneObject::Create("Ground");
    object->SetRotation(rotation);
    object->AddComponent<MeshCollider>()->SetMesh(std::make_shared<Mesh>(std::move(data)));
    return object;
}

/// A box of 1,500 kg on four wheels with the default settings: front left, front right, rear left, rear right.
struct TestCar {
    static constexpr float kMass = 1500;
    static constexpr float kRideHeight = 0.745f;  // of the object's origin, at rest

    explicit TestCar(Vector3 ground = {}, Quaternion rotation = {}) : Object(SceneObject::Create("Car")) {
        // `ground` is the point of the surface under the car. The height is measured along the
        // car's own up direction, so the car also starts at rest on a slope.
        Object->SetPose(ground + rotation * Vector3::Up * kRideHeight, rotation);
        Body = Object->AddComponent<Rigidbody>();
        Body->Mass = kMass;
        Body->SetCenterOfMass({0, -0.3f, 0});
        Object->AddComponent<BoxCollider>()->SetSize({1.8f, 0.8f, 4.2f});
        for (size_t i = 0; i < Wheels.size(); ++i) {
            const auto wheel = SceneObject::Create("Wheel", Object);
            // Odd indices are on the right and the first two in front: wheel 1 is at (0.8, -0.2,
            // 1.3).
            wheel->SetLocalPosition({i % 2 ? 0.8f : -0.8f, -0.2f, i < 2 ? 1.3f : -1.3f});
            Wheels[i] = wheel->AddComponent<WheelCollider>();
        }
    }

    void Drive(float torque) const {
        for (const auto& wheel : Wheels) wheel->SetMotorTorque(torque);
    }
    void Brake(float torque) const {
        for (const auto& wheel : Wheels) wheel->SetBrakeTorque(torque);
    }
    void Steer(float degrees) const {
        for (size_t i : {0, 1}) Wheels[i]->SetSteerAngle(degrees);
    }
    /// Drives just hard enough to get to `speed` and hold it.
    void Cruise(float speed) const { Drive(Clamp((speed - Speed()) * 300, 0, 400)); }

    // The length of the whole velocity: it is positive in reverse too, and falling counts.
    float Speed() const { return Body->Velocity().Length(); }
    float TotalLoad() const {
        float total = 0;
        for (const auto& wheel : Wheels) total += wheel->GroundHit().Load;
        return total;
    }

    Ref<SceneObject> Object;
    Ref<Rigidbody> Body;
    std::array<Ref<WheelCollider>, 4> Wheels;
};

}  // namespace platform

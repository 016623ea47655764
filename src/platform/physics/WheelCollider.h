#pragma once

#include "platform/physics/PhysicsComponent.h"
#include "platform/physics/WheelSettings.h"

namespace platform {

class Collider;
struct PhysicsWheel;

/// Where and how a wheel stood on the ground at the end of the last step.
struct WheelHit {
    Ref<platform::Collider> Collider;
    Vector3 Point;
    Vector3 Normal;
    Vector3 ForwardDirection;   // along the ground, where the steered wheel points
    Vector3 SidewaysDirection;  // along the ground, to its right
    float Load = 0;             // N
    /// (tread speed - ground speed) / ground speed: positive under power, -1 for a locked wheel going forward.
    float ForwardSlip = 0;
    /// The tangent of the slip angle, positive when sliding to the right. Both slips divide by at least 2 m/s.
    float SidewaysSlip = 0;
};

/// A sprung wheel on the nearest body at or above its object. The suspension runs down the object's y axis, and the
/// wheel rolls along its z axis. It stands on anything solid but its own vehicle and light debris, and pushes back
/// on it. The settings and controls of a disabled wheel can still be written.
class WheelCollider final : public PhysicsComponent, public WheelSettings {
public:
    static void Describe(TypeBuilder<WheelCollider>& type);
    WheelCollider();
    ~WheelCollider() override;

    /// N m; positive drives forward. The controls hold until they are set again.
    float MotorTorque() const;
    void SetMotorTorque(float torque);
    /// N m
    float BrakeTorque() const;
    void SetBrakeTorque(float torque);
    /// Degrees; positive steers right.
    float SteerAngle() const;
    void SetSteerAngle(float degrees);

    /// Positive when rolling forward.
    float Rpm() const;
    bool IsGrounded() const { return m_IsGrounded; }
    /// All zero while the wheel is not grounded.
    const WheelHit& GroundHit() const { return m_Hit; }
    /// The hub in the world: `Center`, lowered by the suspension.
    Vector3 HubPosition() const;
    /// The wheel in the world, steered and spun.
    Quaternion HubRotation() const;
    Ref<Rigidbody> Body() const { return BodyAtOrAbove(Owner()); }

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;
    void OnLayerChanged() override { Mark(kForm); }
    void CatchUp(std::uint8_t changes) override;

    void Unmount();
    void EndStep();

    std::unique_ptr<PhysicsWheel> m_Wheel;
    Ref<Rigidbody> m_Body;
    WheelHit m_Hit;
    float m_SpinAngle = 0;  // radians
    bool m_IsGrounded = false;
};

}  // namespace platform

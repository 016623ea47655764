#pragma once

#include <optional>

#include "platform/physics/PhysicsComponent.h"

namespace platform {

class PhysicsBody;

/// How a body's object is shown between fixed steps. Inside a fixed step it always has the body's own pose.
enum class InterpolateMode { None, Interpolate, Extrapolate };

/// Makes one moving body of the colliders and wheels on its object and below, down to the next body.
/// Moving the object puts the body there. Whatever is written reads back at once. A value that is not finite is
/// refused, with one error for each body.
class Rigidbody final : public PhysicsComponent {
public:
    float Mass = 1;             // kg
    float Drag = 0;             // share of the velocity lost in a second
    float AngularDrag = 0.05f;  // likewise
    bool UseGravity = true;
    bool IsKinematic = false;  // moved only by its pose; it pushes others and nothing pushes it
    InterpolateMode Interpolation = InterpolateMode::None;

    static void Describe(TypeBuilder<Rigidbody>& type);
    Rigidbody();
    ~Rigidbody() override;

    Vector3 Position() const;
    Quaternion Rotation() const;
    /// Puts the body and its object there, keeping the velocity.
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    /// A kinematic body travels there during the next step, and carries along what stands on it. Any other is put
    /// there.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    /// Metres from the object's origin along its axes. Until it is set, it is the middle of the solid colliders.
    Vector3 CenterOfMass() const;
    void SetCenterOfMass(Vector3 center);

    /// m/s of the centre of mass.
    Vector3 Velocity() const;
    void SetVelocity(Vector3 velocity);
    /// rad/s about the world's axes; a positive y turns right.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(Vector3 velocity);
    Vector3 VelocityAt(Vector3 point) const;

    /// Forces (N, world space) add up and act throughout the next step.
    void AddForce(Vector3 force);
    void AddForceAt(Vector3 force, Vector3 point);
    /// Pushes the body's nearest side away from `center`, with a force that falls evenly to nothing at `radius`.
    /// A radius of 0 gives the whole force at any distance.
    void AddExplosionForce(float force, Vector3 center, float radius);
    /// Changes the velocity at once; N s.
    void AddImpulse(Vector3 impulse);

private:
    friend class Collider;
    friend class Joint;
    friend class PhysicsWorld;
    friend class WheelCollider;

    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;
    void CatchUp(std::uint8_t changes) override;

    /// The simulation's body, with every change so far taken in.
    PhysicsBody& Current() const;
    void MarkPartsBelow() const;
    void Leave();
    void FollowObject();
    void Teleport(const RigidPose& pose);
    void MoveTo(const RigidPose& pose);

    void ApplySettings();
    void BeginStep();
    void EndStep();
    /// Shows the body as of `share` of a step after the last one; none shows its own pose.
    void ShowBetweenSteps(std::optional<float> share);
    void Show(const RigidPose& pose);

    std::unique_ptr<PhysicsBody> m_Body;
    std::optional<Vector3> m_CenterOfMass;
    Ref<Rigidbody> m_Carrier;
    RigidPose m_Previous;  // before the last step
    RigidPose m_Shown;     // what the object was left with; any other pose is someone's wish to move the body
    int m_Depth = 0;       // of the object in the hierarchy
    bool m_IsSimulated = false;
    bool m_IsShownAside = false;  // the object has an interpolated pose
};

}  // namespace platform

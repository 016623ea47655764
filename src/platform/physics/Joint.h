#pragma once

#include "platform/physics/PhysicsComponent.h"

namespace platform {

struct PhysicsJoint;

/// Ties the body on its object to another body, or to the world. The first group of fields is read by `SetUp`; all
/// others may change between steps. Anchors that lie apart are drawn together at 3 m/s, by moving the joint's own body.
class Joint : public PhysicsComponent {
public:
    Ref<Rigidbody> ConnectedBody;  // none for the world
    Vector3 Anchor;                // in the object's frame
    Vector3 Axis = Vector3::Right;
    bool AutoConnectedAnchor = true;  // the connected anchor is wherever the anchor is at the set-up
    Vector3 ConnectedAnchor;          // in the frame of the connected body's object

    float BreakForce = kInfinity;   // N
    float BreakTorque = kInfinity;  // N m
    bool BodiesCollide = false;

    static void Describe(TypeBuilder<Joint>& type);

    /// Takes the joint's frames: the way the two objects are turned right now becomes the zero of every angle.
    /// Runs by itself when the joint is first enabled, so fill the fields in through `AddComponent(setUp)`, or call
    /// this again afterwards.
    void SetUp();

protected:
    Joint() = default;

    /// The joint's y axis, before it is made square to `Axis`.
    virtual Vector3 SecondAxis() const { return Vector3::Up; }
    virtual void DescribeFreedoms(PhysicsJoint& joint) const = 0;
    /// The own frame as seen from the connected one.
    Quaternion RelativeRotation() const;

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;

    RigidPose ConnectedPose() const;
    /// False when the joint has nothing to do in this step.
    bool BeginStep(PhysicsJoint& joint) const;
    bool IsOverloaded(const PhysicsJoint& joint) const;

    Ref<Rigidbody> m_Body;
    Ref<Rigidbody> m_Connected;
    RigidPose m_OwnFrame;
    RigidPose m_ConnectedFrame;
    bool m_IsSetUp = false;
};

/// Lets the body turn about `Axis` and nothing else. Angles are degrees, with the sign of `Quaternion::AngleAxis`.
class HingeJoint final : public Joint {
public:
    bool UseLimits = false;
    float MinAngle = 0;
    float MaxAngle = 0;
    float Bounciness = 0;  // 0..1, at the limits

    bool UseSpring = false;
    float Spring = 0;  // N m per radian
    float Damper = 0;  // N m per rad/s
    float TargetAngle = 0;

    static void Describe(TypeBuilder<HingeJoint>& type);

    /// -180..180
    float Angle() const;

private:
    void DescribeFreedoms(PhysicsJoint& joint) const override;
};

enum class JointMotion { Locked, Limited, Free };

/// Locks, limits or frees each of the six ways to move. Its x axis is `Axis` and its y axis `SecondaryAxis`, or the
/// object's forward axis where those two are parallel. Angles are degrees.
class ConfigurableJoint final : public Joint {
public:
    Vector3 SecondaryAxis = Vector3::Up;

    JointMotion XMotion = JointMotion::Free;
    JointMotion YMotion = JointMotion::Free;
    JointMotion ZMotion = JointMotion::Free;
    float LinearLimit = 0;        // m either way, along each limited axis
    float LinearLimitSpring = 0;  // N/m; with the damper at 0 too, the limit is hard
    float LinearLimitDamper = 0;  // N per m/s

    JointMotion AngularXMotion = JointMotion::Free;
    JointMotion AngularYMotion = JointMotion::Free;
    JointMotion AngularZMotion = JointMotion::Free;
    float LowAngularXLimit = 0;
    float HighAngularXLimit = 0;
    float AngularYLimit = 0;  // either way; at most 85
    float AngularZLimit = 0;  // either way

    static void Describe(TypeBuilder<ConfigurableJoint>& type);

private:
    Vector3 SecondAxis() const override { return SecondaryAxis; }
    void DescribeFreedoms(PhysicsJoint& joint) const override;
};

}  // namespace platform

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/WheelSettings.h"
#include "platform/physics/simulation/RigidPose.h"
#include "platform/physics/simulation/ShapeGeometry.h"

class btRigidBody;
struct btDbvtNode;

namespace platform {

class Collider;
class PhysicsBody;

/// A linear and an angular quantity of one kind: velocities, accelerations, or a force and a torque.
struct Motion {
    Vector3 Linear;
    Vector3 Angular;

    constexpr Motion operator+(const Motion& other) const { return {Linear + other.Linear, Angular + other.Angular}; }
    constexpr Motion operator-(const Motion& other) const { return {Linear - other.Linear, Angular - other.Angular}; }
    constexpr Motion operator*(float factor) const { return {Linear * factor, Angular * factor}; }
    constexpr Motion& operator+=(const Motion& other) { return *this = *this + other; }
    bool IsFinite() const { return Linear.IsFinite() && Angular.IsFinite(); }

    /// The linear part at the end of `arm`, which starts at the centre of mass.
    constexpr Vector3 At(Vector3 arm) const { return Linear + Cross(Angular, arm); }
    constexpr Motion Turned(Quaternion rotation) const { return {rotation * Linear, rotation * Angular}; }
};

/// A collider as the simulation sees it.
struct PhysicsShape {
    Collider* Owner = nullptr;
    std::uint32_t Id = 0;  // fixes the order in which pairs are solved and hits are reported
    int Layer = 0;
    bool IsTrigger = false;
    std::unique_ptr<ShapeGeometry> Geometry;
    RigidPose LocalPose;  // in the body's frame

    PhysicsBody* Body = nullptr;
    RigidPose Pose;
    Bounds Box;

    bool IsOnLayers(std::uint32_t layers) const { return (layers >> Layer) & 1; }
    std::optional<SurfaceHit> Raycast(const Ray& ray, float length) const;
};

/// A wheel collider as the simulation sees it.
struct PhysicsWheel {
    const WheelSettings* Settings = nullptr;
    RigidPose Mount;  // the wheel's object in the body's frame
    Vector3 MountScale = Vector3::One;
    int Layer = 0;

    float MotorTorque = 0;  // N m
    float BrakeTorque = 0;  // N m
    float SteerAngle = 0;   // degrees

    float RimSpeed = 0;     // m/s of the tread about the hub; positive rolls forward
    float Compression = 0;  // m above full extension
    Vector2 TreadFlex;      // m that a standing tread has given way, sideways and forward

    const PhysicsShape* Ground = nullptr;  // valid until the step's results have been handed out
    Vector3 GroundPoint, GroundNormal, Forward, Sideways;
    float Load = 0;  // N
    float ForwardSlip = 0;
    float SidewaysSlip = 0;

    float Radius() const { return Max(Settings->Radius, 0.001f); }
    float AngularSpeed() const { return RimSpeed / Radius(); }
};

/// Whatever shapes are fixed to: a rigid body, or the place of a collider that has none.
class PhysicsBody {
public:
    enum class Kind { Static, Kinematic, Dynamic };

    PhysicsBody();
    ~PhysicsBody();

    bool IsDynamic() const { return Type == Kind::Dynamic; }
    Vector3 Center() const { return CenterOverride.value_or(m_Centroid); }
    Vector3 WorldCenter() const { return Pose.ToWorld(Center()); }
    Vector3 VelocityAt(Vector3 point) const { return Velocity.At(point - WorldCenter()); }
    /// Both are zero unless the body is dynamic. The inertia is about the body's own axes.
    float InverseMass() const { return IsDynamic() ? 1 / Mass : 0; }
    Vector3 InverseInertia() const { return m_InverseUnitInertia * InverseMass(); }
    /// The change of velocity that an impulse makes, or the acceleration that a force does; all in world axes.
    Motion Response(const Motion& push) const;
    /// A force at a point, as a force and a torque about the centre of mass.
    Motion PushAt(Vector3 force, Vector3 point) const { return {force, Cross(point - WorldCenter(), force)}; }
    /// The box around the solid shapes, in the body's frame.
    const Bounds& SolidBounds() const { return m_SolidBounds; }
    /// True for what a joint keeps from colliding with it, and for a kinematic body that rides on it.
    bool Ignores(const PhysicsBody& other) const;

    /// Spreads the mass evenly through the solid shapes. A body left with none keeps the spread that it had.
    void SpreadMass();
    /// Brings the shapes and `Box` to the body's pose.
    void PlaceShapes();
    /// Moves the centre of mass and turns about it by `turn` radians.
    void Advance(Vector3 shift, Vector3 turn);

    /// Bullet's copy of the body, brought up to date only in the steps that find it near another or on a joint.
    btRigidBody& Twin();
    /// Takes over what the solver did to the twin, if it was used in this step.
    void AdoptTwin(float step);

    Kind Type = Kind::Static;
    RigidPose Pose;  // of the object, not of the centre of mass
    float Mass = 1;
    float Drag = 0;
    float AngularDrag = 0;
    bool UseGravity = true;
    std::optional<Vector3> CenterOverride;
    std::optional<RigidPose> Target;  // where a kinematic body goes in the next step

    Motion Velocity;
    Motion Force;                   // gathered for the next step
    Motion Acceleration;            // that gravity and `Force` give in this step
    Motion IncomingVelocity;        // before this step changed anything
    Motion ConstraintAcceleration;  // that contacts and joints gave in the last step
    bool HasDiverged = false;       // a result that was not finite had to be thrown away

    std::vector<PhysicsShape*> Shapes;
    std::vector<PhysicsWheel*> Wheels;
    std::vector<const PhysicsBody*> Joined;  // those that a joint keeps from colliding with it in this step
    const PhysicsBody* Carrier = nullptr;    // the outermost body that its object lies under
    Bounds Box;
    btDbvtNode* Leaf = nullptr;
    btDbvtNode* TriggerLeaf = nullptr;  // only while one of the shapes is a trigger

private:
    Vector3 m_Centroid;
    Vector3 m_InverseUnitInertia = Vector3::One * 2.5f;  // a ball of radius 1 until shapes say otherwise
    Bounds m_SolidBounds;
    std::unique_ptr<btRigidBody> m_Twin;
    bool m_TwinIsCurrent = false;
};

}  // namespace platform

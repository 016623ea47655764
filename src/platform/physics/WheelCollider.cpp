/*
 * Connects a wheel component to the simulation's wheel, which it owns. CatchUp hangs the wheel on
 * the nearest running body and refreshes its mount, scale and layer; Unmount takes it off again.
 * The setters write controls straight into the wheel, and after each step EndStep copies the
 * ground contact into m_Hit and advances the visible spin.
 */
#include "platform/physics/WheelCollider.h"

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

void FrictionCurve::Describe(TypeBuilder<FrictionCurve>& type) {
    type.Field("ExtremumSlip", &FrictionCurve::ExtremumSlip)
        .Field("ExtremumValue", &FrictionCurve::ExtremumValue)
        .Field("AsymptoteSlip", &FrictionCurve::AsymptoteSlip)
        .Field("AsymptoteValue", &FrictionCurve::AsymptoteValue)
        .Field("Stiffness", &FrictionCurve::Stiffness);
}

void WheelCollider::Describe(TypeBuilder<WheelCollider>& type) {
    type.Field("Radius", &WheelCollider::Radius)
        .Field("Mass", &WheelCollider::Mass)
        .Field("SpinDamping", &WheelCollider::SpinDamping)
        .Field("Center", &WheelCollider::Center)
        .Finite()
        .Field("SuspensionDistance", &WheelCollider::SuspensionDistance)
        .Field("Spring", &WheelCollider::Spring)
        .Field("Damper", &WheelCollider::Damper)
        .Field("ForceHeight", &WheelCollider::ForceHeight)
        .Field("ForwardFriction", &WheelCollider::ForwardFriction)
        .Field("SidewaysFriction", &WheelCollider::SidewaysFriction)
        .Value("Rpm", &WheelCollider::Rpm)
        .Value("Load", [](WheelCollider& wheel) { return wheel.m_Hit.Load; })
        .Value("ForwardSlip", [](WheelCollider& wheel) { return wheel.m_Hit.ForwardSlip; })
        .Value("SidewaysSlip", [](WheelCollider& wheel) { return wheel.m_Hit.SidewaysSlip; });
}

WheelCollider::WheelCollider() : m_Wheel(std::make_unique<PhysicsWheel>()) {
    // The wheel points back at this component's settings, so writing one of them needs no mark.
    m_Wheel->Settings = this;
}

// Defined here because the header only declares PhysicsWheel, and deleting it needs the full type.
WheelCollider::~WheelCollider() = default;

float WheelCollider::MotorTorque() const {
    return m_Wheel->MotorTorque;
}

void WheelCollider::SetMotorTorque(float torque) {
    if (Accept(std::isfinite(torque), "motor torque")) m_Wheel->MotorTorque = torque;
}

float WheelCollider::BrakeTorque() const {
    return m_Wheel->BrakeTorque;
}

void WheelCollider::SetBrakeTorque(float torque) {
    if (Accept(std::isfinite(torque), "brake torque")) m_Wheel->BrakeTorque = torque;
}

float WheelCollider::SteerAngle() const {
    return m_Wheel->SteerAngle;
}

void WheelCollider::SetSteerAngle(float degrees) {
    if (Accept(std::isfinite(degrees), "steering angle")) m_Wheel->SteerAngle = degrees;
}

float WheelCollider::Rpm() const {
    // Radians per second to turns per minute: 10 rad/s is about 95.5 rpm.
    return m_Wheel->AngularSpeed() * (60 / (2 * kPi));
}

Vector3 WheelCollider::HubPosition() const {
    // Without compression the hub hangs the full distance below Center; with a distance of 0.3 and
    // a compression of 0.1 it is 0.2 below.
    return Owner().TransformPoint(Center) - Owner().Up() * (SuspensionDistance - m_Wheel->Compression);
}

Quaternion WheelCollider::HubRotation() const {
    // The spin is kept in radians and the steering in degrees, so only the spin is converted.
    return Owner().Rotation() * Quaternion::Euler(m_SpinAngle * kRadToDeg, SteerAngle(), 0);
}

void WheelCollider::OnEnable() {
    World().Wheels.push_back(this);
    // OnDisable has unmounted the wheel, and CatchUp looks for a body only when the hierarchy is
    // marked.
    Mark(kEverything);
}

void WheelCollider::OnDisable() {
    std::erase(World().Wheels, this);
    Unmount();
    // Cleared here and not in Unmount, so a running wheel that changes bodies keeps rolling while
    // a re-enabled one starts at rest. The torques and steering stay as set.
    m_Wheel->RimSpeed = 0;
}

void WheelCollider::Unmount() {
    // The body lists the wheel by plain pointer, so it must be struck off before the wheel goes
    // away or moves to another body.
    if (m_Body) std::erase(m_Body->m_Body->Wheels, m_Wheel.get());
    m_Body = {};
    m_Wheel->Ground = nullptr;
    m_Hit = {};
    m_IsGrounded = false;
}

void WheelCollider::CatchUp(std::uint8_t changes) {
    if (changes & kHierarchy) {
        const Ref<Rigidbody> body = Body();
        // A wheel that stays on the same body keeps its ground contact; remounting would clear it.
        if (body != m_Body) {
            Unmount();
            m_Body = body;
            if (body) body->m_Body->Wheels.push_back(m_Wheel.get());
        }
    }
    const Vector3 scale = Owner().WorldScale();
    const RigidPose mount = m_Body ? PoseWithin(m_Body->Owner()) : RigidPose{};
    // On a refusal the wheel keeps the mount, scale and layer it had.
    if (!Accept(mount.IsFinite() && scale.IsFinite(), "pose")) return;
    m_Wheel->Mount = mount;
    m_Wheel->MountScale = scale;
    m_Wheel->Layer = Owner().Layer();
}

void WheelCollider::EndStep() {
    const PhysicsWheel& wheel = *m_Wheel;
    m_SpinAngle += wheel.AngularSpeed() * Time::kFixedStep;
    // Whole turns are dropped so that the float stays precise: 6.5 rad becomes about 0.217, and
    // -6.5 about -0.217.
    if (Abs(m_SpinAngle) > 2 * kPi) m_SpinAngle = std::fmod(m_SpinAngle, 2 * kPi);
    // The world calls this right after the step, before any hook could destroy the ground shape
    // that is read here.
    m_IsGrounded = m_Body && wheel.Ground;
    if (m_IsGrounded) {
        // The values follow the order of WheelHit's fields, so the two must be changed together.
        m_Hit = {wheel.Ground->Owner, wheel.GroundPoint, wheel.GroundNormal, wheel.Forward,
                 wheel.Sideways,      wheel.Load,        wheel.ForwardSlip,  wheel.SidewaysSlip};
    } else {
        m_Hit = {};
    }
}

}  // namespace platform

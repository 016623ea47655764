/*
 * Reads the wheel collider in each physics step, works out slip, temperature and suspension travel
 * from it, and writes grip, brake torque and an anti-roll force back. The ground under the wheel
 * picks the config whose stiffness scales the grip. After each frame in which the vehicle is
 * visible, the model is eased towards the pose of the last physics step. Damage bends the parts of
 * the model; death cuts the model loose as a body of its own, and a restore undoes both. Almost
 * everything relies on `OnCreate` having found the vehicle, the collider and the model.
 */
#include "vehicles/Wheel.h"

#include "platform/physics/Collider.h"
#include "vehicles/VehicleController.h"
#include "vehicles/ground/GroundDetection.h"
#include "vehicles/ground/GroundEntity.h"

namespace vehicles {
namespace {

constexpr WheelSubSteps kSubSteps{.SpeedThreshold = 40, .Below = 100, .Above = 20};
constexpr float kBrakeSpeed = 2;            // 1/s
// A tyre that keeps slipping goes from cold to 1 in ten seconds, and takes as long to cool.
constexpr float kTemperatureSpeed = 0.1f;   // 1/s
constexpr float kSpinningSideGrip = 0.3f;   // what a spinning or locked tyre keeps of its sideways grip
constexpr float kAntiRollAcceleration = 3;  // m/s² for a bar of 1 and a whole travel of difference
constexpr float kViewFollowShare = 0.3f;    // per frame
constexpr float kDegreesPerRpmSecond = 6.28f;

}  // namespace

void Wheel::Describe(TypeBuilder<Wheel>& type) {
    type.Base<MoveableDO>()
        .Field("SteerPercent", &Wheel::SteerPercent)
        .Field("DriveWheel", &Wheel::DriveWheel)
        .Field("MaxBrakeTorque", &Wheel::MaxBrakeTorque)
        .Field("HandBrakeWheel", &Wheel::HandBrakeWheel)
        .Field("WheelView", &Wheel::WheelView)
        .Field("WheelHub", &Wheel::WheelHub)
        .Field("MaxVisualDamageAngle", &Wheel::MaxVisualDamageAngle)
        .Field("AntiRollBar", &Wheel::AntiRollBar)
        .Field("AntiRollWheel", &Wheel::AntiRollWheel)
        .Field("MaxSuspensionWheelAngle", &Wheel::MaxSuspensionWheelAngle)
        .Field("DependentSuspension", &Wheel::DependentSuspension)
        .Value("RPM", &Wheel::RPM)
        .Value("ForwardSlipNormalized", &Wheel::ForwardSlipNormalized)
        .Value("SidewaysSlipNormalized", &Wheel::SidewaysSlipNormalized)
        .Value("SuspensionPos", &Wheel::SuspensionPos)
        .Value("WheelTemperature", &Wheel::WheelTemperature);
}

// A wheel that does not drive ignores an unforced call, so a torque once forced on it stays until
// another forced call changes it.
void Wheel::SetMotorTorque(float motorTorque, bool forceSetTroque) {
    if (DriveWheel || forceSetTroque) m_Collider->SetMotorTorque(motorTorque);
}

void Wheel::SetSteerAngle(float steerAngle) {
    if (IsSteeringWheel()) m_Collider->SetSteerAngle(SteerPercent * steerAngle);
}

const SharedGroundConfig& Wheel::DefaultGroundConfig() {
    return GroundDetection::GetDefaultGroundConfig();
}

void Wheel::OnCreate() {
    // Everything below uses the collider, the vehicle or the model, so nothing may run before the
    // check.
    if (!FindParts()) return;
    m_Collider->SubSteps = kSubSteps;
    RememberPlace();
    InitDamageObject();

    // `DoDeath` unparents the model and `SetDamage` turns its parts, so `RestoreObject` needs the
    // parent and rotations noted here.
    m_ViewParent = WheelView->Parent();
    WheelView->ForEachChild([this](SceneObject& part) { m_ViewParts.push_back({part, part.LocalRotation()}); });
    SetGroundConfig(DefaultGroundConfig());
    m_Vehicle->AfterResetVehicleAction.Subscribe(this, &Wheel::OnResetAction);

    m_Position = m_Collider->HubPosition();
    m_LocalPosition = m_Position - Owner().Position();
    // `SuspensionFraction` reads `m_LocalPosition`, which must be set first. Both values start
    // equal, so `SuspensionPosDiff` begins at 0.
    m_SuspensionPos = m_PrevSuspensionPos = SuspensionFraction();
}

/// A wheel that cannot work takes its vehicle out of service, which would otherwise stumble over it in every step.
bool Wheel::FindParts() {
    m_Vehicle = GetComponentInParent<VehicleController>();
    if (!m_Vehicle) {
        Log::ErrorAt(this, "[Wheel] Parents without CarController");
        Destroy(this);
        return false;
    }
    m_Collider = GetComponent<WheelCollider>();
    if (m_Collider && WheelView) return true;

    // When both parts are absent, only the collider is reported.
    Log::ErrorAt(this, "[{0}] wheel without a {1}", Owner().Name(), m_Collider ? "WheelView" : "WheelCollider");
    SetEnabled(false);
    m_Vehicle->SetEnabled(false);
    return false;
}

void Wheel::OnResetAction() {
    ClearSlip();
    SetGroundConfig(DefaultGroundConfig());
}

void Wheel::OnPhysicsStep() {
    // The local position comes before `FollowGround`, which derives the suspension travel from it.
    // Slip and ground config in turn come before the three Apply calls, which would otherwise work
    // with the values of the step before.
    m_Position = m_Collider->HubPosition();
    m_LocalPosition = Owner().InverseTransformPoint(m_Position);
    m_Collider->GroundHit().Collider ? FollowGround() : LeaveGround();

    const bool isSlipping = HasForwardSlip() || HasSideSlip();
    m_Temperature = MoveTowards(m_Temperature, isSlipping ? 1 : 0, kTemperatureSpeed * Time::kFixedStep);

    ApplyStiffness();
    ApplyBrake();
    ApplyAntiRollForce();
}

void Wheel::FollowGround() {
    m_Hit = m_Collider->GroundHit();
    // Each step moves the average halfway to the new reading: from 0, a steady slip of 0.4 gives
    // 0.2, 0.3, 0.35. This damps jitter, and `Abs` makes braking and spinning count alike.
    m_Slip.Forward = (m_Slip.Forward + Abs(m_Hit.ForwardSlip)) / 2;
    m_Slip.Sideways = (m_Slip.Sideways + Abs(m_Hit.SidewaysSlip)) / 2;
    m_Slip.ForwardNormalized = m_Slip.Forward / m_Collider->ForwardFriction.ExtremumSlip;
    m_Slip.SidewaysNormalized = m_Slip.Sideways / m_Collider->SidewaysFriction.ExtremumSlip;
    m_Slip.Normalized = Max(m_Slip.ForwardNormalized, m_Slip.SidewaysNormalized);

    m_HitPoint = m_Hit.Point;
    const SharedGroundConfig& fallback = DefaultGroundConfig();
    // An object without a ground entity counts as the default ground.
    const Ref<IGroundEntity> ground = GroundDetection::GetGroundEntity(m_Hit.Collider->Owner());
    SetGroundConfig(ground ? ground->GetGroundConfig(m_HitPoint) : fallback);

    // `exchange` stores the new travel and returns the old one. Going from 0.4 to 0.55 leaves 0.4
    // as the previous value and a difference of 0.15.
    m_PrevSuspensionPos = std::exchange(m_SuspensionPos, SuspensionFraction());
}

void Wheel::LeaveGround() {
    m_Slip = {};
    SetGroundConfig(DefaultGroundConfig());
    // Both are zeroed, so there is no difference in the air, and the first step after landing
    // shows the whole compression as its difference.
    m_SuspensionPos = m_PrevSuspensionPos = 0;
}

/// The collider treats its two directions apart, so the sideways grip is taken from a spinning or locked wheel here.
void Wheel::ApplyStiffness() {
    // A normalized forward slip of 1 keeps the full sideways grip, 1.5 keeps 0.65 and 2 keeps 0.3.
    const float sideGrip = Lerp(kSpinningSideGrip, 1, 2 - m_Slip.ForwardNormalized);
    m_Collider->ForwardFriction.Stiffness = GroundStiffness();
    m_Collider->SidewaysFriction.Stiffness = GroundStiffness() * sideGrip;
}

void Wheel::ApplyBrake() {
    // The collider itself holds the state of the ramp. With 1000 N m wanted, none applied and a
    // step of 0.02 s, 4% of the gap closes per step: 40, then 78.4. A lower target is taken over
    // at once.
    const float applied = m_Collider->BrakeTorque();
    const float biting = Lerp(applied, m_CurrentBrakeTorque, kBrakeSpeed * Time::kFixedStep);
    m_Collider->SetBrakeTorque(m_CurrentBrakeTorque > applied ? biting : m_CurrentBrakeTorque);
}

void Wheel::ApplyAntiRollForce() {
    if (!AntiRollWheel || !IsGrounded()) return;
    Rigidbody& body = *m_Vehicle->RB();
    // Positive when this wheel is compressed more than the other, which pushes this corner up.
    // Each wheel applies only its own share, so both must name each other for a pair of opposed
    // forces. The factor of mass makes the effect the same for light and heavy vehicles.
    const float difference = m_SuspensionPos - AntiRollWheel->m_SuspensionPos;
    body.AddForceAt(Owner().Up() * (difference * AntiRollBar * kAntiRollAcceleration * body.Mass), Owner().Position());
}

float Wheel::SuspensionFraction() const {
    // The hub is at `Center` when fully compressed and hangs `SuspensionDistance` below it when
    // extended. With a centre at 0 and a distance of 0.2, a hub at -0.05 gives 0.75.
    const float top = m_Collider->Center.y;
    return InverseLerp(top - m_Collider->SuspensionDistance, top, m_LocalPosition.y);
}

void Wheel::SetGroundConfig(const SharedGroundConfig& config) {
    // Compares pointers, so a wheel that stays on the same ground does not touch the reference
    // counts.
    if (m_GroundConfig != config) m_GroundConfig = config;
}

/// The two normalized slips stay until the next physics step, which for a dead wheel comes only after its restore.
void Wheel::ClearSlip() {
    m_Slip.Forward = m_Slip.Sideways = m_Slip.Normalized = 0;
}

void Wheel::OnAfterFrame() {
    // While the vehicle is out of sight the model keeps its last pose and the spin stands still.
    if (!m_Vehicle->VehicleIsVisible()) return;
    m_Position = m_Collider->HubPosition();
    UpdateView();
}

void Wheel::UpdateView() {
    const Vector3 position = Lerp(WheelView->LocalPosition(), m_LocalPosition, kViewFollowShare);
    // The rightmost rotation applies first: the model spins about its axle, is then steered, and
    // is cambered last. The hub gets the same without the spin.
    const Quaternion hub = Quaternion::AngleAxis(CamberAngle(), Vector3::Forward) *
                           Quaternion::AngleAxis(m_Collider->SteerAngle(), Vector3::Up);
    WheelView->SetLocalPosition(position);
    WheelView->SetLocalRotation(hub * AdvanceSpin());
    if (!WheelHub) return;
    WheelHub->SetLocalPosition(position);
    WheelHub->SetLocalRotation(hub);
}

Quaternion Wheel::AdvanceSpin() {
    // Advances stored state, so an override of `UpdateView` should call this once per frame.
    // `Repeat` keeps the angle below 360 however long the wheel turns.
    m_SpinAngle = Repeat(m_SpinAngle + RPM() * Time::Delta() * kDegreesPerRpmSecond, 360);
    return Quaternion::AngleAxis(m_SpinAngle, Vector3::Right);
}

float Wheel::CamberAngle() const {
    const float x = Owner().LocalPosition().x;
    if (DependentSuspension && AntiRollWheel) {
        // On a rigid axle both wheels lean by the same angle: the difference and the side change
        // sign together. With a maximum of 10 degrees and a difference of 0.4, each gets 2.
        const float side = Sign(x - AntiRollWheel->Owner().LocalPosition().x);
        return MaxSuspensionWheelAngle * (m_SuspensionPos - AntiRollWheel->m_SuspensionPos) * side / 2;
    }
    // Upright at half travel. `Sign` mirrors the lean between left and right: with a maximum of
    // 10, a travel of 0.8 gives 3 degrees on one side and -3 on the other.
    return MaxSuspensionWheelAngle * (m_SuspensionPos - 0.5f) * Sign(x);
}

void Wheel::SetDamage(float damage) {
    if (!IsInited()) return;
    MoveableDO::SetDamage(damage);
    // Guards the division below.
    if (InitHealth() <= 0) return;

    const float angle = MaxVisualDamageAngle * GetClampedDamage(damage) / InitHealth();
    const Quaternion bend = Quaternion::AngleAxis(angle, Vector3::Up);
    for (const ViewPart& part : m_ViewParts) {
        // The bend is added to the present rotation, so hits add up until `RestoreObject` puts the
        // initial rotations back.
        if (part.Object) part.Object->SetLocalRotation(part.Object->LocalRotation() * bend);
    }
}

void Wheel::DoDeath() {
    if (!IsInited()) return;
    ClearSlip();
    m_Hit = {};
    SetEnabled(false);
    m_Collider->SetEnabled(false);

    // The model leaves the vehicle before it gets a body, so that it rolls on its own instead of
    // being carried along. Its collider is switched on only for this time.
    WheelView->SetParent(nullptr);
    SetViewColliderEnabled(true);
    WheelView->GetOrAddComponent<Rigidbody>()->Mass = m_Collider->Mass;
}

void Wheel::RestoreObject() {
    if (!IsInited()) return;
    MoveableDO::RestoreObject();
    for (const ViewPart& part : m_ViewParts) {
        if (part.Object) part.Object->SetLocalRotation(part.InitialRotation);
    }
    SetEnabled(true);
    m_Collider->SetEnabled(true);
    // Set again, as in `OnCreate`, now that the collider has been switched off and on.
    m_Collider->SubSteps = kSubSteps;

    WheelView->SetParent(m_ViewParent);
    SetViewColliderEnabled(false);
    Destroy(WheelView->GetComponent<Rigidbody>());
}

void Wheel::SetViewColliderEnabled(bool enabled) {
    // A model without a mesh collider is left as it is.
    const auto collider = WheelView->GetComponentInChildren<MeshCollider>(Search::IncludeInactive);
    if (collider) collider->SetEnabled(enabled);
}

}  // namespace vehicles

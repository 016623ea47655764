/*
 * Adds to the car what a two-wheeler needs: it holds the bike at a lean that suits its speed and
 * steering, shifts the rider's weight, walks it backward and detects crashes. After the car's own
 * physics step it compares the velocity with that of the step before; a crash ends the balancing
 * until `ResetVehicle`. Each later frame poses the handlebar and the forks from the wheels, for
 * show, while the bike is visible.
 */
#include "vehicles/bike/BikeController.h"

#include "vehicles/Wheel.h"
#include "vehicles/support/Extensions.h"

namespace vehicles {
namespace {

constexpr float kWalkAcceleration = 5;    // m/s²
constexpr float kNudgeTorque = -0.001f;   // N m; lets a wheel that stands dead still begin to roll
constexpr float kForkFollowShare = 0.5f;  // per frame

}  // namespace

void BikeConfig::Describe(TypeBuilder<BikeConfig>& type) {
    type.Field("SpeedRollAngle", &BikeConfig::SpeedRollAngle)
        .Field("RollAngualrLimit", &BikeConfig::RollAngualrLimit)
        .Field("WheelOffsetInMaxRoll", &BikeConfig::WheelOffsetInMaxRoll)
        .Field("MaxHeightDiffWheelsForChangeCom", &BikeConfig::MaxHeightDiffWheelsForChangeCom)
        .Field("MaxPitchAngularInAir", &BikeConfig::MaxPitchAngularInAir)
        .Field("MaxYawAngularInAir", &BikeConfig::MaxYawAngularInAir)
        .Field("MaxReverseSpeedForCrash", &BikeConfig::MaxReverseSpeedForCrash)
        .Field("MaxSqrGForceForCrash", &BikeConfig::MaxSqrGForceForCrash)
        .Field("TargetReverseSpeed", &BikeConfig::TargetReverseSpeed);
}

void BikeController::Describe(TypeBuilder<BikeController>& type) {
    type.Base<CarController>()
        .Field("Bike", &BikeController::Bike)
        .Field("Handlebar", &BikeController::Handlebar)
        .Field("FrontFork", &BikeController::FrontFork)
        .Field("RearFork", &BikeController::RearFork)
        .Field("RearForkParent", &BikeController::RearForkParent)
        .Field("FrontComPosition", &BikeController::FrontComPosition)
        .Field("RearComPosition", &BikeController::RearComPosition)
        .Value("InCrash", &BikeController::InCrash)
        .Value("Lean", &BikeController::Lean);
}

float BikeController::Lean() const {
    // Positive to the left. Without a ground normal the bike is compared with its own up
    // direction, so the lean in the air is 0.
    return SignedAngle(GroundNormal().value_or(Owner().Up()), Owner().Up(), Owner().Forward());
}

void BikeController::ResetVehicle() {
    CarController::ResetVehicle();
    m_InCrash = false;
    SetBlockControl(false);
    // The next jolt check then measures from rest and not from the speed before the reset.
    m_PrevVelocity = Vector3::Zero;
}

void BikeController::OnCreate() {
    CarController::OnCreate();
    Require(Wheels.size() >= 2, "two wheels");
    Require(Handlebar && FrontFork && RearFork, "a Handlebar, a FrontFork or a RearFork");
    Require(FrontComPosition && RearComPosition, "a FrontComPosition or a RearComPosition");

    // `SwingRearFork` measures the hub in the frame of this parent, which must not turn along with
    // the fork.
    if (!RearForkParent) CreateRearForkParent();
    m_HandlebarStartRotation = Handlebar->LocalRotation();
    m_FrontForkStartPosition = FrontFork->LocalPosition();
    const Vector3 hub = RearFork->InverseTransformPoint(RearWheel()->Owner().Position());
    const Vector3 angles = Quaternion::LookRotation(-hub).EulerAngles();
    // The negated pitch cancels the hub's own angle within the fork. If the fork is pitched by 10
    // degrees in its parent and the hub by 5 more, looking at the hub gives 15, and the lock takes
    // it back to 10.
    m_RearForkLockRotation = Quaternion::Euler(angles.WithX(-angles.x));
}

void BikeController::CreateRearForkParent() {
    RearForkParent = SceneObject::Create(RearFork->Name() + "_Parent", RearFork->Parent());
    RearForkParent->SetLocalPosition(RearFork->LocalPosition());
    RearFork->SetParent(RearForkParent);
}

void BikeController::OnPhysicsStep() {
    CarController::OnPhysicsStep();
    const Vector3 velocity = Owner().InverseTransformDirection(RB()->Velocity());
    // Stored before the early return below, so the previous velocity stays current even during a
    // crash or with a dead wheel.
    const Vector3 prevVelocity = std::exchange(m_PrevVelocity, velocity);
    if (m_InCrash || FrontWheel()->IsDead() || RearWheel()->IsDead()) return;
    if (IsThrown(velocity, prevVelocity)) return Crash();

    if (CarControl() && VehicleIsGrounded()) ShiftWeight(CarControl()->Pitch());
    if (CurrentGear() == kReverse) WalkBackward(velocity);
    Balance();
}

bool BikeController::IsThrown(Vector3 velocity, Vector3 prevVelocity) const {
    // Both sides are squared: a limit of 25 means a change of more than 5 m/s within one physics
    // step, in the bike's own frame.
    const bool isJolted = (velocity - prevVelocity).LengthSquared() > Bike.MaxSqrGForceForCrash;
    return isJolted || (velocity.z < -Bike.MaxReverseSpeedForCrash && VehicleIsGrounded());
}

void BikeController::Crash() {
    // Set before the event is raised, so its listeners already find `InCrash` true.
    m_InCrash = true;
    OnCrashAction.Raise();
    SetBlockControl(true);
    // Undoes any shift of the rider's weight, since `ShiftWeight` no longer runs after this.
    RB()->SetCenterOfMass(COM->LocalPosition());
}

/// The further the bike has already tipped the way that the rider leans, the less the weight follows.
void BikeController::ShiftWeight(float pitch) {
    Vector3 center = COM->LocalPosition();
    if (pitch != 0) {
        const float frontLift = FrontWheel()->Owner().Position().y - RearWheel()->Owner().Position().y;
        // Leaning forward with the front wheel 0.3 m below the rear one and a limit of 0.6 gives
        // 0.5, so the weight goes half way to the front position.
        const float tipped = InverseLerp(0, Bike.MaxHeightDiffWheelsForChangeCom, frontLift * -Sign(pitch));
        center = Lerp((pitch > 0 ? FrontComPosition : RearComPosition)->LocalPosition(), center, tipped);
    }
    RB()->SetCenterOfMass(center);
}

void BikeController::WalkBackward(Vector3 velocity) {
    // The speed is written to the body directly, so the motor gives no more than the nudge, and
    // that only while the wheel stands still.
    RearWheel()->SetMotorTorque(RearWheel()->RPM() == 0 ? kNudgeTorque : 0);
    const float pedal = CarControl() ? CarControl()->BrakeReverse() : 0;
    // Only the forward part changes, by at most 0.1 m/s in a step of 0.02 s. Without a rider the
    // pedal is 0 and the bike slows to a stop.
    velocity.z = MoveTowards(velocity.z, -Bike.TargetReverseSpeed * pedal, kWalkAcceleration * Time::kFixedStep);
    RB()->SetVelocity(Owner().TransformDirection(velocity));
}

void BikeController::Balance() {
    const float lean = Lean();
    // Steering right asks for a negative lean. If the curve gives 40 degrees at this speed, half
    // steering wants -20; at a lean of -5 the error is -15, and the bike rolls further right.
    const float error = Bike.SpeedRollAngle.Evaluate(CurrentSpeed()) * -HorizontalControl() - lean;
    Vector3 spin = Owner().InverseTransformDirection(RB()->AngularVelocity());
    // The roll rate is replaced, not added to, so whatever roll a bump gave the body is dropped in
    // each step.
    spin.z = Bike.RollAngualrLimit.Evaluate(Abs(error)) * Sign(error);

    float extraYaw = 0;
    if (const Ref<ICarControl> rider = CarControl()) {
        // This adds to the present spin, so holding the pitch in the air builds the rotation up
        // step by step.
        if (!VehicleIsGrounded()) spin.x += Bike.MaxPitchAngularInAir * Time::kFixedStep * rider->Pitch();
        // It takes no more than a lifted front wheel, so the rider can also turn the bike while
        // the rear wheel is on the ground.
        if (!FrontWheel()->IsGrounded()) extraYaw = Bike.MaxYawAngularInAir * Time::kFixedStep * rider->Horizontal();
    }

    // A leaning tyre stands on its shoulder.
    const float offset = -Clamp(lean / 90, -1, 1) * Bike.WheelOffsetInMaxRoll;
    // At 45 degrees to the left with a full offset of 0.1, both wheels move to -0.05, the side
    // that they lean to.
    TransformExtensions::SetLocalX(FrontWheel()->Owner(), offset);
    TransformExtensions::SetLocalX(RearWheel()->Owner(), offset);
    // The extra yaw is added after the change to world axes, so it turns about the world's
    // vertical however far the bike leans.
    RB()->SetAngularVelocity(Owner().TransformDirection(spin) + Vector3::Up * extraYaw);
}

void BikeController::OnAfterFrame() {
    if (!VehicleIsVisible()) return;
    // Built from the start rotation each time, so steering does not add up over the frames.
    Handlebar->SetLocalRotation(m_HandlebarStartRotation * Quaternion::AngleAxis(CurrentSteerAngle(), Vector3::Up));
    if (!FrontWheel()->IsDead()) MoveFrontFork();
    if (!RearWheel()->IsDead()) SwingRearFork();
}

void BikeController::MoveFrontFork() {
    const Vector3 travel = FrontWheel()->Owner().InverseTransformPoint(FrontWheel()->Collider()->HubPosition());
    // Each frame covers half of what is left: a gap of 8 cm becomes 4, then 2, which smooths the
    // jumps of the wheel.
    FrontFork->SetLocalPosition(Lerp(FrontFork->LocalPosition(), m_FrontForkStartPosition + travel, kForkFollowShare));
}

void BikeController::SwingRearFork() {
    const Vector3 hub = RearForkParent->InverseTransformPoint(RearWheel()->Collider()->HubPosition());
    // Dropping x ignores the sideways shift that `Balance` gives the wheel, so the fork swings up
    // and down without twisting.
    const Quaternion target = m_RearForkLockRotation * Quaternion::LookRotation(-hub.WithX(0));
    RearFork->SetLocalRotation(Lerp(RearFork->LocalRotation(), target, kForkFollowShare));
}

}  // namespace vehicles

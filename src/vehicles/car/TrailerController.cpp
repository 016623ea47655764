/*
 * Hitches a trailer to a car with a configurable joint and keeps the trailer's wheels, leg and
 * lights in step with it. ConnectVehicle stores the car in m_Car and, if there is one, builds the
 * joint and chains the lights. The physics step then works from m_Car and the joint: it moves the
 * leg, notices a lost joint, draws the trailer in by shrinking the joint's linear limit, and sets
 * torque and brakes. A limit above 0 means that the trailer is still being drawn in, and 0 that it
 * is fully hitched.
 */
#include "vehicles/car/TrailerController.h"

#include "vehicles/Wheel.h"
#include "vehicles/car/CarController.h"
#include "vehicles/lights/CarLighting.h"

namespace vehicles {
namespace {

constexpr float kLimitSpring = 10000000;      // N/m
constexpr float kLimitDamper = 1000000;       // N per m/s
constexpr float kSupportSpeed = 1;            // m/s
constexpr float kMetDistance = 0.05f;         // m
constexpr float kClosedLimit = 0.01f;         // m
constexpr float kRollingTorque = 0.0000001f;  // N m: no drive, but the wheels count as meant to turn

// A null `lighting` undoes the chain. A car without lighting of its own is passed over.
void ChainLighting(CarController& car, Ref<CarLighting> lighting) {
    if (const Ref<CarLighting> own = car.GetComponent<CarLighting>()) own->SetAdditionalLighting(lighting);
}

}  // namespace

void ConfigurableJointConfig::Describe(TypeBuilder<ConfigurableJointConfig>& type) {
    using Config = ConfigurableJointConfig;
    type.Field("Axis", &Config::Axis)
        .Field("XMotion", &Config::XMotion)
        .Field("YMotion", &Config::YMotion)
        .Field("ZMotion", &Config::ZMotion)
        .Field("AngularXMotion", &Config::AngularXMotion)
        .Field("AngularYMotion", &Config::AngularYMotion)
        .Field("AngularZMotion", &Config::AngularZMotion)
        .Field("HighAngularXLimit", &Config::HighAngularXLimit)
        .Field("LowAngularXLimit", &Config::LowAngularXLimit)
        .Field("AngularYLimit", &Config::AngularYLimit)
        .Field("AngularZLimit", &Config::AngularZLimit)
        .Field("BrakeForce", &Config::BrakeForce)
        .Field("BreakTorque", &Config::BreakTorque);
}

void TrailerController::Describe(TypeBuilder<TrailerController>& type) {
    type.Base<VehicleController>()
        .Field("TrailerConnectorPosition", &TrailerController::TrailerConnectorPosition)
        .Field("TrailerSupportObject", &TrailerController::TrailerSupportObject)
        .Field("ConnectedSupportPosition", &TrailerController::ConnectedSupportPosition)
        .Field("DisconnectedSupportPosition", &TrailerController::DisconnectedSupportPosition)
        .Field("ConnectSpeed", &TrailerController::ConnectSpeed)
        .Field("JointConfig", &TrailerController::JointConfig)
        .Field("CarLighting", &TrailerController::CarLighting);
}

// Passing the car that is already connected rebuilds the joint and chains the lights afresh,
// without telling that car to lose the trailer. Passing null leaves the joint in place for
// OnPhysicsStep to remove.
void TrailerController::ConnectVehicle(Ref<CarController> car) {
    if (const Ref<CarController> previous = std::exchange(m_Car, car)) {
        ChainLighting(*previous, nullptr);
        if (CarLighting) CarLighting->SwithOffAllLights();
        if (previous != car && previous->ConnectedTrailer() == this) previous->LoseTrailer();
    }
    if (!car) return;
    CreateJoint();
    ChainLighting(*car, CarLighting);
}

void TrailerController::OnCreate() {
    VehicleController::OnCreate();
    if (!TrailerSupportObject) Log::Error("[{0}] trailer without TrailerSupportObject", Owner().Name());
    // The type is spelled in full because the field of the same name hides it inside this class.
    if (!CarLighting) CarLighting = GetComponent<vehicles::CarLighting>();
}

void TrailerController::OnPhysicsStep() {
    VehicleController::OnPhysicsStep();
    MoveSupport();

    // This comes before the test of m_Car, so that once ConnectVehicle(nullptr) has cleared it,
    // the trailer is braked as a parked one in the same step.
    if (m_Car && !HasJoint()) BreakAway();
    if (!m_Car) {
        RemoveJoint();
        return WorkWheels(0, 1);
    }

    if (m_AfterJointCreate) HoldUntilHitchesMeet();
    // The brakes stay off while the trailer is drawn in, since they would work against the pull.
    // Once the limit is 0 the brake follows the car's, and neutral takes away even the rolling
    // torque.
    if (m_Joint->LinearLimit > 0) {
        CloseJoint();
        WorkWheels(kRollingTorque, 0);
    } else {
        WorkWheels(m_Car->CurrentGear() == CarController::kNeutral ? 0 : kRollingTorque, m_Car->CurrentBrake());
    }
}

/// The trailer is lined up with the car while the joint takes its frames, so that the limits are about straight ahead.
void TrailerController::CreateJoint() {
    RemoveJoint();
    const Vector3 hitch = TrailerConnectorPosition->LocalPosition();
    const Vector3 hook = m_Car->TrailerConnectorPosition->LocalPosition();
    const Quaternion parked = rotation();

    SetRotation(m_Car->Owner().Rotation());
    m_Joint = Owner().AddComponent<ConfigurableJoint>([&](ConfigurableJoint& joint) {
        joint.ConnectedBody = m_Car->RB();
        joint.AutoConnectedAnchor = false;
        joint.ConnectedAnchor = hook;
        joint.Anchor = hitch;
        joint.Axis = JointConfig.Axis;
        joint.XMotion = JointConfig.XMotion;
        joint.YMotion = JointConfig.YMotion;
        joint.ZMotion = JointConfig.ZMotion;
        joint.AngularXMotion = JointConfig.AngularXMotion;
        joint.AngularYMotion = JointConfig.AngularYMotion;
        joint.AngularZMotion = JointConfig.AngularZMotion;
        joint.HighAngularXLimit = JointConfig.HighAngularXLimit;
        joint.LowAngularXLimit = JointConfig.LowAngularXLimit;
        joint.AngularYLimit = JointConfig.AngularYLimit;
        joint.AngularZLimit = JointConfig.AngularZLimit;
        joint.LinearLimitSpring = kLimitSpring;
        joint.LinearLimitDamper = kLimitDamper;
        joint.BreakForce = JointConfig.BrakeForce;
        joint.BreakTorque = JointConfig.BreakTorque;
        joint.BodiesCollide = false;
    });
    SetRotation(parked);

    // The parked rotation must be back before this, because turning the trailer moves its hitch
    // and so changes the gap. With the limit equal to the gap, say 0.8 m, the joint starts at the
    // edge of its play instead of pulling at once.
    m_Joint->LinearLimit = HitchGap().Length();
    m_AfterJointCreate = true;
}

void TrailerController::RemoveJoint() {
    if (m_Joint) m_Joint->SetEnabled(false);  // or it would hold until the frame ends
    Destroy(std::exchange(m_Joint, nullptr));
    m_AfterJointCreate = false;
}

/// A car that was joined through `ConnectVehicle` alone does not know of the trailer, and must not be asked to toggle.
void TrailerController::BreakAway() {
    if (m_Car->ConnectedTrailer() == this) {
        m_Car->TryConnectDisconnectTrailer();
    } else {
        ConnectVehicle(nullptr);
    }
}

// Runs in world space from the trailer's hitch to the car's hook. m_Car must be set.
Vector3 TrailerController::HitchGap() const {
    return m_Car->TrailerConnectorPosition->Position() - TrailerConnectorPosition->Position();
}

void TrailerController::MoveSupport() {
    if (!TrailerSupportObject) return;
    const Vector3 position = TrailerSupportObject->LocalPosition();
    // The target changes with m_Car, so the leg turns round midway if the trailer is hitched or
    // let go while it moves.
    if (Approximately(position, SupportTargetPos())) return;
    TrailerSupportObject->SetLocalPosition(MoveTowards(position, SupportTargetPos(), kSupportSpeed * Time::kFixedStep));
}

/// Without speed of its own the trailer cannot overshoot into the car.
void TrailerController::HoldUntilHitchesMeet() {
    RB()->SetVelocity(Vector3::Zero);
    RB()->SetAngularVelocity(Vector3::Zero);
    // Once the gap falls below 5 cm the flag stays down and the trailer keeps its speed; only a
    // new joint raises it again.
    m_AfterJointCreate = HitchGap().Length() >= kMetDistance;
}

// Each step takes off a fixed share of what is left: with ConnectSpeed 2 and a step of 0.02 s, a
// limit of 1 m becomes 0.96 m, then about 0.92 m. That alone would never arrive at 0, which
// OnPhysicsStep waits for, so a limit under 1 cm is set to 0 outright.
void TrailerController::CloseJoint() {
    float& limit = m_Joint->LinearLimit;
    limit = limit < kClosedLimit ? 0 : Lerp(limit, 0, ConnectSpeed * Time::kFixedStep);
}

void TrailerController::WorkWheels(float motorTorque, float brake) {
    for (const Ref<Wheel>& wheel : Wheels) {
        wheel->SetMotorTorque(motorTorque, true);
        wheel->SetBrakeTorque(brake);
    }
}

}  // namespace vehicles

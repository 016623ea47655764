/*
 * Turns the driver's steering into wheel angles and, in a slide or on a brake stand, into extra
 * yaw on the body. UpdateSteering first decides whether the drift help applies, adjusts the body's
 * spin, and then turns the wheels with the same decision. The angle between the car and its
 * velocity drives most of this: yaw of the opposite sign widens the slide, yaw of the same sign
 * closes it.
 */
#include <algorithm>

#include "vehicles/Wheel.h"
#include "vehicles/car/CarController.h"

namespace vehicles {
namespace {

constexpr float kStep = Time::kFixedStep;
constexpr float kMinSlideAngle = 0.001f;    // degrees
constexpr float kFullResistanceAngle = 60;  // degrees of slide
constexpr float kMaxResistedAngle = 150;    // degrees of slide
constexpr float kDriftLimitRate = 10;       // 1/s with all wheels on the ground
constexpr float kBrakeStandSpinFactor = 5;

bool LiesBetween(float value, float a, float b) {
    return Min(a, b) < value && value < Max(a, b);
}

}  // namespace

void CarController::SetUpSteering() {
    for (const Ref<Wheel>& wheel : Wheels) {
        if (!wheel->IsSteeringWheel()) continue;
        m_SteeringWheels.push_back(wheel);
        m_WheelMaxSteerAngle = Max(m_WheelMaxSteerAngle, Abs(wheel->SteerPercent));
    }
    // The tilt is read once, before the model is first turned, because TurnSteerWheelModel
    // overwrites the rotation it comes from.
    if (SteerWheel) m_SteerWheelTilt = SteerWheel->LocalEulerAngles().x;
}

void CarController::UpdateSteering() {
    const bool isHelping = NeedsDriftHelp();
    if (isHelping) {
        // Yaw help needs a steering wheel on the ground, but the counter-steer in TurnWheels goes
        // on in the air.
        if (std::ranges::any_of(m_SteeringWheels, &Wheel::IsGrounded)) HelpAngularVelocity();
    } else if (CurrentSpeed() < Steer.MinSpeedForHelp && IsOnBothPedals()) {
        SpinOnBrakeStand();
    }
    TurnWheels(isHelping);
}

bool CarController::NeedsDriftHelp() const {
    const float slide = Abs(VelocityAngle());
    // Near-zero angles are no slide, and beyond the maximum the car is no longer helped, as in a
    // spin. Reverse and neutral get no help either.
    return slide > kMinSlideAngle && slide < Steer.MaxVelocityAngleForHelp && CurrentSpeed() > Steer.MinSpeedForHelp &&
           m_CurrentGear > kNeutral;
}

/// Yaws the body the way the driver steers, beyond what the tyres could do: out of a slide, or into one on the hand
/// brake.
void CarController::HelpAngularVelocity() {
    const Vector3 spin = RB()->AngularVelocity();
    const float slide = VelocityAngle();
    const float steering = HorizontalControl();

    float help = 0;
    // Holds when the driver steers toward the velocity, that is, against the slide.
    if (steering * slide >= 0 && Abs(slide) < kMaxResistedAngle) {
        // Positive while the slide widens: at an angle of -20 degrees a yaw rate of 1 gives 1, at
        // +20 degrees it gives -1.
        const float slideGrowth = slide < 0 ? spin.y : -spin.y;
        help = Steer.DriftResistanceCurve.Evaluate(slideGrowth) * Clamp01(Abs(slide) / kFullResistanceAngle);
    }
    if (InHandBrake()) help += Steer.HandBrakeAngularHelpCurve.Evaluate(-Abs(spin.y));

    const float strength = steering * Clamp01(CurrentSpeed() / Steer.MaxSpeedForMaxAngularHelp);
    // The limit acts on the yaw the body already has; the help is added afterwards and is not cut
    // in this step.
    RB()->SetAngularVelocity(spin.WithY(LimitDrift(spin.y) + help * strength * kStep));
}

/// Takes away yaw that widens the slide: none of it up to half the limit angle, all of it from the limit on.
float CarController::LimitDrift(float yawRate) const {
    const float limit = Steer.DriftLimitAngle;
    if (limit <= 0 || VelocityAngle() * yawRate >= 0) return yawRate;
    // With a limit of 60 degrees, a slide of 45 leaves half of the yaw rate.
    const float allowed = yawRate * InverseLerp(limit, limit / 2, Abs(VelocityAngle()));
    // Only wheels on the ground can hold the car: with two of four down the correction runs at
    // half rate, and in the air not at all.
    const float grounded = float(std::ranges::count_if(Wheels, &Wheel::IsGrounded)) / float(Wheels.size());
    return Lerp(yawRate, allowed, kDriftLimitRate * grounded * kStep);
}

void CarController::SpinOnBrakeStand() {
    const Vector3 spin = RB()->AngularVelocity();
    const float help = Steer.HandBrakeAngularHelpCurve.Evaluate(Abs(spin.y)) * kBrakeStandSpinFactor;
    RB()->SetAngularVelocity(spin.WithY(spin.y + help * HorizontalControl() * kStep));
}

void CarController::TurnWheels(bool isHelping) {
    const float lock = Steer.MaxSteerAngle;
    const auto withinLock = [lock](float angle) { return Clamp(angle, -lock, lock); };
    const bool movesForward = VehicleDirection() == 1;

    // At an intensity of 0.8, a slide of 20 degrees gives 16 degrees of counter-steer. The
    // speed-dependent share below does not reduce it, only the driver's part.
    const float counterSteer = isHelping ? withinLock(VelocityAngle() * Steer.HelpDriftIntensity) : 0;
    const float lockShare = Steer.EnableSteerLimit && movesForward ? Steer.SteerLimitCurve.Evaluate(CurrentSpeed()) : 1;
    const float target = withinLock(counterSteer + lockShare * HorizontalControl() * lock);

    // The wheels are turning toward the velocity if the current angle lies strictly between the
    // previous one and the slide angle, as 7 does between 5 and 20. Wheels that stood still do not
    // count as turning toward it.
    const bool fightsSlide = isHelping && !LiesBetween(m_CurrentSteerAngle, m_PrevSteerAngle, VelocityAngle());
    const Curve& rates = fightsSlide ? Steer.SteerChangeSpeedFromVelocity : Steer.SteerChangeSpeedToVelocity;
    const float rate = lockShare * rates.Evaluate(Abs(VelocityAngle() - m_CurrentSteerAngle));

    // As with castor, the wheels keep a part of their line while the body swings above them.
    const float castor = movesForward ? (VelocityAngle() - PrevVelocityAngle()) * (lock / 90) : 0;

    // Has to follow the test above, which still needs the older angle.
    m_PrevSteerAngle = m_CurrentSteerAngle;
    // The castor part is added after the rate limit, so it acts at once; the lock still bounds the
    // sum.
    m_CurrentSteerAngle = withinLock(MoveTowards(m_CurrentSteerAngle, target, rate * kStep) + castor);
    for (const Ref<Wheel>& wheel : m_SteeringWheels) wheel->SetSteerAngle(m_CurrentSteerAngle);
}

void CarController::TurnSteerWheelModel() {
    if (!SteerWheel) return;
    const float turn = m_CurrentSteerAngle / Steer.MaxSteerAngle * SteerWheelMaxAngle;
    // The tilt is kept apart from the turn, so the model spins about its tilted column.
    SteerWheel->SetLocalRotation(Quaternion::AngleAxis(m_SteerWheelTilt, Vector3::Right) *
                                 Quaternion::AngleAxis(turn, Vector3::Back));
}

}  // namespace vehicles

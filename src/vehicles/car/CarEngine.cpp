/*
 * Simulates the engine from starter to torque. While it is off, a throttle above one half starts a
 * cranking routine, which runs by frames and at its end decides whether the engine catches. While
 * it is on, each physics step reads the pedals, works out the traction control, moves the engine
 * speed toward a target taken from the wheels or from free revving, and then updates rev limiter,
 * turbo and boost. CurrentMotorTorque combines the results into one factor.
 */
#include "platform/core/Random.h"
#include "vehicles/Wheel.h"
#include "vehicles/car/CarController.h"

namespace vehicles {
namespace {

constexpr float kStep = Time::kFixedStep;
constexpr float kThrottleToStart = 0.5f;
constexpr float kThrottleToPull = 0.1f;  // below this the engine only coasts
constexpr float kThrottleToSpool = 0.2f;
constexpr float kFreeRevLead = 1000;  // rpm by which an unloaded engine's target runs ahead of it
constexpr float kFullLoadGap = 300;   // rpm between the engine and its target

}  // namespace

void CarController::StartEngine() {
    if (!m_Cranking.IsRunning()) m_Cranking = StartRoutine(DoStartEngine());
}

void CarController::StopEngine() {
    m_EngineIsOn = false;
    m_EngineRPM = 0;
    OnStopEngineAction.Raise();
}

void CarController::PlayBackfireWithProbability(float probability) {
    // A probability of 0.2 fires when the draw is 0.2 or less.
    if (probability >= Random::Value()) BackFireAction.Raise();
}

float CarController::EngineHealth() const {
    return EngineDamageableObject ? EngineDamageableObject->HealthPercent() : 1;
}

float CarController::CurrentMotorTorque() const {
    // The curve is read in thousands, so 6500 rpm is looked up at 6.5.
    const float curve = Engine.MotorTorqueFromRpmCurve.Evaluate(m_EngineRPM * 0.001f);
    const float turbo = 1 + m_CurrentTurbo * Engine.TurboAdditionalTorque;
    const float boost = m_InBoost ? 1 + Engine.BoostAdditionalPower : 1;
    const float traction = Steer.TCS > 0 ? m_TCSMultiplayer : 1;
    const float limit = Engine.SpeedLimit;
    // With a limit of 40 m/s the factor is 1 at 20, 0.5 at 30 and 0 at 40.
    const float limiter = limit > 0 ? InverseLerp(limit, limit / 2, CurrentSpeed()) : 1;
    // The factors multiply: full turbo at 0.2 and boost at 1 give 1.2 * 2, or 2.4 times the curve.
    return curve * turbo * boost * traction * limiter;
}

void CarController::SetUpEngine() {
    m_BoostAmount = Engine.BoostAmount;
    m_MaxMotorTorque = Engine.MaxMotorTorque / float(m_DriveWheels.size());
    if (!StartEngineInAwake) return;
    m_EngineIsOn = true;
    m_EngineRPM = MinRPM();
}

void CarController::UpdateEngine() {
    if (!m_EngineIsOn) return WaitForStart();

    ReadPedals();
    UpdateTractionControl();
    // The health comes after the traction control, which thus judges the driver's pedal and not
    // the weakened one. The loss does not build up, since ReadPedals stores a new value in each
    // step.
    m_CurrentAcceleration *= EngineHealth();

    // During a cut-off FollowTargetRPM is skipped, so the load stays 0.
    m_EngineLoad = 0;
    if (m_InCutOff) UpdateCutOff();
    // The flag is tested again instead of using an else: UpdateCutOff may just have cleared it,
    // and the engine then follows its target in the same step.
    if (!m_InCutOff) FollowTargetRPM();
    // As long as the speed stays at or above the threshold, the timer restarts in each step and
    // another backfire is drawn.
    if (m_EngineRPM >= Engine.CutOffRPM) {
        PlayBackfireWithProbability();
        m_InCutOff = true;
        m_CutOffTimer = Engine.CutOffTime;
    }

    if (Engine.EnableTurbo) UpdateTurbo();
    UpdateBoost();
}

void CarController::WaitForStart() {
    // UpdateBoost does not run with the engine off, so the flag has to be cleared here.
    m_InBoost = false;
    // While cranking, the routine owns the engine speed; zeroing it here would undo its progress.
    if (m_Cranking.IsRunning()) return;
    m_EngineRPM = m_CurrentAcceleration = m_CurrentTurbo = m_CurrentBrake = 0;
    if (m_CarControl && m_CarControl->Acceleration() > kThrottleToStart) StartEngine();
}

ResumableRoutine CarController::DoStartEngine() {
    OnStartEngineAction.Raise(StartEngineDellay);
    m_EngineRPM = 0;
    for (float timer = 0; timer < StartEngineDellay;) {
        co_await NextFrame();
        timer += Time::Delta();
        const float progress = InverseLerp(0, StartEngineDellay, timer);
        // The square makes the speed rise slowly at first: halfway through, an idle of 700 rpm has
        // reached only 175.
        m_EngineRPM = MinRPM() * progress * progress;
    }
    m_EngineRPM = MinRPM();
    // At a health of 0.3 the engine catches when the draw is 0.3 or less. If it fails, the routine
    // is over, and WaitForStart cranks again while the throttle is held.
    m_EngineIsOn = !EngineDamageableObject || EngineHealth() >= Random::Value();
}

void CarController::ReadPedals() {
    m_CurrentAcceleration = IsDriven() ? m_CarControl->Acceleration() : 0;
    m_CurrentBrake = IsDriven() ? m_CarControl->BrakeReverse() : 0;
    const bool reversesOnBrakePedal = IsLocalVehicle() && Gearbox.AutomaticGearBox && m_CurrentGear == kReverse;
    // In reverse the brake pedal drives and the throttle brakes. Swapping here lets all later
    // steps treat acceleration as drive, whichever way the car goes.
    if (reversesOnBrakePedal) std::swap(m_CurrentAcceleration, m_CurrentBrake);
}

/// At full strength the torque fades between a normalized slip of 1 and 1.5; at less, up to half a unit later.
void CarController::UpdateTractionControl() {
    m_TCSMultiplayer = 1;
    if (Steer.TCS <= 0 || m_CurrentAcceleration <= kThrottleToPull) return;

    float slip = 0;
    for (const Ref<Wheel>& wheel : m_DriveWheels) slip += wheel->ForwardSlipNormalized();
    slip /= float(m_DriveWheels.size());
    // At full strength this is 1.5, so a mean slip of 1.2 lets through (1.5 - 1.2) * 2 = 0.6 of
    // the torque. At half strength it is 1.75.
    const float slipWithoutTorque = 2 - Steer.TCS / 2;
    m_TCSMultiplayer = Clamp01((slipWithoutTorque - slip) * 2);
}

void CarController::UpdateCutOff() {
    if (m_CutOffTimer > 0) {
        m_CutOffTimer -= kStep;
        m_EngineRPM = Lerp(m_EngineRPM, Engine.TargetCutOffRPM, Engine.RPMEngineToRPMWheelsFast * kStep);
    } else {
        // Sets the exact value however far the pull has come, so that the engine leaves the
        // cut-off below the threshold.
        m_EngineRPM = Engine.TargetCutOffRPM;
        m_InCutOff = false;
    }
}

void CarController::FollowTargetRPM() {
    // The lower bound is what keeps the engine idling when the wheels stand still or the throttle
    // is released.
    m_TargetRPM = Clamp(UnclampedTargetRPM(), MinRPM(), MaxRPM());
    const bool isPullingUp = Abs(m_CurrentAcceleration) > kThrottleToPull && m_TargetRPM > m_EngineRPM;
    const float rate = isPullingUp ? Engine.RPMEngineToRPMWheelsFast : Engine.RPMEngineToRPMWheelsSlow;
    // Taken before the speed moves. A gap of 150 rpm at full throttle gives a load of 0.5; without
    // throttle the load is 0.
    m_EngineLoad = Clamp((m_TargetRPM - m_EngineRPM) / kFullLoadGap, -1, 1) * m_CurrentAcceleration;
    m_EngineRPM = Lerp(m_EngineRPM, m_TargetRPM, rate * kStep);
}

/// The engine is tied to wheels that turn with the gear; otherwise it revs freely, as if the clutch slipped.
float CarController::UnclampedTargetRPM() const {
    if (IsInMissingReverse()) return 0;
    const float wheelRPM = DriveWheelRPM();
    // The product is positive only when the wheels turn the way the gear drives, backward in
    // reverse included; in neutral it is 0. The hand brake ties the engine to the wheels whichever
    // way they turn.
    if (wheelRPM * float(m_CurrentGear) > 0 || InHandBrake()) return Abs(wheelRPM * RatioOf(m_CurrentGear));
    // The throttle fixes where free revs settle: at 0.8 that is 4000 rpm, as (4000 + 1000) * 0.8
    // is 4000 again.
    return (m_EngineRPM + kFreeRevLead) * m_CurrentAcceleration;
}

/// The mean of the drive wheels that the car still has.
float CarController::DriveWheelRPM() const {
    float sum = 0;
    int count = 0;
    for (const Ref<Wheel>& wheel : m_DriveWheels) {
        if (!wheel->IsEnabled()) continue;
        sum += wheel->RPM();
        ++count;
    }
    // With no wheel left, idle speed stands in for the mean and avoids a division by zero.
    return count > 0 ? sum / float(count) : MinRPM();
}

void CarController::UpdateTurbo() {
    const float revs = Clamp01(m_EngineRPM / Engine.CutOffRPM);
    const float target = InChangeGear() || m_CurrentAcceleration < kThrottleToSpool ? 0 : revs;
    // Revs set both the goal and the pace: at 3400 rpm with a cut-off at 6800, pressure heads for
    // 0.5 at half of TurboIncreaseSpeed. A gear change or a light throttle lets it fall at the
    // full decrease rate.
    const float rate = target > m_CurrentTurbo ? revs * Engine.TurboIncreaseSpeed : Engine.TurboDecreaseSpeed;
    m_CurrentTurbo = Lerp(m_CurrentTurbo, target, rate * kStep);
}

void CarController::UpdateBoost() {
    m_InBoost = Engine.EnableBoost && IsDriven() && m_CarControl->Boost() && m_BoostAmount > 0;
    if (m_InBoost) m_BoostAmount = Max(m_BoostAmount - kStep, 0);
}

}  // namespace vehicles

/*
 * Turns simple driving wishes, such as an angle to a point or a speed to reach, into the stored
 * controls that the car gets through `SetCarControl`. `TakeWheel` has to come first, because the
 * steering and speed helpers read the car and the configuration that it fills in. One timer serves
 * both halves of getting unstuck: `WatchForBeingStuck` counts the wait with it, and
 * `KeepReversing` the way back.
 */
#include "vehicles/ai/BaseAIControl.h"

#include "platform/core/Random.h"
#include "vehicles/ai/AIPath.h"
#include "vehicles/car/CarController.h"
#include "vehicles/settings/Settings.h"

namespace vehicles {
namespace {

// A car is stuck while it is slower than this with more pedal than that.
constexpr float kStuckSpeed = 1;  // m/s
constexpr float kStuckPedal = 0.1f;

}  // namespace

void BaseAIControl::Describe(TypeBuilder<BaseAIControl>& type) {
    type.Field("AIConfigAsset", &BaseAIControl::AIConfigAsset).Value("Reverse", &BaseAIControl::Reverse);
}

void BaseAIControl::CheckContent() const {
    if (!GetComponent<CarController>()) throw std::invalid_argument("CarController not found");
}

void BaseAIControl::SetActiveTrigger(Ref<AITrigger> trigger) {
    // The old zone's boost ends before the new zone draws its own chance, so a boost is not
    // carried over into a zone that grants none.
    if (m_ActiveTrigger && m_ActiveTrigger->Boost()) m_Controls.Boost = false;
    m_ActiveTrigger = trigger;
    if (trigger && trigger->Boost() && Random::Value() < trigger->BoostProbability) m_Controls.Boost = true;
}

void BaseAIControl::OnTriggerEnter(Collider& other) {
    const Ref<AITrigger> trigger = other.GetComponent<AITrigger>();
    if (trigger && trigger != m_ActiveTrigger) SetActiveTrigger(trigger);
}

void BaseAIControl::OnTriggerExit(Collider& other) {
    // Leaving a zone that another has already replaced changes nothing, as the active trigger then
    // sits on a different object.
    if (m_ActiveTrigger && &m_ActiveTrigger->Owner() == &other.Owner()) SetActiveTrigger(nullptr);
}

bool BaseAIControl::TakeWheel() {
    m_Car = GetComponent<CarController>();
    if (!m_Car) {
        Log::ErrorAt(this, "CarController not found");
        SetEnabled(false);
        return false;
    }
    m_Car->SetCarControl(this);
    m_AiDetectionMask = LayerMask::Of(B::GameSettings().LayerForAiDetection);
    if (!AIConfigAsset) {
        Log::ErrorAt(this, "AIConfigAsset is Null");
        return false;
    }
    m_Config = AIConfigAsset->AIConfig;
    return true;
}

void BaseAIControl::SetVertical(float value) {
    // A value of -0.4 becomes throttle 0 and brake 0.4. One of the two is zero, so their sum in
    // `Vertical` is the strength of the wish.
    m_Controls.Acceleration = Max(value, 0);
    m_Controls.BrakeReverse = Max(-value, 0);
}

void BaseAIControl::Park() {
    SetVertical(0);
    m_Controls.Horizontal = 0;
    m_Controls.HandBrake = true;
}

float BaseAIControl::AngleTo(Vector3 point) const {
    return SignedAngle(Vector3::Forward, Owner().InverseTransformPoint(point).WithY(0), Vector3::Up);
}

void BaseAIControl::SteerBy(float angle) {
    const float lock = m_Car->Steer.MaxSteerAngle;
    m_Controls.Horizontal = lock == 0 ? 0 : Clamp(angle / lock * m_Config.SetSteerAngleMultiplayer, -1, 1);
}

float BaseAIControl::SpeedForBend(float angle, float straightSpeed) const {
    // With a look angle of 30, a least speed of 5 and a straight speed of 25, bends of 0, 15, 30
    // and 45 degrees give 25, 15, 5 and 15 m/s.
    const float straightness = Min(Abs(1 - Abs(angle) / m_Config.LookAngleSppedFactor), 1);
    return Clamp(Lerp(m_Config.MinSpeed, straightSpeed, straightness), m_Config.MinSpeed, m_Config.MaxSpeed);
}

float BaseAIControl::PedalFor(float targetSpeed) const {
    const float speed = m_Car->CurrentSpeed();
    // A standing car would divide by zero below. When moving at 20 m/s, a target of 25 gives 0.25
    // and one of 15 gives -0.25.
    if (speed == 0) return targetSpeed > 0 ? 1 : 0;
    return Clamp(targetSpeed / speed - 1, -1, 1);
}

RayHit BaseAIControl::LookForVehicle(const Ray& ray, float length) const {
    return Physics::Raycast(ray, length, {m_AiDetectionMask, QueryTriggerInteraction::Collide});
}

void BaseAIControl::WatchForBeingStuck(float reversePedal) {
    const bool isStuck = m_Car->CurrentSpeed() < kStuckSpeed && Vertical() > kStuckPedal;
    if (isStuck && m_ReverseTimer < m_Config.ReverseWaitTime) {
        m_ReverseTimer += Time::kFixedStep;
        return;
    }
    m_ReverseTimer = 0;
    if (!isStuck) return;

    m_Reverse = Time::Now() - m_LastReverseTime > m_Config.BetweenReverseTimeForReset;
    // These controls hold for the whole reverse, since `KeepReversing` writes none.
    m_Controls.Horizontal = m_Reverse ? -Horizontal() : 0;
    SetVertical(m_Reverse ? -reversePedal : 0);
    if (!m_Reverse) m_Car->ResetVehicle();
}

void BaseAIControl::KeepReversing() {
    if (m_ReverseTimer < m_Config.ReverseTime) {
        m_ReverseTimer += Time::kFixedStep;
        return;
    }
    m_LastReverseTime = Time::Now();
    m_ReverseTimer = 0;
    m_Reverse = false;
}

bool BaseAIControl::IsDue(float& lastTime, float interval) {
    if (Time::Now() - lastTime < interval) return false;
    // The next interval runs from this call: with 0.1 s, a check that comes at 0.13 makes the next
    // one due at 0.23.
    lastTime = Time::Now();
    return true;
}

}  // namespace vehicles

/*
 * Turns the circling of one finger into a wheel angle and a steering value. Touch callbacks move a
 * target angle; in each frame the current angle is damped towards it, the wheel is drawn there,
 * and the value is sent while it moves. A press has to come before the drags, since it notes the
 * wheel's centre and the finger angle from which the first turn is measured.
 */
#include "touch/types/SteeringWheel.h"

#include "touch/TouchControl.h"

namespace touch {
namespace {

constexpr float kDefaultWheelSize = 100;
constexpr float kArrivalAngle = 0.01f;  // degrees

}  // namespace

void ControlTypeSteeringWheel::Describe(TypeBuilder<ControlTypeSteeringWheel>& type) {
    using Self = ControlTypeSteeringWheel;
    type.Field("m_InputSimulate", &Self::m_InputSimulate)
        .Field("m_TimeMode", &Self::m_TimeMode)
        .Field("m_Wheel", &Self::m_Wheel)
        .Field("m_Deadzone", &Self::Deadzone)
        .Field("m_CanSnap", &Self::CanSnap)
        .Field("m_SnapAngle", &Self::SnapAngle)
        .Field("m_HasMaxAngle", &Self::HasMaxAngle)
        .Field("m_MaxAngle", &Self::MaxAngle)
        .Field("m_Sensitivity", &Self::Sensitivity)
        .Field("m_SteerDamping", &Self::m_SteerDamping)
        .Field("m_Recenter", &Self::m_Recenter)
        .Field("m_LiftDamping", &Self::m_LiftDamping);
}

void ControlTypeSteeringWheel::SetRecenter(bool recenter) {
    if (!std::exchange(m_Recenter, recenter) && recenter) m_TargetAngle = 0;
}

void ControlTypeSteeringWheel::Setup() {
    if (!m_Wheel) m_Wheel = MakePart("Wheel", m_Control->Owner(), kDefaultWheelSize);
    // The angle at which the wheel was placed becomes its rest: at a current angle of 0 the steer
    // angle is minus the origin, and drawing its negative gives the placed angle back.
    m_OriginAngle = m_Wheel->Owner().LocalEulerAngles().z;
}

void ControlTypeSteeringWheel::InteractAfterBegin(const Touch& touch) {
    if (!IsFirstFinger(touch)) return;
    const std::optional<Vector2> point = TouchableArea().PointToPointInArea(touch.ScreenPosition);
    if (!point) return;
    m_WheelPosition = m_Wheel->Owner().LocalPosition().XY();
    m_TargetAngle = m_CurrentAngle;
    m_PreviousAngle = FingerAngle(*point);
}

void ControlTypeSteeringWheel::InteractAfterDrag(const Touch& touch) {
    if (!IsFirstFinger(touch)) return;
    if (const auto point = TouchableArea().PointToPointInArea(touch.ScreenPosition)) CalculateSteerAngle(*point);
}

void ControlTypeSteeringWheel::CalculateSteerAngle(Vector2 position) {
    const float angle = FingerAngle(position);
    // The previous angle is updated inside the dead zone too, so a finger that leaves it adds no
    // jump for the way it made there.
    const float turn = angle - std::exchange(m_PreviousAngle, angle);
    if ((position - m_WheelPosition).LengthSquared() < Deadzone * Deadzone) return;
    // The angle from up has no sign: clockwise it grows on the right, 80 to 90 for +10, and
    // shrinks on the left, 90 to 80, where the flip gives +10 again.
    m_TargetAngle += position.x > m_WheelPosition.x ? turn : -turn;
    if (HasMaxAngle) m_TargetAngle = Clamp(m_TargetAngle, -MaxAngle, MaxAngle);
}

void ControlTypeSteeringWheel::InteractBeforeEnd(const Touch&) {
    if (FingerCount() <= 1 && m_Recenter) m_TargetAngle = 0;
}

void ControlTypeSteeringWheel::UpdateSteerWheel() {
    const float target = CanSnap && SnapAngle != 0 ? SnapAngle * Round(m_TargetAngle / SnapAngle) : m_TargetAngle;
    // Taken before the move, so the frame of arrival still sends its value and later frames at
    // rest send none.
    const bool wasThere = m_CurrentAngle == target;
    m_CurrentAngle = Abs(target - m_CurrentAngle) > kArrivalAngle
                         ? SmoothDamp(m_CurrentAngle, target, m_DampVelocity, SmoothTime(), DeltaTimeOf(m_TimeMode))
                         : target;

    m_SteerMotion = MotionAt(m_CurrentAngle);
    m_SteerAngle = m_CurrentAngle - m_OriginAngle;
    m_Wheel->Owner().SetLocalEulerAngles({0, 0, -m_SteerAngle});
    if (!wasThere) m_InputSimulate.SendValueToControl(m_SteerMotion);
}

float ControlTypeSteeringWheel::MotionAt(float angle) const {
    if (!HasMaxAngle) return Clamp(angle, -1, 1);
    return MaxAngle == 0 ? 0 : angle / MaxAngle;
}

}  // namespace touch

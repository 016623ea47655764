#pragma once

#include "platform/scripting/support/TimeMode.h"
#include "touch/simulation/InputSimulate.h"
#include "touch/types/ControlType.h"

namespace touch {

/// A wheel that the first finger turns by circling its centre. Angles are degrees clockwise, and add up past 360.
class ControlTypeSteeringWheel final : public TControlType {
public:
    float Deadzone = 20;  // units round the centre in which a finger turns nothing
    bool CanSnap = false;
    float SnapAngle = 45;  // 0 for no snapping
    bool HasMaxAngle = true;
    float MaxAngle = 720;  // each way
    float Sensitivity = 1;

    static void Describe(TypeBuilder<ControlTypeSteeringWheel>& type);

    Ref<RectTransform> Wheel() const { return m_Wheel; }
    /// -1..1: the angle over the maximum angle, or without one the angle itself, clamped.
    float SteerMotion() const { return m_SteerMotion; }
    float SteerAngle() const { return m_SteerAngle; }
    float SmoothTime() const { return m_Recenter && FingerCount() == 0 ? m_LiftDamping : m_SteerDamping; }
    bool Recenter() const { return m_Recenter; }
    /// Switching it on sends the wheel back to the centre.
    void SetRecenter(bool recenter);

    void OnCreate() override { Setup(); }
    void OnFrame() override { UpdateSteerWheel(); }
    void Enable() override { m_InputSimulate.OnEnabled(LogContext()); }
    void Disable() override { m_InputSimulate.OnDisabled(); }
    void InteractAfterBegin(const Touch& touch) override;
    void InteractAfterDrag(const Touch& touch) override;
    void InteractBeforeEnd(const Touch& touch) override;

private:
    void Setup();
    void UpdateSteerWheel();
    void CalculateSteerAngle(Vector2 position);
    /// From up to the finger, 0..180 on either side, times the sensitivity.
    float FingerAngle(Vector2 position) const { return Angle(Vector2::Up, position - m_WheelPosition) * Sensitivity; }
    float MotionAt(float angle) const;

    InputSimulateAxis m_InputSimulate;
    TimeMode m_TimeMode = TimeMode::GameTime;
    Ref<RectTransform> m_Wheel;
    float m_SteerDamping = 0.1f;  // s
    bool m_Recenter = true;
    float m_LiftDamping = 0.2f;  // s

    Vector2 m_WheelPosition;
    float m_TargetAngle = 0;
    float m_CurrentAngle = 0;
    float m_PreviousAngle = 0;
    float m_SteerMotion = 0;
    float m_SteerAngle = 0;
    float m_OriginAngle = 0;
    float m_DampVelocity = 0;
};

}  // namespace touch

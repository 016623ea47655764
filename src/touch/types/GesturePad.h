#pragma once

#include "touch/simulation/InputSimulate.h"
#include "touch/types/ControlType.h"

namespace touch {

/// Recognises pan, pinch and twist. Each needs an exact number of fingers, starts when its change within one frame
/// reaches its threshold, and goes on until that number of fingers changes.
class ControlTypeGesturePad final : public TControlType {
public:
    float PanThreshold = 1.5f;  // reference units a frame
    Vector2 PanSensitivity{1, 1};
    float PinchThreshold = 0.1f;  // relative change a frame
    float PinchSensitivity = 1;
    float TwistThreshold = 0.1f;  // degrees a frame
    float TwistSensitivity = 1;

    Vector2 PanDelta;
    float PinchDelta = 0;  ///< The relative change of the squared spread in this frame.
    float PinchScale = 1;  ///< The squared spread, relative to the gesture's start.
    float TwistDelta = 0;  ///< Degrees counter-clockwise in this frame.
    float TwistAngle = 0;  ///< Degrees clockwise since the gesture's start, 0..360.
    bool IsPanning = false;
    bool IsPinching = false;
    bool IsTwisting = false;

    // Each is raised when its delta changes.
    Signal<Vector2> EventPan;
    Signal<float> EventPinch;
    Signal<float> EventTwist;

    static void Describe(TypeBuilder<ControlTypeGesturePad>& type);

    void OnFrame() override;
    void Enable() override;
    void Disable() override;
    void InteractAfterBegin(const Touch& touch) override;
    void InteractAfterEnd(const Touch& touch) override;

private:
    void ValidateGesture();
    void UpdatePanDelta();
    void UpdatePinchScale();
    void UpdateTwistAngle();
    /// The mean squared distance between two fingers.
    float CalculatePinchScale() const;
    /// The mean direction from one finger to another, in degrees.
    float CalculateTwistAngle() const;
    float MeanOverPairs(float (*measure)(Vector2 difference)) const;

    InputSimulateVector2 m_PanInputSimulate;
    InputSimulateAxis m_PinchInputSimulate;
    InputSimulateAxis m_TwistInputSimulate;
    int m_PanFingers = 1;  // 0 for never
    int m_PinchFingers = 2;
    int m_TwistFingers = 2;

    bool m_CanPan = false;
    Vector2 m_LastPan;
    bool m_CanPinch = false;
    float m_InitPinch = 0;
    float m_LastPinch = 0;
    bool m_CanTwist = false;
    float m_InitTwist = 0;
    float m_LastTwist = 0;
};

}  // namespace touch

#pragma once

#include "touch/simulation/InputSimulate.h"
#include "touch/types/ControlType.h"

namespace touch {

enum class HandleAxis { BothXY, XOnly, YOnly };
enum class ArrowDirection { Top, Right, Down, Left };

/// A handle that the first finger drags over a surface, with an optional arrow that points its way.
/// Lengths are the control's own units, angles degrees counter-clockwise, and smoothing times seconds of real time.
class ControlTypeAnalogStick final : public TControlType, public IStickType {
public:
    static void Describe(TypeBuilder<ControlTypeAnalogStick>& type);

    Ref<RectTransform> Surface() const override { return m_Surface; }
    Ref<RectTransform> Handle() const override { return m_Handle; }
    Ref<RectTransform> Arrow() const override { return m_Arrow; }
    Vector2 SurfaceSize() const { return m_Surface->Size() - Vector2::One * m_SPadding; }
    Vector2 StickSize() const override { return SurfaceSize() - m_Handle->Size(); }
    Vector2 StickMotion() const override { return m_HandleTargetPos; }
    Vector2 StickRawMotion() const override { return m_HandleTargetRawPos; }

    bool IsDynamic() const { return m_SDynamic; }
    bool IsConstrain() const { return m_SDynamic && m_SConstrain; }
    bool IsReposition() const { return m_SDynamic && m_SReposition; }
    void SetDynamic(bool dynamic) { m_SDynamic = dynamic; }
    void SetConstrain(bool constrain) { m_SConstrain = constrain; }
    void SetReposition(bool reposition) { m_SReposition = reposition; }

    HandleAxis Axis() const { return m_HAxis; }
    void SetAxis(HandleAxis axis) { m_HAxis = axis; }
    /// The input system's until one of them is set.
    float DeadzoneMin() const { return m_HOverrideDeadzone ? m_HDeadzone.x : kDefaultDeadzoneMin; }
    float DeadzoneMax() const { return m_HOverrideDeadzone ? m_HDeadzone.y : kDefaultDeadzoneMax; }
    void SetDeadzoneMin(float min) { OverrideDeadzone(m_HDeadzone.WithX(min)); }
    void SetDeadzoneMax(float max) { OverrideDeadzone(m_HDeadzone.WithY(max)); }
    /// A locked stick keeps its motion after the release, until it is pressed again or unlocked.
    bool IsLocked() const { return m_HandleLocked; }
    void SetLocked(bool locked);

    Vector2 ArrowOrigin() const;
    int ArrowDirectionSteps() const { return m_ADirectionSteps; }
    float ArrowDegreeOffset() const { return m_ADegreeOffset; }
    float ArrowThreshold() const { return m_AThreshold; }
    void SetArrowDirectionSteps(int steps) { m_ADirectionSteps = steps; }
    void SetArrowDegreeOffset(float degrees) { m_ADegreeOffset = degrees; }
    void SetArrowThreshold(float threshold) { m_AThreshold = threshold; }

    void OnCreate() override;
    void OnFrame() override;
    void Enable() override { m_InputSimulate.OnEnabled(LogContext()); }
    void Disable() override;
    void InteractAfterBegin(const Touch& touch) override;
    void InteractAfterDrag(const Touch& touch) override;
    void InteractAfterEnd(const Touch& touch) override;

private:
    void Setup();
    void SetupArrow();
    void Reset();
    void OverrideDeadzone(Vector2 deadzone);

    bool AcceptsPressOutsideArea(Vector2 localPoint) const;
    bool IsPointInsideSurface(Vector2 localPoint) const;
    void MoveSurfaceTo(Vector2 localPoint);
    void ConstrainSurface(Vector3& position) const;
    void CalculateHandleTarget(Vector2 position);
    float CalculateArrowAngle() const;

    Vector3 HandleRestingPlace() const { return ToVector3(Scale(m_HandleTargetPos, StickSize()) / 2); }
    void UpdateSurface();
    void UpdateHandle();
    void UpdateArrow();

    InputSimulateVector2 m_InputSimulate;

    Ref<RectTransform> m_Surface;
    float m_SPadding = 0;
    bool m_SDynamic = false;     // the surface jumps to the first press
    bool m_SConstrain = true;    // and stays wholly inside the control
    bool m_SReposition = false;  // and goes back on the release
    float m_SDamping = 0;

    Ref<RectTransform> m_Handle;
    HandleAxis m_HAxis = HandleAxis::BothXY;
    bool m_HRelative = false;  // measures pixels from the press, not units from the surface's centre
    bool m_HSensitive = true;  // a resting finger counts too
    bool m_HOverrideDeadzone = false;
    Vector2 m_HDeadzone{0, 1};
    float m_HDamping = 0.02f;

    Ref<RectTransform> m_Arrow;
    ArrowDirection m_AOrigin = ArrowDirection::Top;  // where its picture points when it is not turned
    int m_ADirectionSteps = 0;                       // 0 for no snapping
    float m_ADegreeOffset = 0;
    float m_AThreshold = 0.28f;  // it hides below this motion
    float m_ADamping = 0.02f;

    Vector2 m_SurfaceOrigin;
    Vector3 m_SurfaceVelocity;
    Vector3 m_SurfaceTargetPos;
    bool m_HandleLocked = false;
    Vector3 m_HandleVelocity;
    Vector2 m_HandleTargetPos;
    Vector2 m_HandleTargetRawPos;
    float m_ArrowVelocity = 0;
};

}  // namespace touch

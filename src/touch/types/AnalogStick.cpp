/*
 * Turns the offset of the first finger into a motion for a two-axis simulated input, and draws the
 * stick to match. Touch steps set the targets: the motion, and for a dynamic stick the place of
 * its surface. OnFrame then glides the surface and handle towards them and turns the arrow, so the
 * picture may trail the value already sent. When the last finger lifts, Reset clears the motion
 * unless the stick is locked.
 */
#include "touch/types/AnalogStick.h"

#include "touch/TouchControl.h"
#include "touch/areas/AreaShapes.h"

namespace touch {
namespace {

constexpr float kDefaultSurfaceSize = 200;
constexpr float kDefaultHandleSize = 90;
constexpr Vector2 kMiddle{0.5f, 0.5f};

/// Axis by axis; an axis without extent gives 0.
Vector2 Fraction(Vector2 value, Vector2 of) {
    return {of.x == 0 ? 0 : value.x / of.x, of.y == 0 ? 0 : value.y / of.y};
}

float AreaOf(const RectTransform& rectangle) {
    return rectangle.Size().x * rectangle.Size().y;
}

// The caller keeps one velocity per part, because SmoothDamp carries it from frame to frame.
void Glide(RectTransform& part, Vector3 target, Vector3& velocity, float smoothTime) {
    const Vector3 position = part.Owner().LocalPosition();
    if (Approximately(position, target)) return;
    part.SetLocalPosition(SmoothDamp(position, target, velocity, smoothTime, Time::RealDelta()));
}

}  // namespace

void ControlTypeAnalogStick::Describe(TypeBuilder<ControlTypeAnalogStick>& type) {
    using Stick = ControlTypeAnalogStick;
    type.Field("m_InputSimulate", &Stick::m_InputSimulate)
        .Field("m_Surface", &Stick::m_Surface)
        .Field("m_SPadding", &Stick::m_SPadding)
        .Field("m_SDynamic", &Stick::m_SDynamic)
        .Field("m_SConstrain", &Stick::m_SConstrain)
        .Field("m_SReposition", &Stick::m_SReposition)
        .Field("m_SDamping", &Stick::m_SDamping)
        .Field("m_Handle", &Stick::m_Handle)
        .Field("m_HAxis", &Stick::m_HAxis)
        .Field("m_HRelative", &Stick::m_HRelative)
        .Field("m_HSensitive", &Stick::m_HSensitive)
        .Field("m_HOverrideDeadzone", &Stick::m_HOverrideDeadzone)
        .Field("m_HDeadzone", &Stick::m_HDeadzone)
        .Field("m_HDamping", &Stick::m_HDamping)
        .Field("m_Arrow", &Stick::m_Arrow)
        .Field("m_AOrigin", &Stick::m_AOrigin)
        .Field("m_ADirectionSteps", &Stick::m_ADirectionSteps)
        .Field("m_ADegreeOffset", &Stick::m_ADegreeOffset)
        .Field("m_AThreshold", &Stick::m_AThreshold)
        .Field("m_ADamping", &Stick::m_ADamping);
}

void ControlTypeAnalogStick::SetLocked(bool locked) {
    const bool wasLocked = std::exchange(m_HandleLocked, locked);
    // Makes up for the clearing that Reset skipped when the finger lifted under the lock. With a
    // finger still down, its release will do that.
    if (wasLocked && !locked && FingerCount() == 0) Reset();
}

// Both limits are overridden together: on a stick with the initial {0, 1}, setting a minimum of
// 0.2 gives {0.2, 1}, and the input system's maximum no longer applies.
void ControlTypeAnalogStick::OverrideDeadzone(Vector2 deadzone) {
    m_HDeadzone = deadzone;
    m_HOverrideDeadzone = true;
}

Vector2 ControlTypeAnalogStick::ArrowOrigin() const {
    switch (m_AOrigin) {
        case ArrowDirection::Top: return Vector2::Up;
        case ArrowDirection::Right: return Vector2::Right;
        case ArrowDirection::Down: return Vector2::Down;
        case ArrowDirection::Left: return Vector2::Left;
    }
    throw std::logic_error(Format("The arrow direction {0} is not implemented", m_AOrigin));
}

void ControlTypeAnalogStick::OnCreate() {
    Setup();
    // Read after Setup, which may have only just made the surface. Reset sends the surface back
    // here.
    m_SurfaceOrigin = m_Surface->Owner().LocalPosition().XY();
    m_SurfaceTargetPos = ToVector3(m_SurfaceOrigin);
}

void ControlTypeAnalogStick::Setup() {
    if (!m_Surface) m_Surface = MakePart("Surface", m_Control->Owner(), kDefaultSurfaceSize);
    // The surface has to exist by now, because a missing handle is made as its child.
    if (!m_Handle) m_Handle = MakePart("Handle", m_Surface->Owner(), kDefaultHandleSize);
    m_Surface->Place();
    m_Handle->Owner().SetParent(m_Surface->Owner());
    m_Handle->SetAnchorMin(kMiddle);
    m_Handle->SetAnchorMax(kMiddle);
    m_Handle->SetPivot(kMiddle);
    if (m_Arrow) SetupArrow();
}

/// Moves the arrow's pivot to the surface's centre, so that it circles the stick.
void ControlTypeAnalogStick::SetupArrow() {
    m_Arrow->Place();
    const Vector2 center = m_Arrow->Owner().InverseTransformPoint(m_Surface->Owner().Position()).XY();
    // The centre counts as an offset from the arrow's middle, in units of the arrow's size. For an
    // arrow of 100 by 100 with the surface's centre at (0, -150), the pivot becomes (0, -1.5) +
    // (0.5, 0.5) = (0.5, -1), below the picture.
    m_Arrow->SetPivot(Fraction(center, m_Arrow->Size()) + kMiddle);
    m_Arrow->SetLocalPosition({});
}

void ControlTypeAnalogStick::Disable() {
    m_InputSimulate.OnDisabled();
    // The input is unbound by now, so the default value that Reset sends goes nowhere; OnDisabled
    // has dealt with the control itself. The parts are then put at their targets directly instead
    // of gliding there. A locked stick keeps its motion, and its handle is placed to match.
    Reset();
    if (m_Handle && m_Surface) m_Handle->SetLocalPosition(HandleRestingPlace());
    if (m_Surface) m_Surface->SetLocalPosition(m_SurfaceTargetPos);
    if (m_Arrow) m_Arrow->Owner().SetActive(false);
}

void ControlTypeAnalogStick::Reset() {
    // A dynamic surface without reposition stays where the last press put it. This comes before
    // the lock check, so a locked stick's surface goes home too.
    if (!m_SDynamic || m_SReposition) m_SurfaceTargetPos = ToVector3(m_SurfaceOrigin);
    if (m_HandleLocked) return;
    m_HandleTargetPos = m_HandleTargetRawPos = {};
    m_InputSimulate.SendDefaultValueToControl();
}

void ControlTypeAnalogStick::InteractAfterBegin(const Touch& touch) {
    const std::optional<Vector2> point = TouchableArea().PointToPointInArea(touch.ScreenPosition);
    // With a second finger down, nothing changes: the first one keeps the stick.
    if (!point || FingerCount() > 1) return;
    if (!HasPressInArea() && AcceptsPressOutsideArea(*point)) TouchableArea().ForceInteract(touch);
    // Also turns away presses elsewhere on the screen, which reach this step without becoming a
    // finger of this control.
    if (!IsFirstFinger(touch)) return;

    // Must precede the unlocking, because MoveSurfaceTo reads the lock to decide which point goes
    // under the finger.
    if (m_SDynamic) MoveSurfaceTo(*point);
    m_HandleLocked = false;
}

/// A dynamic surface may have been left sticking out of the area, and can still be taken there.
bool ControlTypeAnalogStick::AcceptsPressOutsideArea(Vector2 localPoint) const {
    return m_SDynamic && FingerCount() == 0 && IsPointInsideSurface(localPoint) &&
           AreaOf(*TouchableArea().uiTransform()) >= AreaOf(*m_Surface);
}

bool ControlTypeAnalogStick::IsPointInsideSurface(Vector2 localPoint) const {
    return IsInEllipse(localPoint - m_Surface->Owner().LocalPosition().XY(), m_Surface->Size());
}

void ControlTypeAnalogStick::MoveSurfaceTo(Vector2 localPoint) {
    if (m_HandleLocked) {  // so that the handle, not the centre, lands under the finger
        const Vector3 toCenter = m_Surface->Owner().Position() - m_Handle->Owner().Position();
        localPoint += Fraction(toCenter.XY(), m_Control->Owner().WorldScale().XY());
    }
    m_SurfaceTargetPos = ToVector3(localPoint);
    ConstrainSurface(m_SurfaceTargetPos);
    UpdateSurface();
}

// Works in world space, between two opposite corners of the touch area. If the area spans 0 to 400
// and the surface is 200 wide there, its centre is kept within 100 to 300. In an area only 150
// wide the limits cross, at 100 and 50, and the centre goes to 75. Without m_SConstrain the margin
// is 0, so the centre stays in the area but the edges may stick out.
void ControlTypeAnalogStick::ConstrainSurface(Vector3& position) const {
    const SceneObject& control = m_Control->Owner();
    const auto corners = TouchableArea().worldCorners();
    const Vector3 margin =
        m_SConstrain ? Scale(ToVector3(m_Surface->Size()), m_Surface->Owner().WorldScale()) / 2 : Vector3{};
    Vector3 world = control.TransformPoint(position);
    for (const int axis : {0, 1}) {
        const float low = corners[0][axis] + margin[axis], high = corners[2][axis] - margin[axis];
        world[axis] = m_SConstrain && low > high ? (low + high) / 2 : Clamp(world[axis], low, high);
    }
    position = control.InverseTransformPoint(world);
}

void ControlTypeAnalogStick::InteractAfterDrag(const Touch& touch) {
    if (!IsFirstFinger(touch) || (touch.Phase == TouchPhase::Stationary && !m_HSensitive)) return;
    const std::optional<Vector2> point = TouchableArea().PointToPointInArea(touch.ScreenPosition);
    if (!point) return;
    // The offset is taken from the surface's target rather than its drawn place, so a surface that
    // is still gliding does not distort the motion.
    CalculateHandleTarget(m_HRelative ? touch.ScreenPosition - touch.StartScreenPosition
                                      : *point - m_SurfaceTargetPos.XY());
    m_InputSimulate.SendValueToControl(m_HandleTargetPos);
}

void ControlTypeAnalogStick::CalculateHandleTarget(Vector2 position) {
    if (m_HAxis == HandleAxis::YOnly) position.x = 0;
    if (m_HAxis == HandleAxis::XOnly) position.y = 0;
    // Doubled because StickSize is the full width while the offset starts at the centre. A surface
    // of 200 with a handle of 90 and no padding leaves 110, so an offset of 55 gives 1 and one of
    // 110 gives 2.
    const Vector2 raw = m_HandleTargetRawPos = Fraction(position, StickSize()) * 2;

    const float squared = raw.LengthSquared();
    // Between the limits the raw value passes unscaled. With limits of 0.2 and 0.9, a length of
    // 0.15 becomes 0, 0.5 stays 0.5, and 0.95 becomes 1 in the same direction.
    if (squared > DeadzoneMax() * DeadzoneMax()) {
        m_HandleTargetPos = raw / raw.Length();
    } else {
        m_HandleTargetPos = squared < DeadzoneMin() * DeadzoneMin() ? Vector2{} : raw;
    }
}

void ControlTypeAnalogStick::InteractAfterEnd(const Touch&) {
    if (FingerCount() == 0) Reset();
}

void ControlTypeAnalogStick::OnFrame() {
    UpdateSurface();
    UpdateHandle();
    if (m_Arrow) UpdateArrow();
}

void ControlTypeAnalogStick::UpdateSurface() {
    Glide(*m_Surface, m_SurfaceTargetPos, m_SurfaceVelocity, m_SDamping);
}

void ControlTypeAnalogStick::UpdateHandle() {
    Glide(*m_Handle, HandleRestingPlace(), m_HandleVelocity, m_HDamping);
}

void ControlTypeAnalogStick::UpdateArrow() {
    SceneObject& arrow = m_Arrow->Owner();
    const float squared = m_HandleTargetPos.LengthSquared();
    // Rounded, so that a stick at its rim reaches a threshold of 1.
    const auto rounded = float(Round(squared * 1e6) / 1e6);
    // Compares squares: the default threshold of 0.28 gives 0.0784, so a motion of 0.25, squared
    // 0.0625, hides the arrow. The lower bound makes any smaller positive threshold act like 0.01.
    if (m_AThreshold > 0 && rounded < Max(m_AThreshold * m_AThreshold, 0.0001f)) return arrow.SetActive(false);
    // Reached at rest when the threshold is not positive. There is no direction to show, so the
    // arrow keeps its last angle.
    if (squared == 0) return;

    float angle = CalculateArrowAngle();
    // A hidden arrow appears at its new angle at once; only a visible one turns smoothly.
    if (arrow.IsActiveSelf()) {
        angle = SmoothDampAngle(arrow.LocalEulerAngles().z, angle, m_ArrowVelocity, m_ADamping, Time::RealDelta());
    }
    arrow.SetLocalEulerAngles({0, 0, angle});
    arrow.SetActive(true);
}

float ControlTypeAnalogStick::CalculateArrowAngle() const {
    const float angle = SignedAngle(ArrowOrigin(), m_HandleTargetPos);
    if (m_ADirectionSteps == 0) return angle;
    const float step = 360.0f / float(m_ADirectionSteps);
    // Rounds to the nearest step, counted from the offset. With 8 steps of 45 degrees and no
    // offset, 50 becomes 45 and -30 becomes -45; with an offset of 10, 50 becomes 55. Without
    // steps the offset has no effect.
    return m_ADegreeOffset + step * std::floor((angle + step / 2 - m_ADegreeOffset) / step);
}

}  // namespace touch

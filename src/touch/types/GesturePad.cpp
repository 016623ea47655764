/*
 * Recognises pan, pinch and twist from the fingers in the area and sends the change of each, frame
 * by frame, to its own simulated input. A press or release decides which gestures fit the new
 * number of fingers and takes fresh reference values; OnFrame measures movement against these. A
 * gesture starts once the change within one frame reaches its threshold, and then runs until a
 * frame finds that the finger count no longer fits, or the pad is disabled. Gestures set to the
 * same number of fingers can run together.
 */
#include "touch/types/GesturePad.h"

namespace touch {
namespace {

/// Sends the stored delta, not the new one: a listener may have ended the gesture, and that must stand.
template <class T, class Simulation>
void Report(T& stored, T delta, const Signal<T>& event, Simulation& simulation) {
    // A repeated delta is neither raised nor sent, as the state event still holds it. When the
    // fingers stop, the change to 0 is reported once.
    if (Approximately(stored, delta)) return;
    stored = delta;
    event.Raise(delta);
    simulation.SendValueToControl(stored);
}

}  // namespace

void ControlTypeGesturePad::Describe(TypeBuilder<ControlTypeGesturePad>& type) {
    using Pad = ControlTypeGesturePad;
    type.Field("m_PanInputSimulate", &Pad::m_PanInputSimulate)
        .Field("m_PanFingers", &Pad::m_PanFingers)
        .Field("m_PanThreshold", &Pad::PanThreshold)
        .Field("m_PanSensitivity", &Pad::PanSensitivity)
        .Field("m_PinchInputSimulate", &Pad::m_PinchInputSimulate)
        .Field("m_PinchFingers", &Pad::m_PinchFingers)
        .Field("m_PinchThreshold", &Pad::PinchThreshold)
        .Field("m_PinchSensitivity", &Pad::PinchSensitivity)
        .Field("m_TwistInputSimulate", &Pad::m_TwistInputSimulate)
        .Field("m_TwistFingers", &Pad::m_TwistFingers)
        .Field("m_TwistThreshold", &Pad::TwistThreshold)
        .Field("m_TwistSensitivity", &Pad::TwistSensitivity);
}

void ControlTypeGesturePad::Enable() {
    m_PanInputSimulate.OnEnabled(LogContext());
    m_PinchInputSimulate.OnEnabled(LogContext());
    m_TwistInputSimulate.OnEnabled(LogContext());
}

void ControlTypeGesturePad::Disable() {
    IsPanning = IsPinching = IsTwisting = false;
    m_PanInputSimulate.OnDisabled();
    m_PinchInputSimulate.OnDisabled();
    m_TwistInputSimulate.OnDisabled();
}

void ControlTypeGesturePad::InteractAfterBegin(const Touch&) {
    if (!HasPressInArea()) return;
    // Clears what the running gestures last sent, since ValidateGesture zeroes the stored deltas
    // without sending anything. The running flags stay set until the next frame checks them
    // against the new finger count.
    if (IsPanning) m_PanInputSimulate.SendDefaultValueToControl();
    if (IsPinching) m_PinchInputSimulate.SendDefaultValueToControl();
    if (IsTwisting) m_TwistInputSimulate.SendDefaultValueToControl();
    ValidateGesture();
}

void ControlTypeGesturePad::InteractAfterEnd(const Touch&) {
    ValidateGesture();
    PinchScale = 1;
    TwistAngle = 0;
    m_PanInputSimulate.SendDefaultValueToControl();
    m_PinchInputSimulate.SendDefaultValueToControl();
    m_TwistInputSimulate.SendDefaultValueToControl();
}

/// The number of fingers has changed, so each gesture is over or starts afresh.
void ControlTypeGesturePad::ValidateGesture() {
    // A wanted count of 0 switches a gesture off, even when no finger is down. With 1 set for pan
    // and 2 for pinch, a second finger ends the pan and makes the pinch possible.
    const auto matches = [count = FingerCount()](int wanted) { return wanted > 0 && wanted == count; };
    m_CanPan = matches(m_PanFingers);
    m_CanPinch = matches(m_PinchFingers);
    m_CanTwist = matches(m_TwistFingers);
    m_LastPan = TouchableArea().fingersCentroid();
    m_InitPinch = m_LastPinch = CalculatePinchScale();
    m_InitTwist = m_LastTwist = CalculateTwistAngle();
    PanDelta = {};
    PinchDelta = TwistDelta = 0;
}

void ControlTypeGesturePad::OnFrame() {
    UpdatePanDelta();
    UpdatePinchScale();
    UpdateTwistAngle();
}

void ControlTypeGesturePad::UpdatePanDelta() {
    IsPanning &= m_CanPan;
    if (!m_CanPan) return;
    const Vector2 centroid = TouchableArea().fingersCentroid();
    const Vector2 delta = (centroid - std::exchange(m_LastPan, centroid)) * ScaleFactor();
    // The threshold applies to one frame's movement, not to the sum: at a threshold of 5, four
    // frames of 3 units start nothing, while one of 6 does. Once panning, smaller movements count
    // too.
    IsPanning |= delta.LengthSquared() >= PanThreshold * PanThreshold;
    Report(PanDelta, IsPanning ? Scale(delta, PanSensitivity) : Vector2{}, EventPan, m_PanInputSimulate);
}

void ControlTypeGesturePad::UpdatePinchScale() {
    IsPinching &= m_CanPinch;
    if (!m_CanPinch) return;
    const float spread = CalculatePinchScale();
    // Relative to the previous frame: a spread going from 10000 to 12100 gives 0.21. PinchScale
    // below compares with the start of the gesture instead.
    const float delta = m_LastPinch == 0 ? 0 : spread / m_LastPinch - 1;
    m_LastPinch = spread;
    if (m_InitPinch == 0) m_InitPinch = spread;  // the fingers landed on one pixel
    IsPinching |= Abs(delta) >= PinchThreshold;
    PinchScale = IsPinching && m_InitPinch != 0 ? spread / m_InitPinch : 1;
    Report(PinchDelta, IsPinching ? delta * PinchSensitivity : 0, EventPinch, m_PinchInputSimulate);
}

void ControlTypeGesturePad::UpdateTwistAngle() {
    IsTwisting &= m_CanTwist;
    if (!m_CanTwist) return;
    const float angle = CalculateTwistAngle();
    // The shorter way round, so going from 179 to -179 degrees counts as 2 and not as -358.
    const float delta = DeltaAngle(std::exchange(m_LastTwist, angle), angle);
    IsTwisting |= Abs(delta) >= TwistThreshold;
    // Kept from 0 up to but not including 360, and running against the sign of TwistDelta: a turn
    // of 30 since the start gives 330, and one of -30 gives 30.
    TwistAngle = IsTwisting ? std::fmod(360 - DeltaAngle(m_InitTwist, angle), 360.0f) : 0;
    Report(TwistDelta, IsTwisting ? delta * TwistSensitivity : 0, EventTwist, m_TwistInputSimulate);
}

float ControlTypeGesturePad::CalculatePinchScale() const {
    // A mean of squared distances, so two fingers 100 pixels apart give 10000, and doubling their
    // distance quadruples the result.
    return MeanOverPairs([](Vector2 difference) { return difference.LengthSquared(); });
}

float ControlTypeGesturePad::CalculateTwistAngle() const {
    return MeanOverPairs([](Vector2 difference) { return std::atan2(difference.y, difference.x) * kRadToDeg; });
}

// Takes each pair once, so three fingers make three pairs. The lower index always comes first,
// which keeps a pair's direction from flipping between frames while the finger order stays the
// same. Fewer than two fingers give 0.
float ControlTypeGesturePad::MeanOverPairs(float (*measure)(Vector2)) const {
    const TTouchableArea& area = TouchableArea();
    float sum = 0;
    int pairs = 0;
    for (int i = 0; i < area.fingerCount(); ++i) {
        for (int j = i + 1; j < area.fingerCount(); ++j, ++pairs) {
            sum += measure(area.GetFinger(i)->ScreenPosition() - area.GetFinger(j)->ScreenPosition());
        }
    }
    return sum / float(Max(pairs, 1));
}

}  // namespace touch

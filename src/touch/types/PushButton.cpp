/*
 * Turns finger presses and releases into a value of 1 or 0: the execution mode decides which touch
 * callback raises it and which drops it, and only a changed value is sent on.
 */
#include "touch/types/PushButton.h"

namespace touch {

void TButtonType::Describe(TypeBuilder<TButtonType>& type) {
    type.Field("m_InputSimulate", &TButtonType::m_InputSimulate)
        .Field("m_InputExecution", &TButtonType::m_InputExecution)
        .Field("m_Value", &TButtonType::m_Value);
}

void TButtonType::SetValue(float value) {
    if (std::exchange(m_Value, value) != value) m_InputSimulate.SendValueToControl(value);
}

void ControlTypePushButton::InteractBeforeBegin(const Touch&) {
    if (FingerCount() == 0 && HasPressInArea() && m_InputExecution != InputExecution::ReleasePulse) SetValue(1);
}

void ControlTypePushButton::InteractAfterBegin(const Touch&) {
    if (FingerCount() <= 1 && HasPressInArea() && m_InputExecution == InputExecution::PressPulse) SetValue(0);
}

void ControlTypePushButton::InteractBeforeEnd(const Touch&) {
    // The lifting finger still counts here, so 1 means the last one, and a momentary button under
    // two fingers stays at 1 when one lifts.
    if (FingerCount() > 1) return;
    const bool pulses = m_InputExecution == InputExecution::ReleasePulse && HasReleaseInArea();
    if (pulses) SetValue(1);
    if (pulses || m_InputExecution == InputExecution::Momentary) SetValue(0);
}

}  // namespace touch

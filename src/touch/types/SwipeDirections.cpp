/*
 * Matches the angle of a swipe, and its finger count, against a list of named directions and
 * pulses the button of the first that fits.
 */
#include "touch/types/SwipeDirections.h"

namespace touch {

float ReverseAngle(float degrees) {
    return std::fmod(360 - degrees, 360.0f);
}

void SwipeDirection::Describe(TypeBuilder<SwipeDirection>& type) {
    type.Field("m_InputSimulate", &SwipeDirection::m_InputSimulate)
        .Field("m_Fingers", &SwipeDirection::m_Fingers)
        .Field("m_Id", &SwipeDirection::m_Id)
        .Field("m_Angle", &SwipeDirection::m_Angle)
        .Field("m_Arc", &SwipeDirection::m_Arc);
}

bool SwipeDirection::IsWithinBounds(float inputAngle) const {
    const float input = ReverseAngle(inputAngle);
    const float middle = ReverseAngle(m_Angle);
    const float low = std::fmod(middle - Abs(m_Arc) / 2 + 360, 360.0f);
    const float high = std::fmod(middle + Abs(m_Arc) / 2, 360.0f);
    // An arc of 90 round 0 runs from 315 to 45, across 0, so there passing one bound is enough. An
    // arc of 0 has equal bounds and lands in the same branch, which then takes everything.
    return low < high ? input >= low && input <= high : input >= low || input <= high;
}

void SwipeDirection::SimulateInputButton() {
    m_InputSimulate.SendValueToControl(1);
    m_InputSimulate.SendDefaultValueToControl();
}

void SwipeDirections::Describe(TypeBuilder<SwipeDirections>& type) {
    type.Field("m_Values", &SwipeDirections::m_Values);
}

void SwipeDirections::OnEnabled(const Object* logContext) {
    for (SwipeDirection& direction : m_Values) direction.Enable(logContext);
}

void SwipeDirections::OnDisabled() {
    for (SwipeDirection& direction : m_Values) direction.Disable();
}

int SwipeDirections::CheckForDirections(float input, int fingers) {
    // The order of the list decides where fans meet: with the default ones, 45 lies on the bounds
    // of both up and right, and up wins.
    for (SwipeDirection& direction : m_Values) {
        if ((fingers != kAnyFingers && fingers != direction.Fingers()) || !direction.IsWithinBounds(input)) continue;
        direction.SimulateInputButton();
        return direction.Hash();
    }
    return 0;
}

}  // namespace touch

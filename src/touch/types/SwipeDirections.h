#pragma once

#include "platform/scripting/support/IdString.h"
#include "touch/simulation/InputSimulate.h"

namespace touch {

/// A named fan of swipe angles, and the button that such a swipe pulses. Angles are degrees clockwise from up.
class SwipeDirection {
public:
    SwipeDirection() = default;
    SwipeDirection(std::string id, float angle, float arc, int fingers,
                   std::shared_ptr<ControlPathButton> path = nullptr)
        : m_InputSimulate(std::move(path)), m_Fingers(fingers), m_Id(std::move(id)), m_Angle(angle), m_Arc(arc) {}

    static void Describe(TypeBuilder<SwipeDirection>& type);

    const std::string& Id() const { return m_Id.ToString(); }
    int Hash() const { return m_Id.Hash(); }
    float Angle() const { return m_Angle; }
    float Arc() const { return m_Arc; }
    int Fingers() const { return m_Fingers; }

    void Enable(const Object* logContext) { m_InputSimulate.OnEnabled(logContext); }
    void Disable() { m_InputSimulate.OnDisabled(); }
    /// The bounds count as inside, and an arc of 0 takes every angle.
    bool IsWithinBounds(float inputAngle) const;
    void SimulateInputButton();

private:
    InputSimulateButton m_InputSimulate;
    int m_Fingers = 0;
    IdString m_Id;
    float m_Angle = 0;
    float m_Arc = 0;
};

class SwipeDirections {
public:
    static constexpr int kAnyFingers = -1;

    static void Describe(TypeBuilder<SwipeDirections>& type);

    int Length() const { return int(m_Values.size()); }
    void OnEnabled(const Object* logContext);
    void OnDisabled();
    /// Pulses the button of the first direction that matches and gives the hash of its id; 0 when none does.
    int CheckForDirections(float input, int fingers);

private:
    std::vector<SwipeDirection> m_Values{
        {"swipe-up", 0, 90, 1},
        {"swipe-right", 90, 90, 1},
        {"swipe-down", 180, 90, 1},
        {"swipe-left", 270, 90, 1},
    };
};

/// The same direction measured the other way round, in 0..360 for an angle up to 360.
float ReverseAngle(float degrees);

}  // namespace touch

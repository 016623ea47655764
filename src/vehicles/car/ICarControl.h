#pragma once

namespace vehicles {

/// Whoever drives a car: the player or the computer. The car reads it in every physics step.
class ICarControl {
public:
    /// The throttle, 0..1.
    virtual float Acceleration() const = 0;
    /// The brake, 0..1; an automatic gearbox makes it the throttle in reverse.
    virtual float BrakeReverse() const = 0;
    /// The steering, -1..1, positive to the right.
    virtual float Horizontal() const = 0;
    /// A rider's lean, -1..1, positive forward.
    virtual float Pitch() const = 0;
    virtual bool HandBrake() const = 0;
    virtual bool Boost() const = 0;

    /// True for a driver on the car's object that stays at the wheel when the player's controls are bound to the car.
    virtual bool KeepsCarFromPlayer() const { return false; }

protected:
    virtual ~ICarControl() = default;
};

struct ControlValues {
    float Acceleration = 0;
    float BrakeReverse = 0;
    float Horizontal = 0;
    float Pitch = 0;
    bool HandBrake = false;
    bool Boost = false;
};

/// A control source that holds its values until it writes new ones.
class StoredCarControl : public ICarControl {
public:
    float Acceleration() const final { return m_Controls.Acceleration; }
    float BrakeReverse() const final { return m_Controls.BrakeReverse; }
    float Horizontal() const final { return m_Controls.Horizontal; }
    float Pitch() const final { return m_Controls.Pitch; }
    bool HandBrake() const final { return m_Controls.HandBrake; }
    bool Boost() const final { return m_Controls.Boost; }

protected:
    ControlValues m_Controls;
};

}  // namespace vehicles

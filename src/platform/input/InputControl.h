#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Vector.h"
#include "platform/input/InputSettings.h"

namespace platform {

class InputDevice;

/// What a control reads: a number, or a vector of two or three. Unused axes are 0.
struct InputValue {
    constexpr InputValue() = default;
    constexpr InputValue(float value) : Axes{value, 0, 0} {}
    constexpr InputValue(Vector2 value) : Axes(ToVector3(value)) {}
    constexpr InputValue(Vector3 value) : Axes(value) {}

    /// T is float, Vector2 or Vector3.
    template <class T>
    constexpr T As() const {
        if constexpr (std::is_same_v<T, float>) return Axes.x;
        if constexpr (std::is_same_v<T, Vector2>) return Axes.XY();
        if constexpr (std::is_same_v<T, Vector3>) return Axes;
    }
    float Magnitude() const { return Axes.Length(); }
    constexpr bool operator==(const InputValue&) const = default;

    Vector3 Axes;
};

/// A copy of the whole packed state of one device, to be written into and queued.
struct StateEvent {
    InputDevice* Device = nullptr;
    double Time = 0;  ///< s of real time
    std::vector<uint8_t> State;
};

/// One button, axis or vector of a device: a way to read a value out of the device's state and to write one in.
class InputControl {
public:
    /// Where a number lies in the state. 32 bits hold a float; fewer hold 0..1 as the integer part of v × (2^n - 1).
    struct Field {
        int BitOffset = 0;
        int SizeInBits = 0;
    };

    InputDevice& Device() const { return *m_Device; }
    /// The path within the device, such as "leftStick/x".
    const std::string& Name() const { return m_Name; }
    const std::string& DisplayName() const { return m_DisplayName; }
    Field Place() const { return m_Field; }
    /// 1 for buttons and axes, 2 or 3 for vectors.
    int AxisCount() const { return m_AxisCount; }
    bool IsButton() const { return m_IsButton; }
    /// A movement since the last frame, or an axis of one, as opposed to a position.
    bool IsDelta() const { return m_IsDelta; }

    InputValue Value() const;
    template <class T>
    T ReadValue() const {
        return Value().As<T>();
    }
    bool IsDefault() const { return Value() == InputValue{}; }

    bool IsPressed() const { return Value().Magnitude() >= kButtonPressPoint; }
    /// Whether a button went down, or up, at the latest update. A press shorter than a frame gives both.
    bool WentDown() const { return m_WentDown; }
    bool WentUp() const { return m_WentUp; }

    InputValue ValueIn(const StateEvent& event) const { return Read(event.State); }
    void WriteInto(StateEvent& event, InputValue value) const { Write(event.State, value); }
    void ResetIn(StateEvent& event) const { Write(event.State, {}); }

private:
    friend class InputDevice;
    friend class ControlBuilder;

    enum class Encoding {
        Number,        ///< The field itself.
        PositiveHalf,  ///< The field where it is above 0: "up" of a stick.
        NegativeHalf,  ///< Minus the field where it is below 0: "down" of a stick.
        Vector,        ///< One part for each axis.
        Difference,    ///< Second part minus first: "x" of a d-pad. A write goes to the field of the whole d-pad.
        Directions,    ///< Parts up, down, left and right, as a vector no longer than 1.
        Either,        ///< The greater of two parts.
    };

    InputValue Read(std::span<const uint8_t> state) const;
    void Write(std::span<uint8_t> state, InputValue value) const;
    void WriteDirections(std::span<uint8_t> state, Vector2 value) const;
    void LatchEdges();

    InputDevice* m_Device = nullptr;
    std::string m_Name;
    std::string m_DisplayName;
    Encoding m_Encoding = Encoding::Number;
    Field m_Field;
    std::vector<const InputControl*> m_Parts;
    int m_AxisCount = 1;
    bool m_IsButton = false;
    bool m_IsDelta = false;

    bool m_WasPressed = false;
    bool m_WentDown = false;
    bool m_WentUp = false;
};

}  // namespace platform

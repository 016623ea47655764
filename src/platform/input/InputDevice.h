#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/Buttons.h"
#include "platform/input/InputControl.h"
#include "platform/input/InputLayout.h"

namespace platform {

/// A packed state and the controls that read it. `InputSystem` makes devices from layouts and owns them.
class InputDevice {
public:
    virtual ~InputDevice() = default;

    const std::string& Name() const { return m_Name; }
    const InputLayout& Layout() const { return *m_Layout; }
    /// Whether the device has that layout or one based directly on it, ignoring case.
    bool IsA(std::string_view layout) const;
    bool HasUsage(std::string_view usage) const;
    /// A disabled device rests and ignores its events. Sensors start out disabled.
    bool IsEnabled() const { return m_IsEnabled; }

    /// The control with a name such as "leftStick/x", ignoring case, or none.
    const InputControl* FindControl(std::string_view name) const;
    /// Throws `std::out_of_range` when there is no such control.
    const InputControl& Control(std::string_view name) const;
    /// Parts of controls included.
    const std::vector<std::unique_ptr<InputControl>>& Controls() const { return m_Controls; }

    std::span<const uint8_t> State() const { return m_State; }
    StateEvent MakeStateEvent() { return {this, 0, m_State}; }

protected:
    /// When the device is added, and whenever an event changes its state.
    virtual void OnMadeCurrent() {}
    virtual void OnRemoved() {}

    bool m_IsEnabled = true;

private:
    friend class InputSystem;
    friend class ControlBuilder;

    /// Returns whether anything changed.
    bool Apply(std::span<const uint8_t> state);
    void ForgetEdges();

    std::string m_Name;
    std::shared_ptr<const InputLayout> m_Layout;
    std::vector<std::string> m_Usages;
    std::vector<std::unique_ptr<InputControl>> m_Controls;
    std::vector<uint8_t> m_State;
    bool m_HasEdges = false;
    uint64_t m_LastUse = 0;  // orders the devices of one layout

    StateEvent m_Reported;  // what the hardware has said so far, applied or not
    bool m_MustResetDeltas = false;
};

class Keyboard final : public InputDevice {
public:
    static constexpr std::string_view kLayout = "Keyboard";
    const InputControl& operator[](Key key) const { return Control(ControlName(key)); }
};

class Mouse final : public InputDevice {
public:
    static constexpr std::string_view kLayout = "Mouse";
    const InputControl& operator[](MouseButton button) const { return Control(ControlName(button)); }
    /// Pixels from the screen's bottom left.
    Vector2 Position() const { return Control("position").ReadValue<Vector2>(); }
};

class Gamepad final : public InputDevice {
public:
    static constexpr std::string_view kLayout = "Gamepad";
    const InputControl& operator[](GamepadButton button) const { return Control(ControlName(button)); }
};

/// Its controls "position" and "press" follow the first finger down; `TouchTracker` follows them all.
class Touchscreen final : public InputDevice {
public:
    static constexpr std::string_view kLayout = "Touchscreen";
};

class Accelerometer final : public InputDevice {
public:
    static constexpr std::string_view kLayout = "Accelerometer";
    Accelerometer() { m_IsEnabled = false; }
    /// In g; x is positive while the screen's right edge is down.
    Vector3 Acceleration() const { return Control("acceleration").ReadValue<Vector3>(); }
};

}  // namespace platform

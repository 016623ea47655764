#pragma once

#include <map>
#include <optional>

#include "platform/input/InputSystem.h"
#include "platform/input/TouchTracker.h"

namespace platform {

/// Where the window, a replay or a test says what the player does: `Service<InputFeed>().SetKey(Key::W, true)`.
/// Everything takes effect at the next update. A device is added when it is first heard of.
/// Positions are pixels from the screen's bottom left, and y points up in movements and on sticks too.
class InputFeed {
public:
    void SetKey(Key key, bool isDown);

    void MoveMouse(Vector2 position, Vector2 delta);
    void SetMouseButton(MouseButton button, bool isDown);
    void Scroll(Vector2 notches);

    /// `id` is any number by which the caller tells its gamepads apart.
    void ConnectGamepad(int id);
    /// Releases whatever it held.
    void DisconnectGamepad(int id);
    /// 0..1; only the triggers know values in between.
    void SetGamepadButton(int id, GamepadButton button, float value);
    /// The raw position; the dead zone is taken out here.
    void SetGamepadStick(int id, GamepadStick stick, Vector2 position);

    /// `contact` is any number by which the caller tells the fingers on the screen apart.
    void SetFinger(int64_t contact, TouchPhase phase, Vector2 position);
    /// In g; x is positive while the screen's right edge is down.
    void SetTilt(Vector3 acceleration);

    /// Sets a control such as "<Gamepad>/leftStick" to exactly that value. Throws for a path that names none.
    void Set(std::string_view path, InputValue value);

    /// Lets go of every key, button and stick and cancels every finger. Losing the focus does this.
    void ReleaseAll();

    /// The hardware of a layout such as "Touchscreen", added if need be.
    InputDevice& Hardware(std::string_view layout);

    /// While on, the mouse is a finger: its left button touches the screen, and it moves no pointer of its own.
    void SetTouchSimulation(bool isOn);
    bool IsTouchSimulationOn() const { return m_IsSimulatingTouch; }
    /// While on, the first finger down also moves the mouse and holds its left button.
    void SetTouchesActAsMouse(bool isOn);
    /// The real mouse; none before it is heard of and while a finger works it.
    const Mouse* PointingMouse() const;

private:
    void ReportMouse(std::string_view control, InputValue value);
    void FollowPrimaryFinger(Vector2 position, Vector2 delta, bool isDown);
    InputDevice* FindHardware(std::string_view layout) const;
    InputDevice& GamepadOf(int id);

    std::vector<InputDevice*> m_Hardware;
    std::map<int, InputDevice*> m_Gamepads;              // none for one that was pulled out
    std::vector<std::pair<int64_t, Vector2>> m_Fingers;  // those that are down, and where
    std::optional<int64_t> m_PrimaryFinger;
    Vector2 m_MousePosition;
    bool m_IsSimulatingTouch = false;
    bool m_TouchesActAsMouse = false;
    bool m_FingerWorksMouse = false;
};

}  // namespace platform

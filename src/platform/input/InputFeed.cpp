/*
 * Translates what the window, a replay or a test reports into queued values of devices, adding
 * each device when it is first needed. Mouse and touch can stand in for each other: simulated
 * touch sends the mouse through SetFinger, and the primary finger can in turn drive the mouse
 * through FollowPrimaryFinger. m_FingerWorksMouse remembers which of the two last worked the
 * mouse, and m_Hardware holds the devices that this class added itself.
 */
#include "platform/input/InputFeed.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

/// The contact as which the mouse touches the screen.
constexpr int64_t kMouseContact = std::numeric_limits<int64_t>::min();

void Queue(const InputDevice& device, std::string_view control, InputValue value) {
    // A name the device lacks is skipped silently here, whereas Set throws for it.
    if (const InputControl* found = device.FindControl(control)) Input().QueueValue(*found, value);
}

Vector2 WithoutDeadzone(Vector2 position) {
    // Only the length is rescaled and the direction stays: (0.525, 0) becomes (0.5, 0), as 0.525
    // lies halfway between 0.125 and 0.925.
    return position.Normalized() * InverseLerp(kDefaultDeadzoneMin, kDefaultDeadzoneMax, position.Length());
}

}  // namespace

void InputFeed::SetKey(Key key, bool isDown) {
    Queue(Hardware(Keyboard::kLayout), ControlName(key), float(isDown));
}

void InputFeed::MoveMouse(Vector2 position, Vector2 delta) {
    // Remembered even while touch is simulated, because a button press carries no position and its
    // finger begins here.
    m_MousePosition = position;
    if (m_IsSimulatingTouch) return SetFinger(kMouseContact, TouchPhase::Moved, position);
    ReportMouse("position", position);
    ReportMouse("delta", delta);
}

void InputFeed::SetMouseButton(MouseButton button, bool isDown) {
    if (m_IsSimulatingTouch && button == MouseButton::Left) {
        return SetFinger(kMouseContact, isDown ? TouchPhase::Began : TouchPhase::Ended, m_MousePosition);
    }
    ReportMouse(ControlName(button), float(isDown));
}

void InputFeed::Scroll(Vector2 notches) {
    ReportMouse("scroll", notches);
}

void InputFeed::ReportMouse(std::string_view control, InputValue value) {
    // Each report counts as the real mouse's until FollowPrimaryFinger says otherwise after its
    // own reports.
    m_FingerWorksMouse = false;
    Queue(Hardware(Mouse::kLayout), control, value);
}

void InputFeed::ConnectGamepad(int id) {
    GamepadOf(id);
}

void InputFeed::DisconnectGamepad(int id) {
    const auto found = m_Gamepads.find(id);
    if (found == m_Gamepads.end() || !found->second) return;
    // The id stays in the map with a null device, by which GamepadOf later tells a reconnected
    // gamepad from a new one.
    InputDevice& gamepad = *std::exchange(found->second, nullptr);
    std::erase(m_Hardware, &gamepad);
    Input().RemoveDevice(gamepad);
    // The device is still alive here, because InputSystem frees removed devices only in its next
    // Update.
    Input().DeviceChanged.Raise(gamepad, DeviceChange::Disconnected);
}

void InputFeed::SetGamepadButton(int id, GamepadButton button, float value) {
    Queue(GamepadOf(id), ControlName(button), value);
}

void InputFeed::SetGamepadStick(int id, GamepadStick stick, Vector2 position) {
    Queue(GamepadOf(id), stick == GamepadStick::Left ? "leftStick" : "rightStick", WithoutDeadzone(position));
}

InputDevice& InputFeed::GamepadOf(int id) {
    // A new id gets a null device, and an id already known keeps its entry, which is null if the
    // gamepad was pulled out.
    const auto [entry, isNew] = m_Gamepads.try_emplace(id);
    if (entry->second) return *entry->second;
    InputDevice& gamepad = Input().AddDevice(Gamepad::kLayout);
    m_Hardware.push_back(entry->second = &gamepad);
    if (!isNew) Input().DeviceChanged.Raise(gamepad, DeviceChange::Reconnected);
    return gamepad;
}

void InputFeed::SetFinger(int64_t contact, TouchPhase phase, Vector2 position) {
    auto finger = std::ranges::find(m_Fingers, contact, &std::pair<int64_t, Vector2>::first);
    if (finger == m_Fingers.end()) {
        if (phase != TouchPhase::Began) return;
        // Only a finger that lands on an empty screen becomes primary. If fingers 1 and 2 are down
        // and 1 lifts, neither 2 nor a later 3 takes over until all are up.
        if (m_Fingers.empty()) m_PrimaryFinger = contact;
        // Stored with its own position, so the delta of a finger that has just begun is 0.
        finger = m_Fingers.emplace(finger, contact, position);
    }

    const Vector2 delta = position - std::exchange(finger->second, position);
    const bool isDown = phase != TouchPhase::Ended && phase != TouchPhase::Canceled;
    // The delta is taken first, since erasing ends the use of this iterator. ReleaseAll relies on
    // the erasure for its loop to end.
    if (!isDown) m_Fingers.erase(finger);
    Service<TouchTracker>().Report(contact, phase, position);
    if (contact == m_PrimaryFinger) FollowPrimaryFinger(position, delta, isDown);
}

void InputFeed::FollowPrimaryFinger(Vector2 position, Vector2 delta, bool isDown) {
    if (!isDown) m_PrimaryFinger.reset();
    const InputDevice& screen = Hardware(Touchscreen::kLayout);
    Queue(screen, "position", position);
    Queue(screen, "press", float(isDown));
    if (!m_TouchesActAsMouse) return;
    ReportMouse("position", position);
    ReportMouse("delta", delta);
    ReportMouse(ControlName(MouseButton::Left), float(isDown));
    // Set last, because each ReportMouse above clears it.
    m_FingerWorksMouse = true;
}

void InputFeed::SetTilt(Vector3 acceleration) {
    Queue(Hardware(Accelerometer::kLayout), "acceleration", acceleration);
}

void InputFeed::Set(std::string_view path, InputValue value) {
    const auto address = ControlAddress::Parse(path);
    Input().QueueValue(Hardware(address.Layout).Control(address.Control), value);
}

void InputFeed::ReleaseAll() {
    while (!m_Fingers.empty()) SetFinger(m_Fingers.begin()->first, TouchPhase::Canceled, m_Fingers.begin()->second);
    // Walks a copy, as ResetDevice raises DeviceChanged and a handler may add or disconnect
    // hardware meanwhile.
    for (InputDevice* device : std::vector(m_Hardware)) Input().ResetDevice(*device);
}

InputDevice& InputFeed::Hardware(std::string_view layout) {
    if (InputDevice* device = FindHardware(layout)) return *device;
    InputDevice& device = Input().AddDevice(layout);
    return *m_Hardware.emplace_back(&device);
}

InputDevice* InputFeed::FindHardware(std::string_view layout) const {
    const auto found = std::ranges::find_if(m_Hardware, [&](const InputDevice* device) { return device->IsA(layout); });
    return found == m_Hardware.end() ? nullptr : *found;
}

void InputFeed::SetTouchSimulation(bool isOn) {
    if (isOn == m_IsSimulatingTouch) return;
    if (isOn) {
        Hardware(Touchscreen::kLayout);
        // Released while the flag is still off, so that it reaches the mouse and not the simulated
        // finger. The check keeps this from adding a mouse that was never heard of.
        if (PointingMouse()) SetMouseButton(MouseButton::Left, false);
    } else {
        // Ends a press still held by the simulated finger; if none is down, SetFinger ignores the
        // contact.
        SetFinger(kMouseContact, TouchPhase::Canceled, m_MousePosition);
    }
    m_IsSimulatingTouch = isOn;
}

void InputFeed::SetTouchesActAsMouse(bool isOn) {
    m_TouchesActAsMouse = isOn;
    // A button held by the real mouse is left alone; only one pressed by a finger is let go.
    if (!isOn && m_FingerWorksMouse) Queue(Hardware(Mouse::kLayout), ControlName(MouseButton::Left), 0.0f);
}

const Mouse* InputFeed::PointingMouse() const {
    if (m_IsSimulatingTouch || m_FingerWorksMouse) return nullptr;
    return dynamic_cast<const Mouse*>(FindHardware(Mouse::kLayout));
}

}  // namespace platform

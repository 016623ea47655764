/*
 * Translates SDL's input events into calls on the input feed. `FeedDeviceEvent` picks a helper by
 * event type, and the helper looks codes up in a table or converts coordinates before passing them
 * on. Positions leave here in pixels with y growing upwards, while SDL counts y downwards.
 * Gamepads have to be opened when they appear, and the tilt sensor through `OpenTiltSensor`,
 * before they report anything.
 */
#include "platform/host/DeviceEvents.h"

#include <SDL.h>

#include "platform/input/InputFeed.h"

namespace platform {
namespace {

/// Keys that follow one another in both lists.
struct KeyRun {
    // The first key of the run on SDL's side and on ours; the others are found by counting on from
    // both.
    SDL_Scancode First;
    Key FirstKey;
    // A key that stands alone leaves this at 1. A longer run needs both enumerations to number its
    // keys without gaps and in the same order.
    int Count = 1;
};

// clang-format off
constexpr KeyRun kKeyRuns[] = {
    {SDL_SCANCODE_A, Key::A, 26}, {SDL_SCANCODE_1, Key::Digit1, 10}, {SDL_SCANCODE_F1, Key::F1, 12},
    {SDL_SCANCODE_KP_1, Key::Numpad1, 9}, {SDL_SCANCODE_KP_0, Key::Numpad0},
    {SDL_SCANCODE_SPACE, Key::Space}, {SDL_SCANCODE_RETURN, Key::Enter}, {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_GRAVE, Key::Backquote}, {SDL_SCANCODE_APOSTROPHE, Key::Quote},
    {SDL_SCANCODE_SEMICOLON, Key::Semicolon}, {SDL_SCANCODE_COMMA, Key::Comma}, {SDL_SCANCODE_PERIOD, Key::Period},
    {SDL_SCANCODE_SLASH, Key::Slash}, {SDL_SCANCODE_BACKSLASH, Key::Backslash},
    {SDL_SCANCODE_LEFTBRACKET, Key::LeftBracket}, {SDL_SCANCODE_RIGHTBRACKET, Key::RightBracket},
    {SDL_SCANCODE_MINUS, Key::Minus}, {SDL_SCANCODE_EQUALS, Key::Equals},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift}, {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LALT, Key::LeftAlt}, {SDL_SCANCODE_RALT, Key::RightAlt},
    {SDL_SCANCODE_LCTRL, Key::LeftCtrl}, {SDL_SCANCODE_RCTRL, Key::RightCtrl},
    {SDL_SCANCODE_LGUI, Key::LeftMeta}, {SDL_SCANCODE_RGUI, Key::RightMeta},
    {SDL_SCANCODE_APPLICATION, Key::ContextMenu}, {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_LEFT, Key::LeftArrow}, {SDL_SCANCODE_RIGHT, Key::RightArrow},
    {SDL_SCANCODE_UP, Key::UpArrow}, {SDL_SCANCODE_DOWN, Key::DownArrow},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace}, {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
    {SDL_SCANCODE_PAGEUP, Key::PageUp}, {SDL_SCANCODE_HOME, Key::Home}, {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_INSERT, Key::Insert}, {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_CAPSLOCK, Key::CapsLock}, {SDL_SCANCODE_NUMLOCKCLEAR, Key::NumLock},
    {SDL_SCANCODE_PRINTSCREEN, Key::PrintScreen}, {SDL_SCANCODE_SCROLLLOCK, Key::ScrollLock},
    {SDL_SCANCODE_PAUSE, Key::Pause}, {SDL_SCANCODE_KP_ENTER, Key::NumpadEnter},
    {SDL_SCANCODE_KP_DIVIDE, Key::NumpadDivide}, {SDL_SCANCODE_KP_MULTIPLY, Key::NumpadMultiply},
    {SDL_SCANCODE_KP_PLUS, Key::NumpadPlus}, {SDL_SCANCODE_KP_MINUS, Key::NumpadMinus},
    {SDL_SCANCODE_KP_PERIOD, Key::NumpadPeriod}, {SDL_SCANCODE_KP_EQUALS, Key::NumpadEquals},
};

// A button that is not in this table is ignored.
constexpr std::pair<int, MouseButton> kMouseButtons[] = {
    {SDL_BUTTON_LEFT, MouseButton::Left}, {SDL_BUTTON_RIGHT, MouseButton::Right},
    {SDL_BUTTON_MIDDLE, MouseButton::Middle}, {SDL_BUTTON_X1, MouseButton::Back},
    {SDL_BUTTON_X2, MouseButton::Forward},
};

// Face buttons are named by their place, since the letters printed on them differ between makes.
// The triggers are missing because SDL reports them as axes; see `FeedGamepadAxis`.
constexpr std::pair<int, GamepadButton> kGamepadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, GamepadButton::South}, {SDL_CONTROLLER_BUTTON_B, GamepadButton::East},
    {SDL_CONTROLLER_BUTTON_X, GamepadButton::West}, {SDL_CONTROLLER_BUTTON_Y, GamepadButton::North},
    {SDL_CONTROLLER_BUTTON_BACK, GamepadButton::Select}, {SDL_CONTROLLER_BUTTON_START, GamepadButton::Start},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, GamepadButton::LeftStickPress},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, GamepadButton::RightStickPress},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, GamepadButton::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, GamepadButton::RightShoulder},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, GamepadButton::DpadUp}, {SDL_CONTROLLER_BUTTON_DPAD_DOWN, GamepadButton::DpadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, GamepadButton::DpadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, GamepadButton::DpadRight},
};
// clang-format on

InputFeed& Feed() {
    return Service<InputFeed>();
}

void FeedKey(const SDL_KeyboardEvent& event) {
    // A held key sends repeated presses; dropping them leaves one press and one release.
    if (event.repeat) return;
    for (const KeyRun& run : kKeyRuns) {
        // Scancodes name places on the keyboard, not the letters of a layout. SDL_SCANCODE_C is 2
        // after SDL_SCANCODE_A, so it falls in the first run and gives the key 2 after `Key::A`.
        // In the run of digits 0 comes last, after 9. A key outside the runs feeds nothing.
        const int offset = event.keysym.scancode - run.First;
        if (offset >= 0 && offset < run.Count) {
            Feed().SetKey(Key(int(run.FirstKey) + offset), event.state == SDL_PRESSED);
        }
    }
}

void FeedMouseMotion(const SDL_MouseMotionEvent& event, Vector2 screenSize, float pixelsPerPoint) {
    const Vector2 fromTopLeft = Vector2(event.x, -event.y) * pixelsPerPoint;
    // The top row becomes `screenSize.y - 1` and the bottom one 0: with 1080 rows and 2 pixels per
    // point, y = 100 gives -200 + 1079 = 879. The movement is a difference, so it is scaled and
    // flipped but not shifted.
    Feed().MoveMouse(fromTopLeft + Vector2{0, screenSize.y - 1}, Vector2(event.xrel, -event.yrel) * pixelsPerPoint);
}

void FeedMouseButton(const SDL_MouseButtonEvent& event) {
    for (const auto& [code, button] : kMouseButtons) {
        if (code == event.button) Feed().SetMouseButton(button, event.state == SDL_PRESSED);
    }
}

void FeedFinger(const SDL_TouchFingerEvent& event, TouchPhase phase, Vector2 screenSize) {
    // Fingers come as fractions of the window, so the size in pixels is the whole scale and
    // `pixelsPerPoint` plays no part. On 800 by 600, (0.25, 0.25) becomes (200, 450).
    Feed().SetFinger(event.fingerId, phase, Scale(Vector2{event.x, 1 - event.y}, screenSize));
}

void ConnectGamepad(int deviceIndex) {
    // The index counts the devices present now and may shift; the instance id stays with the
    // gamepad, and later events carry it. A device that does not open is not announced.
    if (SDL_GameControllerOpen(deviceIndex)) Feed().ConnectGamepad(SDL_JoystickGetDeviceInstanceID(deviceIndex));
}

void DisconnectGamepad(int id) {
    SDL_GameControllerClose(SDL_GameControllerFromInstanceID(id));
    Feed().DisconnectGamepad(id);
}

void FeedGamepadButton(const SDL_ControllerButtonEvent& event) {
    for (const auto& [code, button] : kGamepadButtons) {
        // Buttons share a call with the triggers, which can be half pressed, so down is 1 and up
        // is 0.
        if (code == event.button) Feed().SetGamepadButton(event.which, button, event.state == SDL_PRESSED ? 1 : 0);
    }
}

void FeedGamepadAxis(const SDL_ControllerAxisEvent& event) {
    const int id = event.which;
    // Asks SDL for the present value instead of using the one in the event: a stick is fed as a
    // pair, and the event holds only one of its axes. Division by 32767 makes full travel 1; the
    // far negative end, -32768, lands just beyond -1.
    const auto read = [gamepad = SDL_GameControllerFromInstanceID(id)](SDL_GameControllerAxis axis) {
        return float(SDL_GameControllerGetAxis(gamepad, axis)) / SDL_JOYSTICK_AXIS_MAX;
    };
    switch (event.axis) {
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            return Feed().SetGamepadButton(id, GamepadButton::LeftTrigger, read(SDL_CONTROLLER_AXIS_TRIGGERLEFT));
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            return Feed().SetGamepadButton(id, GamepadButton::RightTrigger, read(SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
        case SDL_CONTROLLER_AXIS_LEFTX:
        case SDL_CONTROLLER_AXIS_LEFTY:
            // SDL's stick axis grows downwards, hence the minus on y.
            return Feed().SetGamepadStick(id, GamepadStick::Left,
                                          {read(SDL_CONTROLLER_AXIS_LEFTX), -read(SDL_CONTROLLER_AXIS_LEFTY)});
        // Either axis of the right stick ends up here.
        default:
            return Feed().SetGamepadStick(id, GamepadStick::Right,
                                          {read(SDL_CONTROLLER_AXIS_RIGHTX), -read(SDL_CONTROLLER_AXIS_RIGHTY)});
    }
}

/// The sensor measures the push against gravity, along the axes of the device held upright.
void FeedTilt(const SDL_SensorEvent& event) {
    // Turns the push into a pull, in units of standard gravity: flat on its back the device
    // measures about +9.8 on z, which gives (0, 0, -1).
    const Vector3 pull = Vector3{event.data[0], event.data[1], event.data[2]} / -SDL_STANDARD_GRAVITY;
    const SDL_DisplayOrientation held = SDL_GetDisplayOrientation(0);
    // Only the two landscape positions need a turn; in the others the axes of the device are used
    // as they are.
    const float turn = held == SDL_ORIENTATION_LANDSCAPE ? 1 : held == SDL_ORIENTATION_LANDSCAPE_FLIPPED ? -1 : 0;
    // A quarter turn about z, from the axes of the device to those of the picture. In landscape a
    // pull of (-1, 0, 0), towards the device's left edge, becomes (0, -1, 0), which is down on the
    // screen.
    Feed().SetTilt(turn == 0 ? pull : Vector3{-pull.y * turn, pull.x * turn, pull.z});
}

}  // namespace

void FeedDeviceEvent(const SDL_Event& event, Vector2 screenSize, float pixelsPerPoint) {
    // Types that are not listed fall through without effect, so the caller need not sort its
    // events first.
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return FeedKey(event.key);
        case SDL_MOUSEMOTION: return FeedMouseMotion(event.motion, screenSize, pixelsPerPoint);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return FeedMouseButton(event.button);
        case SDL_MOUSEWHEEL: return Feed().Scroll(Vector2(event.wheel.x, event.wheel.y));
        case SDL_FINGERDOWN: return FeedFinger(event.tfinger, TouchPhase::Began, screenSize);
        case SDL_FINGERMOTION: return FeedFinger(event.tfinger, TouchPhase::Moved, screenSize);
        case SDL_FINGERUP: return FeedFinger(event.tfinger, TouchPhase::Ended, screenSize);
        // `which` is a device index here, but an instance id in the event of removal.
        case SDL_CONTROLLERDEVICEADDED: return ConnectGamepad(event.cdevice.which);
        case SDL_CONTROLLERDEVICEREMOVED: return DisconnectGamepad(event.cdevice.which);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: return FeedGamepadButton(event.cbutton);
        case SDL_CONTROLLERAXISMOTION: return FeedGamepadAxis(event.caxis);
        case SDL_SENSORUPDATE: return FeedTilt(event.sensor);
    }
}

void OpenTiltSensor() {
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        // Stops at the first accelerometer that opens; if one fails to open, the next is tried. It
        // stays open, as its updates arrive through the event queue.
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL && SDL_SensorOpen(i)) return;
    }
}

}  // namespace platform

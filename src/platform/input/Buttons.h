/*
 * Names the keyboard keys, gamepad buttons, sticks and mouse buttons as enums. Keys, gamepad
 * buttons and mouse buttons each have an overload that turns a value into its text in a control
 * path; sticks have none.
 */
#pragma once

#include <string_view>

namespace platform {

// clang-format off
enum class Key {
    None, Space, Enter, Tab, Backquote, Quote, Semicolon, Comma, Period, Slash, Backslash, LeftBracket, RightBracket,
    Minus, Equals,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    // Digit0 follows Digit9, whereas Numpad0 opens its run, so arithmetic from a digit to its key
    // differs between the two.
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    LeftShift, RightShift, LeftAlt, RightAlt, LeftCtrl, RightCtrl, LeftMeta, RightMeta, ContextMenu, Escape,
    LeftArrow, RightArrow, UpArrow, DownArrow, Backspace, PageDown, PageUp, Home, End, Insert, Delete,
    CapsLock, NumLock, PrintScreen, ScrollLock, Pause,
    NumpadEnter, NumpadDivide, NumpadMultiply, NumpadPlus, NumpadMinus, NumpadPeriod, NumpadEquals,
    Numpad0, Numpad1, Numpad2, Numpad3, Numpad4, Numpad5, Numpad6, Numpad7, Numpad8, Numpad9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Oem1, Oem2, Oem3, Oem4, Oem5, ImeSelected,
};

enum class GamepadButton {
    DpadUp, DpadDown, DpadLeft, DpadRight, North, East, South, West, LeftStickPress, RightStickPress,
    // Select is 13, so the values 14 to 31 name nothing and RightTrigger becomes 33. A loop or
    // table over the buttons must allow for that gap.
    LeftShoulder, RightShoulder, Start, Select, LeftTrigger = 32, RightTrigger,
};
// clang-format on

enum class GamepadStick { Left, Right };

enum class MouseButton { Left, Right, Middle, Forward, Back };

/// The name of a key or button in a control path; empty for `Key::None` and for a value that names nothing.
std::string_view ControlName(Key key);
std::string_view ControlName(GamepadButton button);
std::string_view ControlName(MouseButton button);

}  // namespace platform

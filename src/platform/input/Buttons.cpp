/*
 * Turns keys, gamepad buttons and mouse buttons into their control names by using the enum value
 * as an index into a table. The names are literals, so the returned views stay valid for as long
 * as the program runs. A value beyond its table gives an empty name.
 */
#include "platform/input/Buttons.h"

#include <span>

namespace platform {
namespace {

// clang-format off
constexpr std::string_view kKeyNames[] = {
    "", "space", "enter", "tab", "backquote", "quote", "semicolon", "comma", "period", "slash", "backslash",
    "leftbracket", "rightbracket", "minus", "equals",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "0",
    "leftshift", "rightshift", "leftalt", "rightalt", "leftctrl", "rightctrl", "leftmeta", "rightmeta",
    "contextmenu", "escape", "leftarrow", "rightarrow", "uparrow", "downarrow", "backspace", "pagedown", "pageup",
    "home", "end", "insert", "delete", "capslock", "numlock", "printscreen", "scrolllock", "pause",
    "numpadenter", "numpaddivide", "numpadmultiply", "numpadplus", "numpadminus", "numpadperiod", "numpadequals",
    "numpad0", "numpad1", "numpad2", "numpad3", "numpad4", "numpad5", "numpad6", "numpad7", "numpad8", "numpad9",
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12",
    "oem1", "oem2", "oem3", "oem4", "oem5", "IMESelected",
};
// Catches a key added without a name, or the reverse, but not two names in the wrong order.
static_assert(std::size(kKeyNames) == size_t(Key::ImeSelected) + 1);

// No assertion guards this table, so its order has to be kept in step with `GamepadButton` by
// hand.
constexpr std::string_view kGamepadButtonNames[] = {
    "dpad/up", "dpad/down", "dpad/left", "dpad/right", "buttonNorth", "buttonEast", "buttonSouth", "buttonWest",
    "leftStickPress", "rightStickPress", "leftShoulder", "rightShoulder", "start", "select",
    "leftTrigger", "rightTrigger",
};

// Follows the order of `MouseButton`.
constexpr std::string_view kMouseButtonNames[] = {
    "leftButton", "rightButton", "middleButton", "forwardButton", "backButton",
};
// clang-format on

std::string_view NameAt(std::span<const std::string_view> names, size_t index) {
    // A negative enum value turns into a huge index on conversion and so ends up empty as well.
    return index < names.size() ? names[index] : std::string_view{};
}

}  // namespace

// Key 0 has an empty name of its own, so the result looks the same as for a value out of range.
std::string_view ControlName(Key key) {
    return NameAt(kKeyNames, size_t(key));
}

// The triggers are matched before the lookup, so their names hold even if their enum values are
// not 14 and 15, their places in the table.
std::string_view ControlName(GamepadButton button) {
    if (button == GamepadButton::LeftTrigger) return "leftTrigger";
    if (button == GamepadButton::RightTrigger) return "rightTrigger";
    return NameAt(kGamepadButtonNames, size_t(button));
}

std::string_view ControlName(MouseButton button) {
    return NameAt(kMouseButtonNames, size_t(button));
}

}  // namespace platform

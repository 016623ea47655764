#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class InputDevice;

/// Says which controls a kind of device has and where each lies in the device's packed state.
struct InputLayout {
    struct Control {
        /// A name of the form "dpad/up" adds no control: it moves a part of one that was added before.
        std::string Name;
        std::string DisplayName = {};
        /// "Button", "Axis", "Vector2", "Vector3", "Stick", "Delta" or "Dpad".
        std::string Layout = {};
        int ByteOffset = 0;
        int BitOffset = 0;
        int SizeInBits = 0;  ///< 0 takes the usual size of the control's layout.
    };

    /// A button without state of its own that is down while either of two others is, such as "shift".
    struct EitherButton {
        std::string Name, First, Second;
    };

    /// Throws `std::invalid_argument` for a control without a name.
    void AddControl(Control control);

    std::string Name;
    std::string DisplayName = {};
    std::string StateFormat = {};  ///< A four-character code.
    /// The layouts that this one counts as in control paths. It takes no controls from them.
    std::vector<std::string> BaseLayouts = {};
    /// Makes the object for a device of this layout; a plain `InputDevice` when unset.
    std::unique_ptr<InputDevice> (*CreateDevice)() = nullptr;
    std::vector<Control> Controls = {};
    std::vector<EitherButton> EitherButtons = {};
};

/// A control path such as "<Gamepad>/leftStick/x", taken apart. Both parts are matched ignoring case.
struct ControlAddress {
    /// Both parts are empty when the path does not begin with a layout in angle brackets.
    static ControlAddress Parse(std::string_view path);

    std::string_view Layout;   ///< "Gamepad"
    std::string_view Control;  ///< "leftStick/x"
};

}  // namespace platform

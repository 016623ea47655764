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
        std::string name;
        std::string displayName = {};
        /// "Button", "Axis", "Vector2", "Vector3", "Stick", "Delta" or "Dpad".
        std::string layout = {};
        int byteOffset = 0;
        int bitOffset = 0;
        int sizeInBits = 0;  ///< 0 takes the usual size of the control's layout.
    };

    /// A button without state of its own that is down while either of two others is, such as "shift".
    struct EitherButton {
        std::string name, first, second;
    };

    /// Throws `std::invalid_argument` for a control without a name.
    void AddControl(Control control);

    std::string name;
    std::string displayName = {};
    std::string stateFormat = {};  ///< A four-character code.
    /// The layouts that this one counts as in control paths. It takes no controls from them.
    std::vector<std::string> baseLayouts = {};
    /// Makes the object for a device of this layout; a plain `InputDevice` when unset.
    std::unique_ptr<InputDevice> (*createDevice)() = nullptr;
    std::vector<Control> controls = {};
    std::vector<EitherButton> eitherButtons = {};
};

/// A control path such as "<Gamepad>/leftStick/x", taken apart. Both parts are matched ignoring case.
struct ControlAddress {
    /// Both parts are empty when the path does not begin with a layout in angle brackets.
    static ControlAddress Parse(std::string_view path);

    std::string_view layout;   ///< "Gamepad"
    std::string_view control;  ///< "leftStick/x"
};

}  // namespace platform

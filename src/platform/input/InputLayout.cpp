/*
 * Refuses nameless controls and splits control paths into layout and control.
 */
#include "platform/input/InputLayout.h"

#include <stdexcept>

namespace platform {

void InputLayout::AddControl(Control control) {
    if (control.Name.empty()) throw std::invalid_argument("A control of the layout \"" + Name + "\" has no name");
    Controls.push_back(std::move(control));
}

ControlAddress ControlAddress::Parse(std::string_view path) {
    const size_t close = path.find('>');
    if (!path.starts_with('<') || close == std::string_view::npos) return {};
    const std::string_view rest = path.substr(close + 1);
    // Both views point into the text of `path`, which must outlive them. "<Gamepad>" alone gives a
    // layout and an empty control.
    return {path.substr(1, close - 1), rest.starts_with('/') ? rest.substr(1) : std::string_view{}};
}

}  // namespace platform

#pragma once

#include <string>
#include <vector>

#include "platform/core/Serialization.h"
#include "platform/input/InputControl.h"

namespace platform {

/// One way to work an action. Content writes it in one of these forms:
///
///     "<Keyboard>/space"
///     {"Path": "<Mouse>/delta", "Processor": "ScaleVector2(x=0.2,y=0.2)", "Groups": "Keyboard"}
///     {"Negative": "<Keyboard>/a", "Positive": "<Keyboard>/d"}      the 1D axis composite: -1, 0 or 1
///     {"Up": "...", "Down": "...", "Left": "...", "Right": "..."}   the 2D composite: no longer than 1
/// A composite may carry a "Name", such as "WASD", by which people tell it apart from its siblings.
struct InputBinding {
    /// The control, or the parts of a composite in the order above.
    std::vector<std::string> Paths;
    /// What the processor multiplies the value by.
    Vector2 Factor = Vector2::One;
    /// The control schemes that it belongs to, separated by ';'.
    std::string Groups = {};
    /// The name of a composite; empty for a single control.
    std::string Name = {};

    bool IsComposite() const { return Paths.size() > 1; }
    bool IsInGroup(std::string_view group) const;
    /// The binding's value, given the value for each of its paths.
    InputValue Combine(std::span<const InputValue> parts) const;
};

/// Refuses a path that names no control.
template <>
struct Codec<InputBinding> {
    static void Read(InputBinding& binding, const Json& json, Reader& reader);
    static Json Write(const InputBinding& binding);
};

}  // namespace platform

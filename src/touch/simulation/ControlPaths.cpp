/*
 * Defines and registers the choices for which input control a simulated touch value is sent to.
 * Each choice is a node that yields a path such as "<Gamepad>/leftStick/x", in three families:
 * button, axis and two-dimensional vector. The path is a fixed text, is built from a prefix and an
 * enumerator, or comes from the project's own touch device. A d-pad axis also converts its input,
 * because its control stores bits and not an amount.
 */
#include "touch/simulation/ControlPaths.h"

#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/KeyCodec.h"
#include "touch/device/TouchDevice.h"

namespace touch {
namespace {

template <class Kind>
class FixedPath : public Kind {
public:
    // Keeps only the pointer, so the path must be a string literal or otherwise outlive the node.
    explicit FixedPath(const char* path) : m_Path(path) {}
    std::string ControlPath() const override { return m_Path; }

private:
    const char* m_Path;
};

/// Both axes of a d-pad write its one field of four bits, which stores the integer part of 15 times the value:
/// 0.1 sets up (1), 0.15 down (2), 0.3 left (4) and 0.55 right (8).
class DpadAxisPath final : public FixedPath<ControlPathAxis> {
public:
    // The arguments are the codes for each direction and not a range, so the negative one may be
    // the larger, as it is for the Y axis.
    DpadAxisPath(const char* path, float negative, float positive)
        : FixedPath(path), m_Negative(negative), m_Positive(positive) {}

    // Only the sign of the input counts. On the X axis -0.7 gives 0.3, and 15 * 0.3 = 4.5 is
    // stored as 4, the bit for left; 0 clears the field.
    float PreprocessInput(float input) const override { return input > 0 ? m_Positive : input < 0 ? m_Negative : 0; }

private:
    float m_Negative, m_Positive;
};

// The enumerators' names end up in the path in lower case, so `Up` yields "up"; renaming one
// changes the control it refers to.
enum class Stick { Up, Down, Left, Right };
enum class Scroll { Up, Down };

// An enumeration with a `ControlName` function gets its name from there; others use the
// enumerator's own name. The choice is made at compile time, so a missing overload is not an
// error.
template <class Choice>
std::string NameInPath(Choice choice) {
    if constexpr (requires { ControlName(choice); }) {
        return std::string(ControlName(choice));
    } else {
        // The cast makes a negative value huge, so one comparison checks both ends. For `Stick`, 3
        // gives "right" and 4 gives an empty name, which the caller reports as not implemented.
        return size_t(choice) < Enumerators<Choice>().size() ? ToLower(EnumName(choice)) : "";
    }
}

/// A button that the designer picks from an enumeration.
template <class Choice>
class ChosenButtonPath final : public ControlPathButton {
public:
    ChosenButtonPath(const char* prefix, Choice choice) : Chosen(choice), m_Prefix(prefix) {}

    std::string ControlPath() const override {
        const std::string name = NameInPath(Chosen);
        // The zero value of `Key` means that no key is chosen. It may have an empty name, and the
        // path is then the bare prefix; with the other enumerations an empty name throws.
        const bool isNoKey = std::is_same_v<Choice, Key> && Chosen == Choice{};
        if (name.empty() && !isNoKey) throw std::logic_error(Format("{0}{1} is not implemented", m_Prefix, Chosen));
        return m_Prefix + name;
    }

    // Public so that `AddChosen` can bind it as the field the designer edits.
    Choice Chosen;

private:
    const char* m_Prefix;
};

template <class Kind, class Field>
class TouchDevicePath final : public Kind {
public:
    // Built from the field's current name at each call, so a newly picked control takes effect
    // without further steps.
    std::string ControlPath() const override { return TouchDevice::PathOf(Control.Name()); }

    Field Control;
};

/// "Gamepad D-pad X" is listed as "Gamepad/D-pad X".
template <class Path>
TypeBuilder<Path> Titled(TypeBuilder<Path> type, std::string title) {
    type.Title(title);
    // Only the first space is replaced, which makes the first word the group. The title must
    // contain a space, or the index would lie outside the text. The title itself is set before
    // this change and keeps its spaces.
    title[title.find(' ')] = '/';
    return type.Category(title);
}

template <class Kind>
void AddNone(TypeRegistry& types, const char* name) {
    // One template covers the three families, so each needs a name of its own.
    types.Add<ControlPathConstantNone<Kind>>(name).Title("None").Category("None");
}

template <class Kind, class Field>
void AddTouchDevice(TypeRegistry& types, const char* name, const char* fieldName) {
    using Path = TouchDevicePath<Kind, Field>;
    types.Add<Path>(name).Title("Dedidez Device").Category("Dedidez Device").Field(fieldName, &Path::Control);
}

template <class Kind>
void AddFixed(TypeRegistry& types, const char* name, const char* title, const char* path) {
    Titled(types.AddRow<FixedPath<Kind>>(name, path), title);
}

template <class Choice>
void AddChosen(TypeRegistry& types, const char* name, const char* title, const char* prefix, const char* fieldName,
               Choice initial) {
    using Path = ChosenButtonPath<Choice>;
    // `initial` is the choice a new node starts with; it also fixes `Choice`, and with it the way
    // the name is found.
    Titled(types.AddRow<Path>(name, prefix, initial), title).Field(fieldName, &Path::Chosen);
}

}  // namespace

// clang-format off
void RegisterControlPaths(TypeRegistry& types) {
    AddNone<ControlPathButton>(types, "ControlPathButtonConstantNone");
    AddTouchDevice<ControlPathButton, FieldDeviceButton>(types, "ControlPathButtonTouchDevice", "m_Button");
    AddChosen(types, "ControlPathButtonGamepadButton", "Gamepad Button", "<Gamepad>/", "m_Button", GamepadButton::South);
    // The prefix ends in a slash because the direction is appended directly:
    // "<Gamepad>/leftStick/" and `Up` give "<Gamepad>/leftStick/up".
    AddChosen(types, "ControlPathButtonGamepadLeftStick", "Gamepad Left Stick", "<Gamepad>/leftStick/", "m_LeftStick", Stick::Up);
    AddChosen(types, "ControlPathButtonGamepadRightStick", "Gamepad Right Stick", "<Gamepad>/rightStick/", "m_RightStick", Stick::Up);
    AddChosen(types, "ControlPathButtonKeyboardKey", "Keyboard Key", "<Keyboard>/", "m_Key", Key::Space);
    AddChosen(types, "ControlPathButtonMouseButton", "Mouse Button", "<Mouse>/", "m_Button", MouseButton::Left);
    AddChosen(types, "ControlPathButtonMouseScroll", "Mouse Scroll", "<Mouse>/scroll/", "m_Scroll", Scroll::Up);

    AddNone<ControlPathAxis>(types, "ControlPathAxisConstantNone");
    AddTouchDevice<ControlPathAxis, FieldDeviceFloat>(types, "ControlPathAxisTouchDevice", "m_Float");
    Titled(types.AddRow<DpadAxisPath>("ControlPathAxisGamepadDpadX", "<Gamepad>/dpad/x", 0.3f, 0.55f), "Gamepad D-pad X");
    // Down comes first, as the negative direction: 15 * 0.15 = 2.25 is stored as 2, and 15 * 0.1 =
    // 1.5 as 1 for up.
    Titled(types.AddRow<DpadAxisPath>("ControlPathAxisGamepadDpadY", "<Gamepad>/dpad/y", 0.15f, 0.1f), "Gamepad D-pad Y");
    // A pointer to the function for one family, so that the rows below needn't repeat the template
    // argument.
    const auto axis = AddFixed<ControlPathAxis>;
    axis(types, "ControlPathAxisGamepadLeftStickX", "Gamepad Left Stick X", "<Gamepad>/leftStick/x");
    axis(types, "ControlPathAxisGamepadLeftStickY", "Gamepad Left Stick Y", "<Gamepad>/leftStick/y");
    axis(types, "ControlPathAxisGamepadRightStickX", "Gamepad Right Stick X", "<Gamepad>/rightStick/x");
    axis(types, "ControlPathAxisGamepadRightStickY", "Gamepad Right Stick Y", "<Gamepad>/rightStick/y");
    axis(types, "ControlPathAxisMouseDeltaX", "Mouse Delta X", "<Mouse>/delta/x");
    axis(types, "ControlPathAxisMouseDeltaY", "Mouse Delta Y", "<Mouse>/delta/y");
    axis(types, "ControlPathAxisMouseScrollY", "Mouse Scroll Y", "<Mouse>/scroll/y");

    AddNone<ControlPathVector2>(types, "ControlPathVector2ConstantNone");
    AddTouchDevice<ControlPathVector2, FieldDeviceVector2>(types, "ControlPathVector2TouchDevice", "m_Vector");
    const auto vector = AddFixed<ControlPathVector2>;
    // Takes the d-pad as a whole vector, so it uses a fixed path without the conversion that the
    // single axes need.
    vector(types, "ControlPathVector2GamepadDPad", "Gamepad D-pad", "<Gamepad>/dpad");
    vector(types, "ControlPathVector2GamepadLeftStick", "Gamepad Left Stick", "<Gamepad>/leftStick");
    vector(types, "ControlPathVector2GamepadRightStick", "Gamepad Right Stick", "<Gamepad>/rightStick");
    vector(types, "ControlPathVector2MouseDelta", "Mouse Delta", "<Mouse>/delta");
    vector(types, "ControlPathVector2MousePosition", "Mouse Position", "<Mouse>/position");
    vector(types, "ControlPathVector2MouseScroll", "Mouse Scroll", "<Mouse>/scroll");
}
// clang-format on

}  // namespace touch

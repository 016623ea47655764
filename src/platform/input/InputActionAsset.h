#pragma once

#include "platform/input/InputAction.h"
#include "platform/scene/DataAsset.h"

namespace platform {

/// A set of devices that is enough to play with, and the group of bindings that is meant for it.
struct ControlScheme {
    std::string Name;
    std::string BindingGroup;
    std::vector<std::string> RequiredDevices;  ///< Such as "<Gamepad>".

    static void Describe(TypeBuilder<ControlScheme>& type);
};

/// Actions that are enabled and disabled together.
class InputActionMap {
public:
    std::string Name;
    std::vector<InputAction> Actions;

    static void Describe(TypeBuilder<InputActionMap>& type);

    /// Throws `std::out_of_range` when there is no such action.
    InputAction& Action(std::string_view name);

    void Enable();
    void Disable();
    /// Whether any of its actions is.
    bool IsEnabled() const;
};

/// Action maps as data; "InputBinding.h" lists the forms of a binding, and "Interaction.h" those of an interaction.
///
///     {"ControlSchemes": [{"Name": "Gamepad", "BindingGroup": "Gamepad", "RequiredDevices": ["<Gamepad>"]}],
///      "Maps": [{"Name": "Input", "Actions": [
///          {"Name": "Move", "Type": "Value", "Bindings": ["<Gamepad>/leftStick"]},
///          {"Name": "Charge", "Interaction": "Hold(duration=1)", "Bindings": ["<Keyboard>/space"]}]}]}
class InputActionAsset final : public DataAsset {
public:
    std::vector<ControlScheme> ControlSchemes;
    std::vector<InputActionMap> Maps;

    static void Describe(TypeBuilder<InputActionAsset>& type);
    /// An asset of the caller's own. Throws a `ContentError` that names `origin`.
    static std::shared_ptr<InputActionAsset> FromText(std::string_view json, std::string origin);

    /// These throw `std::out_of_range` when there is none of that name.
    InputActionMap& Map(std::string_view name);
    /// "Map/Action", or just "Action" for one of the first map.
    InputAction& Action(std::string_view path);
    /// -1 when there is none of that name.
    int ControlSchemeIndex(std::string_view name) const;

    /// All actions in map order.
    std::vector<Ref<InputAction>> Actions();
    bool Contains(const InputAction& action) const;

    void Enable();
    void Disable();

    const BindingFilter& Filter() const { return m_Filter; }
    void SetFilter(BindingFilter filter);

private:
    BindingFilter m_Filter;
};

/// A field that chooses one action of a shared asset: {"Asset": "input/character", "Action": "Input/Jump"}.
class InputActionFromAsset {
public:
    static void Describe(TypeBuilder<InputActionFromAsset>& type);
    void OnAfterDeserialize() const { Get(); }

    /// None when no action is chosen.
    Ref<InputAction> Get() const;

private:
    Ref<InputActionAsset> m_Asset;
    std::string m_Action;
};

}  // namespace platform

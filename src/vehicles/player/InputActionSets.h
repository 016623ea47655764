#pragma once

#include "platform/input/InputActionAsset.h"
#include "vehicles/Module.h"

namespace vehicles {

/// An action asset of the holder's own, with one map, "Input", and the control schemes "Gamepad" and "Keyboard".
/// The bindings of both are live at once.
class InputActionSet {
public:
    /// The map, as the base of a list of its actions.
    class MapView {
    public:
        explicit MapView(InputActionAsset& asset) : m_Asset(asset) {}

        void Enable() const { Map().Enable(); }
        void Disable() const { Map().Disable(); }
        bool enabled() const { return Map().IsEnabled(); }

    protected:
        /// Throws when the map has no such action.
        Ref<InputAction> Find(std::string_view name) const { return Map().Action(name); }

    private:
        InputActionMap& Map() const { return m_Asset->Map("Input"); }

        Ref<InputActionAsset> m_Asset;
    };

    InputActionSet(const InputActionSet&) = delete;

    void Enable() { Asset().Enable(); }
    void Disable() { Asset().Disable(); }
    /// In the order of the map.
    std::vector<Ref<InputAction>> Actions() const { return Asset().Actions(); }
    bool Contains(const InputAction& action) const { return Asset().Contains(action); }
    /// Destroys the asset, as the destructor does. Using the set afterwards throws.
    void Dispose() { m_Asset.reset(); }

    /// The group to which the bindings are narrowed; empty for all.
    const std::string& bindingMask() const { return Asset().Filter().Group; }
    /// The devices to which they are narrowed; empty for all.
    const std::vector<const InputDevice*>& devices() const { return Asset().Filter().Devices; }
    void SetFilter(BindingFilter filter) { Asset().SetFilter(std::move(filter)); }

    const std::vector<ControlScheme>& controlSchemes() const { return Asset().ControlSchemes; }
    const ControlScheme& GamepadScheme() const { return Scheme("Gamepad"); }
    const ControlScheme& KeyboardScheme() const { return Scheme("Keyboard"); }

protected:
    /// `actions` is the map's list of actions, as JSON.
    InputActionSet(std::string_view actions, std::string origin);
    ~InputActionSet() = default;

    InputActionAsset& Asset() const { return *Ref<InputActionAsset>(m_Asset); }

private:
    const ControlScheme& Scheme(std::string_view name) const;

    std::shared_ptr<InputActionAsset> m_Asset;
};

/// The player's actions in a vehicle.
class P1Input final : public InputActionSet {
public:
    struct InputActions : MapView {
        using MapView::MapView;

        Ref<InputAction> Acceleration = Find("Acceleration");
        Ref<InputAction> BrakeReverse = Find("BrakeReverse");
        Ref<InputAction> Steer = Find("Steer");
        Ref<InputAction> Pitch = Find("Pitch");
        Ref<InputAction> HandBrake = Find("HandBrake");
        Ref<InputAction> NextGear = Find("NextGear");
        Ref<InputAction> PrevGear = Find("PrevGear");
        Ref<InputAction> Lights = Find("Lights");
        Ref<InputAction> LeftTurnSignal = Find("LeftTurnSignal");
        Ref<InputAction> RightTurnSignal = Find("RightTurnSignal");
        Ref<InputAction> Alarm = Find("Alarm");
        Ref<InputAction> ResetCar = Find("ResetCar");
        Ref<InputAction> RestoreCar = Find("RestoreCar");
        Ref<InputAction> ChangeView = Find("ChangeView");
        Ref<InputAction> ViewDelta = Find("ViewDelta");
        Ref<InputAction> ConnectTrailer = Find("ConnectTrailer");
        Ref<InputAction> Boost = Find("Boost");
        Ref<InputAction> EnterExit = Find("EnterExit");
    };

    P1Input();

    const InputActions Input{Asset()};
};

/// The actions of the demo character on foot.
class CharacterInputActions final : public InputActionSet {
public:
    struct InputActions : MapView {
        using MapView::MapView;

        Ref<InputAction> View = Find("View");
        Ref<InputAction> Move = Find("Move");
        Ref<InputAction> EnterExit = Find("EnterExit");
    };

    CharacterInputActions();

    const InputActions Input{Asset()};
};

}  // namespace vehicles

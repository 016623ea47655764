#pragma once

#include "platform/core/Signal.h"
#include "platform/input/InputBinding.h"
#include "platform/input/Interaction.h"

namespace platform {

class InputAction;

enum class ActionType {
    Button,  ///< Starts and performs on the press, cancels on the release. A key held when it is enabled is ignored.
    Value,   ///< Starts on leaving rest, performs on each change, cancels back at rest. Reports a key already held.
};

enum class ActionPhase { Started, Performed, Canceled };

/// What an action tells its listeners.
struct InputContext {
    ActionPhase Phase = ActionPhase::Started;
    InputValue Value;                       ///< Zero when canceled.
    const InputControl* Control = nullptr;  ///< The one that works the action, or did last. Never none.
    InteractionKind DrivenBy = InteractionKind::None;

    template <class T>
    T ReadValue() const {
        return Value.As<T>();
    }
};

/// Narrows the bindings of an action down. The default lets everything through.
struct BindingFilter {
    std::string Group;                        ///< Only bindings of this group.
    std::vector<const InputDevice*> Devices;  ///< Only controls of these devices.
};

/// Something that the player can do, whichever control does it: of all bound controls, on all devices that come and
/// go, the one that is pushed furthest counts. Its listeners may disable or destroy it.
class InputAction : public Object {
public:
    InputAction() = default;
    /// An action with one binding. A path that names nothing binds nothing.
    InputAction(std::string name, ActionType type, std::string path);

    static void Describe(TypeBuilder<InputAction>& type);
    void OnAfterDeserialize();

    const std::string& Name() const { return m_Name; }
    ActionType Type() const { return m_Type; }
    const std::vector<InputBinding>& Bindings() const { return m_Bindings; }
    void SetFilter(BindingFilter filter);

    bool IsEnabled() const { return m_IsEnabled; }
    /// `ReadValue` answers at once; listeners hear of a value that is already there at the next update.
    void Enable();
    /// Cancels the action if it is in progress.
    void Disable();

    /// T is float, Vector2 or Vector3; zero while disabled.
    template <class T>
    T ReadValue() const {
        return m_Value.As<T>();
    }
    bool IsPressed() const { return m_Value.Magnitude() >= kButtonPressPoint; }

    Signal<const InputContext&> Started;
    Signal<const InputContext&> Performed;
    Signal<const InputContext&> Canceled;

private:
    friend class InputSystem;

    struct BoundControl {
        size_t Binding;
        size_t Part;
        const InputControl* Control;
    };
    struct Reading {
        InputValue Value;
        const InputControl* Control = nullptr;
    };

    void Rebind();
    void StartUpdate();
    void OnStateChanged(const InputDevice& device);

    void FindControls();
    Reading Read() const;
    Reading ReadBinding(size_t binding) const;
    void Evaluate();
    Interaction::Outcome Judge(InputValue previous);
    void Announce(Interaction::Outcome outcome);
    bool IsContinuous() const;

    std::string m_Name;
    ActionType m_Type = ActionType::Button;
    std::string m_InteractionText;
    std::vector<InputBinding> m_Bindings;

    BindingFilter m_Filter;
    Interaction m_Interaction;
    std::vector<BoundControl> m_Controls;
    InputValue m_Value;
    const InputControl* m_ActiveControl = nullptr;
    bool m_IsEnabled = false;
    bool m_IsInProgress = false;
    bool m_NeedsInitialCheck = false;
};

}  // namespace platform

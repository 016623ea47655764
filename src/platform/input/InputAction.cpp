/*
 * Turns the values of bound controls into the signals Started, Performed and Canceled. Enable
 * resolves the binding paths to controls; from then on Rebind, StartUpdate and OnStateChanged lead
 * to Evaluate, which stores the strongest reading and has Judge turn the change into an outcome.
 * Disabling and the passing of time skip that and go straight to Announce. Announce alone changes
 * m_IsInProgress and raises signals, and since listeners may destroy the action, it is the last
 * step on each path.
 */
#include "platform/input/InputAction.h"

#include <algorithm>
#include <utility>

#include "platform/core/TypeBuilder.h"
#include "platform/input/InputSystem.h"

namespace platform {

InputAction::InputAction(std::string name, ActionType type, std::string path)
    : m_Name(std::move(name)), m_Type(type), m_Bindings{InputBinding{{std::move(path)}}} {}

void InputAction::Describe(TypeBuilder<InputAction>& type) {
    type.Field("Name", &InputAction::m_Name)
        .Field("Type", &InputAction::m_Type)
        .Field("Interaction", &InputAction::m_InteractionText)
        .Field("Bindings", &InputAction::m_Bindings);
}

void InputAction::OnAfterDeserialize() {
    m_Interaction = Interaction::Parse(m_InteractionText);
}

void InputAction::SetFilter(BindingFilter filter) {
    m_Filter = std::move(filter);
    // A disabled action just keeps the filter; Enable applies it when it looks for the controls.
    if (m_IsEnabled) Rebind();
}

void InputAction::Enable() {
    if (std::exchange(m_IsEnabled, true)) return;
    Input().Watch(*this);
    FindControls();
    m_Value = Read().Value;
    // Only a continuous action announces what is already there. For the others the value stored
    // above counts as the previous one, so a held button gives no press until it has been let go.
    m_NeedsInitialCheck = IsContinuous();
}

void InputAction::Disable() {
    if (!std::exchange(m_IsEnabled, false)) return;
    // Cleared before the announcement, so that a listener already finds the action disabled and at
    // zero.
    m_Value = {};
    m_Interaction.Reset();
    Announce({.Cancels = m_IsInProgress});
}

void InputAction::Rebind() {
    FindControls();
    // A press whose device is gone was neither a tap nor a hold.
    if (m_IsInProgress && std::ranges::count(m_Controls, m_ActiveControl, &BoundControl::Control) == 0 &&
        !IsContinuous()) {
        // Evaluate would take the lost value for a release and hand it to the interaction. Storing
        // the new value here without judging it avoids that.
        m_Value = Read().Value;
        m_Interaction.Reset();
        return Announce({.Cancels = true});
    }
    if (!m_NeedsInitialCheck) Evaluate();
}

void InputAction::StartUpdate() {
    if (m_NeedsInitialCheck) return Evaluate();
    Announce(m_Interaction.OnTimePassed(Input().CurrentTime()));
}

void InputAction::OnStateChanged(const InputDevice& device) {
    const auto isOnDevice = [&](const BoundControl& bound) { return &bound.Control->Device() == &device; };
    if (std::ranges::any_of(m_Controls, isOnDevice)) Evaluate();
}

void InputAction::FindControls() {
    m_Controls.clear();
    for (InputDevice* device : Input().Devices()) {
        // Bindings and devices that are filtered out, and paths that the device lacks, just add no
        // entry. The binding keeps its index and reads as zero.
        if (!m_Filter.Devices.empty() && std::ranges::count(m_Filter.Devices, device) == 0) continue;
        for (size_t binding = 0; binding < m_Bindings.size(); ++binding) {
            if (!m_Filter.Group.empty() && !m_Bindings[binding].IsInGroup(m_Filter.Group)) continue;
            for (size_t part = 0; part < m_Bindings[binding].Paths.size(); ++part) {
                const auto address = ControlAddress::Parse(m_Bindings[binding].Paths[part]);
                const InputControl* control =
                    device->IsA(address.Layout) ? device->FindControl(address.Control) : nullptr;
                if (control) m_Controls.push_back({binding, part, control});
            }
        }
    }
}

InputAction::Reading InputAction::Read() const {
    Reading strongest;
    for (size_t binding = 0; binding < m_Bindings.size(); ++binding) {
        const Reading reading = ReadBinding(binding);
        // The strict comparison lets the earlier binding win a tie, and leaves Control null when
        // everything is at rest.
        if (reading.Value.Magnitude() > strongest.Value.Magnitude()) strongest = reading;
    }
    return strongest;
}

InputAction::Reading InputAction::ReadBinding(size_t binding) const {
    // Indexed by the position of a path in its binding, so a binding can have at most four paths.
    InputValue parts[4];
    Reading strongest;
    for (const BoundControl& bound : m_Controls) {
        if (bound.Binding != binding) continue;
        const InputValue value = bound.Control->Value();
        // Several devices can offer the same path. If two sticks are pushed 0.3 and 0.8 far, the
        // second one fills the slot.
        if (value.Magnitude() > parts[bound.Part].Magnitude()) parts[bound.Part] = value;
        if (value.Magnitude() > strongest.Value.Magnitude()) strongest = {value, bound.Control};
    }
    return {m_Bindings[binding].Combine(std::span(parts, m_Bindings[binding].Paths.size())), strongest.Control};
}

void InputAction::Evaluate() {
    const Reading reading = Read();
    // Enable has already stored the current value, so the first check measures from zero instead.
    // Otherwise a stick held since then would look unchanged and never be announced.
    const InputValue previous = std::exchange(m_NeedsInitialCheck, false) ? InputValue{} : m_Value;
    m_Value = reading.Value;
    // At rest the reading has no control, so the last one is kept for the cancel to name.
    if (reading.Control) m_ActiveControl = reading.Control;
    if (m_Value != previous) Announce(Judge(previous));
}

Interaction::Outcome InputAction::Judge(InputValue previous) {
    // A value going 0, 0.4, 0.7, 0 starts and performs, performs, then cancels.
    if (IsContinuous()) {
        if (m_Value == InputValue{}) return {.Cancels = m_IsInProgress};
        return {.Starts = !m_IsInProgress, .Performs = true};
    }
    const bool wasPressed = previous.Magnitude() >= kButtonPressPoint;
    if (IsPressed() && !wasPressed) return m_Interaction.OnPress(Input().CurrentTime());
    if (!IsPressed() && wasPressed) return m_Interaction.OnRelease(Input().CurrentTime());

    // A composite can jump from (-1, 0) to (1, 0) without ever dropping below the press point. The
    // negative dot product shows the reversal, which performs again without a release.
    const bool hasFlipped = IsPressed() && Dot(previous.Axes, m_Value.Axes) < 0;
    return {.Performs = hasFlipped && m_IsInProgress && m_Interaction.Kind() == InteractionKind::None};
}

void InputAction::Announce(Interaction::Outcome outcome) {
    // Turns empty when a listener destroys the action, which is how the check after Started knows
    // not to touch any member.
    const Ref<InputAction> self = this;
    const auto context = [&](ActionPhase phase) {
        return InputContext{phase, m_Value, m_ActiveControl, m_Interaction.Kind()};
    };
    if (outcome.Starts) {
        m_IsInProgress = true;
        Started.Raise(context(ActionPhase::Started));
        if (!self || !m_IsInProgress) return;
    }
    if (outcome.Performs) {
        // Set before the signal, because no member may be used after it. A button performed on its
        // press stays in progress while held; one performed on its release is finished.
        m_IsInProgress = IsContinuous() || IsPressed();
        Performed.Raise(context(ActionPhase::Performed));
    } else if (outcome.Cancels) {
        m_IsInProgress = false;
        Canceled.Raise({ActionPhase::Canceled, {}, m_ActiveControl, m_Interaction.Kind()});
    }
}

// A Value action with an interaction is judged by presses and releases, like a Button.
bool InputAction::IsContinuous() const {
    return m_Type == ActionType::Value && m_Interaction.Kind() == InteractionKind::None;
}

}  // namespace platform

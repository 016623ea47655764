/*
 * Finds controls by name and takes in new packed states. Apply replaces the state and lets the
 * buttons latch their edges, which last until ForgetEdges clears them.
 */
#include "platform/input/InputDevice.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/core/Text.h"

namespace platform {

bool InputDevice::IsA(std::string_view layout) const {
    const auto matches = [&](const std::string& name) { return EqualsIgnoringCase(name, layout); };
    return matches(m_Layout->Name) || std::ranges::any_of(m_Layout->BaseLayouts, matches);
}

bool InputDevice::HasUsage(std::string_view usage) const {
    return std::ranges::find(m_Usages, usage) != m_Usages.end();
}

const InputControl* InputDevice::FindControl(std::string_view name) const {
    for (const auto& control : m_Controls) {
        if (EqualsIgnoringCase(control->Name(), name)) return control.get();
    }
    return nullptr;
}

const InputControl& InputDevice::Control(std::string_view name) const {
    if (const InputControl* control = FindControl(name)) return *control;
    throw std::out_of_range("The device \"" + m_Name + "\" has no control \"" + std::string(name) + '"');
}

bool InputDevice::Apply(std::span<const uint8_t> state) {
    // An identical state reports no change, so InputSystem neither makes the device current nor
    // tells the actions.
    if (std::ranges::equal(state, m_State)) return false;
    // The copy does not grow m_State, so the new state must have the same size; QueueEvent turns
    // away events of another size.
    std::ranges::copy(state, m_State.begin());
    for (const auto& control : m_Controls) {
        if (control->IsButton()) control->LatchEdges();
    }
    m_HasEdges = true;
    return true;
}

void InputDevice::ForgetEdges() {
    // The flag spares the walk over all controls when no state has changed since the last call.
    if (!std::exchange(m_HasEdges, false)) return;
    for (const auto& control : m_Controls) control->m_WentDown = control->m_WentUp = false;
}

}  // namespace platform

/*
 * Provides the two events that fire when a graph variable changes. Both use the same listening
 * code: enabling hands one callback to the detector, and disabling takes that same callback back.
 * The runner flavour replaces only the object that is watched.
 */
#include "platform/core/TypeRegistry.h"
#include "platform/scripting/Event.h"
#include "statemachine/nodes/Registration.h"
#include "statemachine/variables/DetectorNameVariable.h"

namespace statemachine {
namespace {

/// Fires inside every `Set` of a watched game-wide variable.
class EventOnVariableStateMachineChange : public Event {
public:
    DetectorStateMachine m_Variable;

    static void Describe(TypeBuilder<EventOnVariableStateMachineChange>& type) {
        type.Title("On State Machine Variable Change")
            .Category("Variables/On State Machine Variable Change")
            .Description("Executed when the State Machine Variable is modified")
            .Field("m_Variable", &EventOnVariableStateMachineChange::m_Variable);
    }

private:
    // Null stands for the game-wide variables; the runner flavour overrides this.
    virtual Ref<SceneObject> Watched() const { return {}; }

    // The watched object is resolved here only. If `m_Runner` would later name another object, the
    // event follows it only after being disabled and enabled again.
    void OnEnable() override { m_Variable.StartListening(m_OnChange, Watched()); }
    void OnDisable() override { m_Variable.StopListening(m_OnChange); }

    // The lambda captures `this`, so it works for this very object and not for a copy. It ignores
    // the string it receives.
    VariableCallback m_OnChange{[this](const std::string&) { Fire(); }};
};

/// The same for the variables of an object's runner, if it has one.
class EventOnVariableStateMachineRunnerChange final : public EventOnVariableStateMachineChange {
public:
    SceneObjectGetterField m_Runner = Role::Target;

    static void Describe(TypeBuilder<EventOnVariableStateMachineRunnerChange>& type) {
        // Brings in the description of the base, which holds `m_Variable`.
        type.Base<EventOnVariableStateMachineChange>()
            .Title("On State Machine Runner Variable Change")
            .Category("Variables/On State Machine Runner Variable Change")
            .Description("Executed when the State Machine Runner Variable is modified")
            .Field("m_Runner", &EventOnVariableStateMachineRunnerChange::m_Runner);
    }

private:
    Ref<SceneObject> Watched() const override { return m_Runner.Get(Self()); }
};

}  // namespace

void RegisterVariableEvents(TypeRegistry& types) {
    types.Add<EventOnVariableStateMachineChange, EventOnVariableStateMachineRunnerChange>();
}

}  // namespace statemachine

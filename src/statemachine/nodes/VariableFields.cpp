/*
 * Implements the fields by which properties name a variable or a node: their serialised form,
 * their editor text and their access to the asset. Reads and writes go through the asset together
 * with a context object, and the virtual `Context` is all that separates the game-wide flavour
 * from the runner one.
 */
#include "statemachine/nodes/VariableFields.h"

namespace statemachine {
namespace {

constexpr const char* kNone = "(none)";

// Accepts null, so the texts below work before a designer has picked an asset.
std::string NameOf(Ref<StateMachineAsset> asset) {
    return asset ? asset->DebugName() : kNone;
}

}  // namespace

void FieldSetStateMachine::Describe(TypeBuilder<FieldSetStateMachine>& type) {
    type.Namespace(kVariablesNamespace)
        .Field("m_Variable", &FieldSetStateMachine::m_Variable)
        .Field("m_Name", &FieldSetStateMachine::m_Name);
}

// An asset "Door" with the name "speed" gives "Door[speed]", and without a name just "Door".
std::string FieldSetStateMachine::ToString() const {
    return m_Name.empty() ? NameOf(m_Variable) : Format("{0}[{1}]", NameOf(m_Variable), m_Name);
}

Value FieldSetStateMachine::Get(const Args& args) const {
    return m_Variable ? m_Variable->Get(m_Name.ToString(), Context(args)) : Value();
}

// Const because the field itself stays as it is; the write goes to the variable it names.
void FieldSetStateMachine::Set(const Value& value, const Args& args) const {
    if (m_Variable) m_Variable->Set(m_Name.ToString(), value, Context(args));
}

void FieldSetStateMachineRunner::Describe(TypeBuilder<FieldSetStateMachineRunner>& type) {
    type.Base<FieldSetStateMachine>()
        .Namespace(kVariablesNamespace)
        .Field("m_Runner", &FieldSetStateMachineRunner::m_Runner);
}

void FieldGetStateMachineList::Describe(TypeBuilder<FieldGetStateMachineList>& type) {
    type.Base<FieldGetStateMachineRunner>()
        .Namespace(kVariablesNamespace)
        .Field("m_Select", &FieldGetStateMachineList::m_Select)
        .Required();
}

// Shows the variable name and the pick but not the asset. `m_Select` is dereferenced untested here
// and in `Get`, so it must not be null.
std::string FieldGetStateMachineList::ToString() const {
    return m_Variable ? Format("{0}[{1}]", m_Name, *m_Select) : kNone;
}

// The qualified call reads the variable itself, where an unqualified one would recurse. If the
// variable holds no list, the result is an empty value.
Value FieldGetStateMachineList::Get(const Args& args) const {
    const auto list = FieldGetStateMachineRunner::Get(args).As<Ref<LocalListVariables>>();
    return list ? m_Select->Pick(*list, args) : Value();
}

void FieldGetNodeStateMachine::Describe(TypeBuilder<FieldGetNodeStateMachine>& type) {
    type.Namespace(kVariablesNamespace)
        .Field("m_StateMachine", &FieldGetNodeStateMachine::m_StateMachine)
        .Field("m_Name", &FieldGetNodeStateMachine::m_Name)
        .Field("m_GUID", &FieldGetNodeStateMachine::m_GUID);
}

// Gives "[Idle] from Guard", or "(none) from (none)" when nothing is picked.
std::string FieldGetNodeStateMachine::ToString() const {
    return Format("{0} from {1}", m_Name.empty() ? kNone : '[' + m_Name + ']', NameOf(m_StateMachine));
}

void GetNodeStateMachine::Describe(TypeBuilder<GetNodeStateMachine>& type) {
    type.Namespace(kVariablesNamespace)
        .Title("State Machine Node")
        .Category("State Machine/State Machine Node")
        .Description("Returns a node of a State Machine Variable")
        .Field("m_Variable", &GetNodeStateMachine::m_Variable);
}

}  // namespace statemachine

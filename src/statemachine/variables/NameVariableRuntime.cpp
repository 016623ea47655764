/*
 * Copies the declared variables into a run-time table and reads and writes that table by name.
 * Reading, writing, titles and icons share one lookup, which follows a path from runner to runner,
 * so each of them may end at a variable in another object's table.
 */
#include "statemachine/variables/NameVariableRuntime.h"

#include "statemachine/runtime/StateMachineRunner.h"

namespace statemachine {
namespace {

std::string_view WithoutLeadingSlashes(std::string_view path) {
    // For "//" the search gives `npos`, which `min` turns into the size, 2; `substr` then returns
    // an empty view, where `npos` itself would make it throw.
    return path.substr(std::min(path.find_first_not_of('/'), path.size()));
}

}  // namespace

void NameVariableRuntime::Describe(TypeBuilder<NameVariableRuntime>& type) {
    type.Field("m_List", &NameVariableRuntime::m_List);
}

void NameVariableRuntime::OnStartup() {
    // A repeated startup drops the values set so far and begins again from the declared ones.
    m_Variables.Clear();
    for (const NameVariable& declared : m_List) {
        if (!Exists(declared.m_Name)) m_Variables[declared.m_Name] = declared;
    }
}

const NameVariable* NameVariableRuntime::AccessRuntimeVariable(std::string_view name) const {
    const std::string_view path = WithoutLeadingSlashes(name);
    if (path.empty()) return nullptr;
    // "/boss//health" has become "boss//health" by now, so `first` is "boss" and `rest` is
    // "health". Without a slash, `first` is the whole name and `rest` is empty.
    const std::string first(path.substr(0, path.find('/')));
    const std::string_view rest = WithoutLeadingSlashes(path.substr(first.size()));

    const NameVariable* variable = m_Variables.Find(first);
    if (!variable || rest.empty()) return variable;
    const Ref<StateMachineRunner> runner = StateMachineRunner::On(variable->m_Value.Get().As<Ref<SceneObject>>());
    // Each step uses up one segment, so the recursion ends even if objects refer to each other in
    // a circle.
    return runner ? runner->Runtime().AccessRuntimeVariable(rest) : nullptr;
}

Value NameVariableRuntime::Get(const std::string& name) const {
    const NameVariable* variable = AccessRuntimeVariable(name);
    return variable ? variable->m_Value.Get() : Value();
}

void NameVariableRuntime::Set(const std::string& name, const Value& value) {
    // The lookup is const for the sake of the getters. The cast lets this method, which is not
    // const, write to the entry it finds.
    auto* variable = const_cast<NameVariable*>(AccessRuntimeVariable(name));
    if (!variable) return;
    variable->m_Value.Set(value);
    EventChange.Raise(name);
}

std::string NameVariableRuntime::Title(const std::string& name) const {
    const NameVariable* variable = AccessRuntimeVariable(name);
    return variable ? variable->Title() : "";
}

std::optional<EditorIcon> NameVariableRuntime::Icon(const std::string& name) const {
    const NameVariable* variable = AccessRuntimeVariable(name);
    return variable ? std::optional(variable->Icon()) : std::nullopt;
}

}  // namespace statemachine

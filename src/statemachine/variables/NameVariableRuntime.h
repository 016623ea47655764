#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/scripting/variables/Variable.h"
#include "statemachine/variables/INameVariable.h"

namespace statemachine {

/// Declared variables and their run-time copies. A name may be a path: in "boss/health" the variable "boss" holds an
/// object, and "health" is looked up on that object's `StateMachineRunner`.
class NameVariableRuntime final : public VariableRuntime {
public:
    using Table = OrderedMap<std::string, NameVariable>;

    /// Raised by every `Set` that finds its variable, changed or not, with the name as it was given.
    VariableSignal EventChange;

    NameVariableRuntime() = default;
    explicit NameVariableRuntime(NameList list) : m_List(std::move(list)) {}
    static void Describe(TypeBuilder<NameVariableRuntime>& type);

    /// Makes the copies. Of two variables with one name, the first counts.
    void OnStartup() override;

    NameList& List() { return m_List; }
    const Table& Variables() const { return m_Variables; }

    /// Does not follow paths.
    bool Exists(const std::string& name) const { return m_Variables.Contains(name); }
    // A name that leads to no variable gives none, and sets nothing.
    const NameVariable* AccessRuntimeVariable(std::string_view name) const;
    Value Get(const std::string& name) const;
    void Set(const std::string& name, const Value& value);
    std::string Title(const std::string& name) const;
    std::optional<EditorIcon> Icon(const std::string& name) const;

private:
    NameList m_List;
    Table m_Variables;
};

}  // namespace statemachine

#pragma once

#include "platform/core/TypeRegistry.h"
#include "platform/scripting/Setter.h"
#include "statemachine/nodes/VariableFields.h"
#include "statemachine/nodes/VariableKinds.h"

namespace statemachine {

/// Every typed getter of a graph variable. `Field` decides between the asset's variables and a runner's.
template <class Kind, class Field>
class StateMachineGetter final : public ValueGetter<typename Kind::Type> {
public:
    using Type = typename Kind::Type;

    Field m_Variable{Kind::TypeID};

    static void Describe(TypeBuilder<StateMachineGetter>& type) {
        type.Field("m_Variable", &StateMachineGetter::m_Variable);
    }
    static GetterField<Type> Create() { return New<StateMachineGetter>(); }

    std::string String() const override { return m_Variable.ToString(); }
    Type Get(const Args& args) const override { return Kind::Read(m_Variable.Get(args)); }
};

template <class Kind, class Field>
class StateMachineSetter final : public ValueSetter<typename Kind::Type> {
public:
    using Type = typename Kind::Type;

    Field m_Variable{Kind::TypeID};

    static void Describe(TypeBuilder<StateMachineSetter>& type) {
        type.Field("m_Variable", &StateMachineSetter::m_Variable);
    }
    static SetterField<Type> Create() { return New<StateMachineSetter>(); }

    std::string String() const override { return m_Variable.ToString(); }
    void Set(Type value, const Args& args) const override { m_Variable.Set(Value::Of(value), args); }
    Type Get(const Args& args) const override { return Kind::Read(m_Variable.Get(args)); }
};

/// Where a designer finds a property in the picker.
struct PickerTexts {
    std::string_view Title;
    std::string_view Category;
};

inline constexpr PickerTexts kStateMachineVariable{"State Machine Variable", "Variables/State Machine Variable"};
inline constexpr PickerTexts kStateMachineRunnerVariable{"State Machine Runner Variable",
                                                         "Variables/State Machine Runner Variable"};

/// One property of a pair. Without picker texts it is found under the plain variable of its flavour.
struct PropertyRow {
    std::string_view Name;
    std::string_view Description;
    PickerTexts Picker{};
};

/// Registers properties by the pair: first the one for an asset's variables, then the one for a runner's.
class PropertyTable {
public:
    explicit PropertyTable(TypeRegistry& types, std::string_view ns = kRuntimeNamespace)
        : m_Types(types), m_Namespace(ns) {}

    template <class Kind>
    void AddGetters(const PropertyRow& asset, const PropertyRow& runner) {
        Add<StateMachineGetter<Kind, FieldGetStateMachine>>(asset, kStateMachineVariable);
        Add<StateMachineGetter<Kind, FieldGetStateMachineRunner>>(runner, kStateMachineRunnerVariable);
    }

    template <class Kind>
    void AddSetters(const PropertyRow& asset, const PropertyRow& runner) {
        Add<StateMachineSetter<Kind, FieldSetStateMachine>>(asset, kStateMachineVariable);
        Add<StateMachineSetter<Kind, FieldSetStateMachineRunner>>(runner, kStateMachineRunnerVariable);
    }

    template <class Property>
    void Add(const PropertyRow& row, const PickerTexts& plain) {
        const PickerTexts& picker = row.Picker.Title.empty() ? plain : row.Picker;
        m_Types.Add<Property>(row.Name)
            .Namespace(m_Namespace)
            .Title(picker.Title)
            .Category(picker.Category)
            .Description(row.Description);
    }

private:
    TypeRegistry& m_Types;
    std::string_view m_Namespace;
};

}  // namespace statemachine

/*
 * Generates the typed getters and setters of graph variables from a kind and a field, and
 * registers them. The field finds the variable and the kind turns its untyped value into the C++
 * type, so neither template knows about assets or runners. `PropertyTable` instantiates each
 * template once for the asset field and once for the runner field and fills in their texts.
 */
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

    // The kind's id tells the field which type of variable it is for.
    Field m_Variable{Kind::TypeID};

    static void Describe(TypeBuilder<StateMachineGetter>& type) {
        type.Field("m_Variable", &StateMachineGetter::m_Variable);
    }
    static GetterField<Type> Create() { return New<StateMachineGetter>(); }

    std::string String() const override { return m_Variable.ToString(); }
    // A missing asset yields an empty value, which the kind then reads as its neutral one.
    Type Get(const Args& args) const override { return Kind::Read(m_Variable.Get(args)); }
};

// Writes a typed value to a graph variable, and can read it back through the same field.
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
    // The value is wrapped as `Kind::Type`, so a number is stored as a double.
    void Set(Type value, const Args& args) const override { m_Variable.Set(Value::Of(value), args); }
    Type Get(const Args& args) const override { return Kind::Read(m_Variable.Get(args)); }
};

/// The texts of a pair of properties, in which {0} stands for "State Machine" or "State Machine Runner".
struct PropertyTexts {
    // The order of these members matters: some callers fill them by position, and designated
    // initialisers must follow it too.
    std::string Description;
    // The views do not own their text, so what they point to must live until `Add` has run.
    std::string_view Title = "{0} Variable";
    std::string_view CategoryPrefix = "Variables/";
    std::string_view Namespace = kRuntimeNamespace;
};

/// Registers properties by the pair: one for an asset's variables, one for a runner's.
class PropertyTable {
public:
    // Keeps a reference only, so the registry must outlive the table.
    explicit PropertyTable(TypeRegistry& types) : m_Types(types) {}

    template <class Kind>
    void AddGetters(std::string_view assetName, std::string_view runnerName, const PropertyTexts& texts) {
        Add<StateMachineGetter<Kind, FieldGetStateMachine>>(assetName, "State Machine", texts);
        Add<StateMachineGetter<Kind, FieldGetStateMachineRunner>>(runnerName, "State Machine Runner", texts);
    }

    template <class Kind>
    void AddSetters(std::string_view assetName, std::string_view runnerName, const PropertyTexts& texts) {
        Add<StateMachineSetter<Kind, FieldSetStateMachine>>(assetName, "State Machine", texts);
        Add<StateMachineSetter<Kind, FieldSetStateMachineRunner>>(runnerName, "State Machine Runner", texts);
    }

    template <class Property>
    void Add(std::string_view name, std::string_view flavour, const PropertyTexts& texts) {
        // The formatted title also ends the category. With the defaults and the flavour "State
        // Machine Runner", the title is "State Machine Runner Variable" and the category
        // "Variables/State Machine Runner Variable". Many properties share both, so `name` is what
        // distinguishes them.
        const std::string title = Format(texts.Title, flavour);
        m_Types.Add<Property>(name)
            .Namespace(texts.Namespace)
            .Title(title)
            .Category(std::string(texts.CategoryPrefix) + title)
            .Description(Format(texts.Description, flavour));
    }

private:
    TypeRegistry& m_Types;
};

}  // namespace statemachine

#pragma once

#include "platform/scripting/variables/ListFields.h"
#include "statemachine/model/StateMachineAsset.h"

// The fields with which getters and setters name a variable: {"m_Variable": ASSET, "m_Name": NAME}, and for the runner
// flavour "m_Runner". Without an asset a field reads as none and ignores writes.

namespace statemachine {

inline constexpr std::string_view kVariablesNamespace = "OrreryGames.StateMachine.Runtime.Variables";

/// A game-wide variable of an asset.
class FieldSetStateMachine : public VariableFieldSetter {
public:
    Ref<StateMachineAsset> m_Variable;
    IdPathString m_Name;

    using VariableFieldSetter::VariableFieldSetter;
    static void Describe(TypeBuilder<FieldSetStateMachine>& type);

    std::string ToString() const override;
    Value Get(const Args& args) const override;
    void Set(const Value& value, const Args& args) const override;

private:
    virtual Ref<SceneObject> Context(const Args&) const { return {}; }
};

/// A variable of an object's runner; the game-wide one when the object has no runner.
class FieldSetStateMachineRunner : public FieldSetStateMachine {
public:
    SceneObjectGetterField m_Runner = Role::Target;

    using FieldSetStateMachine::FieldSetStateMachine;
    static void Describe(TypeBuilder<FieldSetStateMachineRunner>& type);

private:
    Ref<SceneObject> Context(const Args& args) const override { return m_Runner.Get(args); }
};

// Getters name their variables in the same way, and only ever read them.
using FieldGetStateMachine = FieldSetStateMachine;
using FieldGetStateMachineRunner = FieldSetStateMachineRunner;

/// One element of the list that a runner's variable refers to.
class FieldGetStateMachineList final : public FieldGetStateMachineRunner {
public:
    std::shared_ptr<TListGetPick> m_Select = New<GetPickFirst>();

    using FieldGetStateMachineRunner::FieldGetStateMachineRunner;
    static void Describe(TypeBuilder<FieldGetStateMachineList>& type);

    std::string ToString() const override;
    Value Get(const Args& args) const override;
};

/// A node, as a designer picks it from an asset.
class FieldGetNodeStateMachine {
public:
    Ref<StateMachineAsset> m_StateMachine;
    std::string m_Name;
    std::string m_GUID;

    static void Describe(TypeBuilder<FieldGetNodeStateMachine>& type);

    Ref<StateMachineAsset> GetStateMachine() const { return m_StateMachine; }
    const std::string& NodeName() const { return m_Name; }
    const std::string& GUID() const { return m_GUID; }
    /// The asset's node of that name, if it is a `T`.
    template <class T = BaseNode>
    Ref<T> Get() const {
        return m_StateMachine ? m_StateMachine->GetNode(m_Name).As<T>() : nullptr;
    }
    std::string ToString() const;
};

/// Gives the GUID of a picked node.
class GetNodeStateMachine final : public TextGetter {
public:
    FieldGetNodeStateMachine m_Variable;

    static void Describe(TypeBuilder<GetNodeStateMachine>& type);

    std::string String() const override { return m_Variable.ToString(); }
    std::string Get(const Args&) const override { return m_Variable.GUID(); }
    std::string Get(const Args& args, Ref<StateMachineAsset>& asset) const {
        asset = m_Variable.GetStateMachine();
        return Get(args);
    }
};

}  // namespace statemachine

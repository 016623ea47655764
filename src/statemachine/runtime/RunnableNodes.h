#pragma once

#include "platform/scripting/Branch.h"
#include "platform/scripting/Trigger.h"
#include "statemachine/model/types/PortKinds.h"
#include "statemachine/runtime/BaseHearthforgeNode.h"

namespace statemachine {

/// Where a graph begins: runs its instructions, then its children. It borrows the first `ActionsRunner` of the context,
/// and is passed over while that is busy.
class StartNode final : public BaseHearthforgeNode {
public:
    EntryPort output;
    InstructionList instructions;
    Ref<SceneObject> runner;  // for editing tools

    static void Describe(TypeBuilder<StartNode>& type);

    std::string name() const override { return "Entry"; }
    Color color() const override { return {0.24f, 0.15f, 0.48f, 1}; }
    std::string layoutStyle() const override { return "NodeStyles/EntryNode"; }
    bool deletable() const override { return false; }
    bool isRenamable() const override { return false; }

private:
    void Process(Ref<SceneObject> object, const Args* customArgs) override;
};

/// The graph lists the nodes that ask for sync; the runtime does not act on it.
struct NetworkingSettings {
    std::string nodeId;
    bool networkSync = false;

    static void Describe(TypeBuilder<NetworkingSettings>& type);
};

/// Runs its instructions, then its children; it ignores control that arrives meanwhile. Stopping it cuts the
/// instructions short, and the children still run.
class ActionsNode final : public BaseHearthforgeNode, public ICreateNodeFrom<Actions> {
public:
    ActionPortIn input;
    TriggerPortIn input2;
    ActionPortOut output;
    InstructionList instructions;
    std::optional<NetworkingSettings> networkingSettings;

    static void Describe(TypeBuilder<ActionsNode>& type);

    std::string name() const override { return "Actions"; }
    std::string layoutStyle() const override { return "NodeStyles/ActionsNode"; }
    bool InitializeNodeFromObject(Ref<Actions>) override { return true; }

private:
    void Process(Ref<SceneObject> object, const Args* customArgs) override;
    void StopRunning(Ref<SceneObject> object) override;
};

/// Checks its conditions at once, and runs the children on `success` or on `failure`. A path that leads back to it
/// without waiting ends there.
class ConditionsNode final : public BaseHearthforgeNode {
public:
    ConditionsPort input;
    TriggerPortIn input2;
    ConditionsPortOutFail failure;
    ConditionsPortOutSuccess success;
    ConditionList conditions;

    static void Describe(TypeBuilder<ConditionsNode>& type);

    std::string name() const override { return "Conditions"; }
    std::string layoutStyle() const override { return "NodeStyles/ConditionsNode"; }

private:
    void Process(Ref<SceneObject> object, const Args* customArgs) override;
    void RunNodesOn(std::string_view outputField, Ref<SceneObject> object) const;
};

/// Runs the branch's instructions if its conditions hold, and otherwise its children: a chain of these is an
/// if/else-if.
class BranchNode final : public BaseHearthforgeNode {
public:
    BranchPortIn input;
    BranchPortOut output;
    Branch branch;

    static void Describe(TypeBuilder<BranchNode>& type);

    std::string name() const override { return "Branch"; }
    std::string layoutStyle() const override { return "NodeStyles/BranchNode"; }

private:
    void Process(Ref<SceneObject> object, const Args* customArgs) override;
    void StopRunning(Ref<SceneObject> object) override;
};

/// Runs its children whenever its event fires on the context object.
class TriggerNode final : public BaseHearthforgeNode, public ICreateNodeFrom<Trigger> {
public:
    TriggerPortOut output;
    std::shared_ptr<Event> triggerEvent = New<EventOnStart>();

    static void Describe(TypeBuilder<TriggerNode>& type);

    std::string name() const override { return "Trigger"; }
    Color color() const override { return {0.4f, 0.12f, 0.11f, 1}; }
    std::string layoutStyle() const override { return "NodeStyles/TriggerNode"; }
    bool InitializeNodeFromObject(Ref<Trigger>) override { return true; }

private:
    void Process(Ref<SceneObject> object, const Args* customArgs) override;
    void OnTriggered(const Args& args);
};

/// Starts another graph for the same context, and does not wait for it.
class StateMachineNode final : public BaseHearthforgeNode, public ICreateNodeFrom<StateMachineAsset> {
public:
    StateMachinePort input;
    Ref<StateMachineAsset> stateMachine;

    static void Describe(TypeBuilder<StateMachineNode>& type);

    std::string name() const override { return "State Machine"; }
    std::string layoutStyle() const override { return "NodeStyles/StateMachineNode"; }
    /// Refuses the asset that is open for editing.
    bool InitializeNodeFromObject(Ref<StateMachineAsset> asset) override;

private:
    void Process(Ref<SceneObject> object, const Args* customArgs) override;
};

}  // namespace statemachine

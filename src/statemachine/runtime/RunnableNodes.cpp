/*
 * Defines how each kind of node does its work for a context object and passes control on. Most of
 * the `Process` methods check that the node may run, mark it as started, and give a copy of its
 * data to a runner component, whose callback marks it as stopped and then runs the children.
 * Conditions and nested graphs are handled within the call itself, so there the nodes that follow
 * run while this one still counts as running. A trigger only arms its event in `Process`; its
 * children run when the event fires.
 */
#include "statemachine/runtime/RunnableNodes.h"

#include "statemachine/model/StateMachineAsset.h"
#include "statemachine/runtime/CacheUtils.h"
#include "statemachine/runtime/GraphProcessors.h"
#include "statemachine/runtime/NodeRunners.h"

// A node may leave its graph while its work goes on, so every callback below holds it by a `Ref`.

namespace statemachine {
namespace {

const InputAttribute kIn{"In", true};
const OutputAttribute kOut{"Out"};
constexpr VerticalAttribute kVertical;

}  // namespace

void StartNode::Describe(TypeBuilder<StartNode>& type) {
    type.Transient("output", &StartNode::output).Annotate(kOut);
    type.Field("instructions", &StartNode::instructions).Field("runner", &StartNode::runner);
}

void StartNode::Process(Ref<SceneObject> object, const Args* customArgs) {
    if (!Enter(object)) return;
    const Ref<ActionsRunner> shared = ComponentCache::Require<ActionsRunner>(object);
    // The runner may be busy with a list that is not this node's. Leaving before `OnStartRunning`
    // avoids a start that no callback would ever end.
    if (shared->IsRunning()) return;

    OnStartRunning(object);
    const auto onFinish = [self = Ref(this), object](const Args& args) {
        // Checked again on the next line because a listener to the stop event may destroy the
        // node.
        if (self) self->OnStopRunning(object, true);
        if (self) self->RunChildNodes(args);
    };
    // A fresh deep copy for each run, so the instructions stored in the graph are not the ones
    // that execute.
    shared->Run(*TypeExtension::Clone(instructions), ArgsFor(object, customArgs), onFinish, StopOnFailure(object));
}

void NetworkingSettings::Describe(TypeBuilder<NetworkingSettings>& type) {
    type.Field("nodeId", &NetworkingSettings::nodeId).Field("networkSync", &NetworkingSettings::networkSync);
}

void ActionsNode::Describe(TypeBuilder<ActionsNode>& type) {
    type.Annotate(NodeMenuItemAttribute{"Actions Node"});
    type.Transient("input", &ActionsNode::input).Annotate(kIn);
    type.Transient("input2", &ActionsNode::input2).Annotate(kIn).Annotate(kVertical);
    type.Transient("output", &ActionsNode::output).Annotate(kOut);
    type.Field("instructions", &ActionsNode::instructions)
        .Field("networkingSettings", &ActionsNode::networkingSettings);
}

void ActionsNode::Process(Ref<SceneObject> object, const Args* customArgs) {
    if (!Enter(object)) return;
    // The id stands for this node in this object and keys both the runner and the data, so two
    // objects can run the same node at once without sharing either.
    const int id = NodeId(object);
    const Ref<ActionsRunner> runner = CacheUtils::GetCached<ActionsRunner>(object, id);
    if (runner->IsRunning()) return;

    OnStartRunning(object);
    const auto onFinish = [self = Ref(this)](const Args& args) {
        // Stopping comes before the children. A loop that leads back here then finds the node
        // stopped and can start it again.
        if (self) self->OnStopRunning(ContextOf(args), true);
        if (self) self->RunChildNodes(args);
    };
    // The copy is made once and reused, so later edits to `instructions` do not reach it.
    // `GetCached` has already made the record for the object, so the copy's life is tied to the
    // object rather than to `this`.
    runner->Run(*CacheUtils::GetCachedData(&instructions, id, this), ArgsFor(object, customArgs), onFinish,
                StopOnFailure(object));
}

void ActionsNode::StopRunning(Ref<SceneObject> object) {
    if (!object || !IsPlaying()) return;
    // `GetCached` adds a runner if there is none, so a stop before the first run still has one to
    // cancel.
    CacheUtils::GetCached<ActionsRunner>(object, NodeId(object))->Cancel();
    OnStopRunning(object, true);
}

void ConditionsNode::Describe(TypeBuilder<ConditionsNode>& type) {
    type.Annotate(NodeMenuItemAttribute{"Conditions Node"});
    type.Transient("input", &ConditionsNode::input).Annotate(kIn);
    type.Transient("input2", &ConditionsNode::input2).Annotate(kIn).Annotate(kVertical);
    type.Transient("failure", &ConditionsNode::failure).Annotate(OutputAttribute{"Out Fail"});
    type.Transient("success", &ConditionsNode::success).Annotate(OutputAttribute{"Out Success"});
    type.Field("conditions", &ConditionsNode::conditions);
}

void ConditionsNode::Process(Ref<SceneObject> object, const Args* customArgs) {
    // The children run inside `RunAtOnce`, while the id is still in the running list. That is how
    // a path leading straight back is caught here.
    if (!Enter(object) || HasStartedIn(object)) return;
    RunAtOnce(object, [&] {
        // No component is requested here, so this call makes the record itself, and it lasts as
        // long as the node.
        const auto own = CacheUtils::GetCachedData(&conditions, NodeId(object), this);
        const bool result = own->Check(ArgsFor(object, customArgs), CheckMode::And);
        // Since this is part of the work, a failure thrown by a child also stops this node with a
        // false result before it travels on.
        RunNodesOn(result ? "success" : "failure", object);
        return result;
    });
}

void ConditionsNode::RunNodesOn(std::string_view outputField, Ref<SceneObject> object) const {
    // Goes edge by edge, so a child joined to the output twice is processed twice. The name must
    // be that of a port field, here `success` or `failure`.
    for (const auto& edge : outputPorts.EdgesOfField(outputField)) {
        const Ref<BaseNode> child = edge->inputNode;
        if (child && child->enabledForExecution && TakesControl(*child)) child->OnProcess(object);
    }
}

void BranchNode::Describe(TypeBuilder<BranchNode>& type) {
    type.Annotate(NodeMenuItemAttribute{"Branch Node"});
    type.Transient("input", &BranchNode::input).Annotate(kIn).Annotate(kVertical);
    type.Transient("output", &BranchNode::output).Annotate(kOut).Annotate(kVertical);
    type.Field("branch", &BranchNode::branch);
}

void BranchNode::Process(Ref<SceneObject> object, const Args* customArgs) {
    if (!Enter(object)) return;
    const int id = NodeId(object);
    const Ref<BranchRunner> runner = CacheUtils::GetCached<BranchRunner>(object, id);
    if (runner->IsRunning()) return;

    OnStartRunning(object);
    const Args args = ArgsFor(object, customArgs);
    // The arguments are captured because the runner reports only a bool.
    const auto onFinish = [self = Ref(this), object, args](bool result) {
        if (self) self->OnStopRunning(object, result);
        // Only a false result goes on. In a chain of three whose results are false and then true,
        // the second runs its own instructions and the third is not reached.
        if (self && !result) self->RunChildNodes(args);
    };
    runner->Run(CacheUtils::GetCachedData(&branch, id, this), args, onFinish, StopOnFailure(object));
}

void BranchNode::StopRunning(Ref<SceneObject> object) {
    if (!object || !IsPlaying()) return;
    // This only marks the runner. Until the evaluation ends, the runner still reports that it is
    // running, and `Process` turns new control away although the node already counts as stopped.
    CacheUtils::GetCached<BranchRunner>(object, NodeId(object))->Cancel();
    OnStopRunning(object, true);
}

void TriggerNode::Describe(TypeBuilder<TriggerNode>& type) {
    type.Annotate(NodeMenuItemAttribute{"Trigger Node"});
    type.Transient("output", &TriggerNode::output).Annotate(kOut).Annotate(kVertical);
    type.Field("triggerEvent", &TriggerNode::triggerEvent);
}

void TriggerNode::Process(Ref<SceneObject> object, const Args* customArgs) {
    // Does without `Enter`, so the event is armed even while the node may not execute.
    // `OnTriggered` asks at each firing, and enabling the node later needs no new setup.
    context = object;
    if (!object) return;
    const int id = NodeId(object);
    const Ref<TriggerRunner> runner = CacheUtils::GetCached<TriggerRunner>(object, id);

    const auto executed = [self = Ref(this)](const Args& args) {
        if (self) self->OnTriggered(args);
    };
    const auto stopped = [self = Ref(this)](const Args& args) {
        if (self) self->OnStopRunning(ContextOf(args), true);
    };
    // Processing the node again replaces the earlier setup, so the object keeps one listener for
    // this node. Without an event, the runner is given null.
    runner->Setup(CacheUtils::GetCachedData(triggerEvent.get(), id, this), ArgsFor(object, customArgs), executed,
                  stopped);
}

void TriggerNode::OnTriggered(const Args& args) {
    if (!CanExecute(ContextOf(args))) return;
    // Keeps the node alive to the end of the call, as a listener or a child may remove it from its
    // graph.
    const auto self = shared_from_this();
    OnStartRunning(ContextOf(args));
    RunChildNodes(args);
}

void StateMachineNode::Describe(TypeBuilder<StateMachineNode>& type) {
    type.Annotate(NodeMenuItemAttribute{"StateMachine Node"});
    type.Transient("input", &StateMachineNode::input).Annotate(kIn).Annotate(kVertical);
    type.Field("stateMachine", &StateMachineNode::stateMachine);
}

bool StateMachineNode::InitializeNodeFromObject(Ref<StateMachineAsset> asset) {
    // Refuses before anything is assigned, so a rejected asset leaves the name and the link as
    // they were.
    if (!asset || asset == StateMachineAsset::Active()) return false;
    nodeCustomName = asset->Name();
    stateMachine = asset;
    return true;
}

void StateMachineNode::Process(Ref<SceneObject> object, const Args*) {
    // A graph that leads back to this node for the same object without waiting ends here instead
    // of starting itself over and over.
    if (!Enter(object) || !stateMachine || HasStartedIn(object)) return;
    RunAtOnce(object, [&] {
        // The processor can be a temporary: it only enters the graph, and work that goes on later
        // is held by the runners.
        StateMachineGraphProcessor(stateMachine, object).Run();
        // True means that the graph was entered, not that its work has finished.
        return true;
    });
}

}  // namespace statemachine

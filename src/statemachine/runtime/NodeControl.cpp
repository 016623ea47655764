/*
 * Lets callers query, run, stop and switch a single node of a graph by its id, for a given
 * context. Every call looks the node up first; an unknown id is logged, and the call then does
 * nothing or answers false. Running a node and asking whether it is enabled work on any
 * `BaseNode`, while the rest go through `CheckedRunnable`.
 */
#include "statemachine/model/StateMachineAsset.h"
#include "statemachine/runtime/BaseHearthforgeNode.h"

namespace statemachine {
namespace {

// Null has two causes: an unknown id, which is logged, and a node of another kind, which is not.
Ref<BaseHearthforgeNode> CheckedRunnable(const StateMachineAsset& graph, const std::string& nodeId) {
    return graph.CheckNode(nodeId) ? graph.FindNode(nodeId).As<BaseHearthforgeNode>() : nullptr;
}

}  // namespace

bool StateMachineAsset::CheckNode(const std::string& nodeId) const {
    if (FindNode(nodeId)) return true;
    Log::Info(
        "Couldn't find node with id: {0} in graph: {1}. Make sure you are targeting the correct State Machine Runner.",
        nodeId, DebugName());
    return false;
}

bool StateMachineAsset::IsNodeRunning(const std::string& nodeId, Ref<SceneObject> context) const {
    const Ref<BaseHearthforgeNode> node = CheckedRunnable(*this, nodeId);
    return node && node->IsRunning(context);
}

bool StateMachineAsset::IsNodeEnabled(const std::string& nodeId, Ref<SceneObject> context) const {
    if (!CheckNode(nodeId)) return false;
    const BaseNode& node = *FindNode(nodeId);
    // Both switches must be on. Without a context only the node-wide flag counts, even if some
    // objects have the node disabled.
    return node.enabledForExecution && !(context && node.IsDisabledIn(context));
}

void StateMachineAsset::RunNode(const std::string& nodeId, Ref<SceneObject> context) {
    if (CheckNode(nodeId)) FindNode(nodeId)->OnProcess(context);
}

void StateMachineAsset::StopNode(const std::string& nodeId, Ref<SceneObject> context) {
    if (const auto node = CheckedRunnable(*this, nodeId)) node->Stop(context);
}

void StateMachineAsset::DisableNode(const std::string& nodeId, Ref<SceneObject> context) {
    if (const auto node = CheckedRunnable(*this, nodeId)) node->Disable(context);
}

void StateMachineAsset::EnableNode(const std::string& nodeId, Ref<SceneObject> context) {
    if (const auto node = CheckedRunnable(*this, nodeId)) node->Enable(context);
}

}  // namespace statemachine

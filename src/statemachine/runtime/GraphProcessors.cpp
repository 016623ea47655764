/*
 * Starts a state machine graph at its start and trigger nodes, and lists a job graph's nodes in
 * compute order.
 */
#include "statemachine/runtime/GraphProcessors.h"

#include <algorithm>

#include "statemachine/runtime/RunnableNodes.h"

namespace statemachine {

void StateMachineGraphProcessor::Run() {
    // Loops over a copy, so a node that changes the graph's list leaves the loop intact.
    for (const auto& node : Nodes(graph->nodes)) {
        if (dynamic_cast<TriggerNode*>(node.get()) || dynamic_cast<StartNode*>(node.get())) node->OnProcess(context);
    }
}

JobGraphProcessor::JobGraphProcessor(Ref<StateMachineAsset> asset, Ref<SceneObject> object)
    : BaseGraphProcessor(asset, object) {
    UpdateComputeOrder();
}

void JobGraphProcessor::UpdateComputeOrder() {
    Nodes ordered = graph->nodes;
    // Stable, so nodes of equal order keep their graph order.
    std::ranges::stable_sort(ordered, {}, &BaseNode::computeOrder);
    scheduleList.clear();
    for (const auto& node : ordered) scheduleList.push_back({node, node->GetInputNodes()});
}

}  // namespace statemachine

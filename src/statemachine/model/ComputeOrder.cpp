/*
 * Numbers the nodes of a graph by one of two methods, after resetting all orders and noting the
 * nodes without outputs. The depth-first method marks everything in or behind a cycle and counts
 * through the rest of the sorted list. The other recurses into each node's inputs and derives its
 * order from theirs.
 */
#include "platform/core/Log.h"
#include "statemachine/model/GraphUtils.h"
#include "statemachine/model/StateMachineAsset.h"

namespace statemachine {
namespace {

constexpr int kInvalid = StateMachineAsset::invalidComputeOrder;
constexpr int kLoop = StateMachineAsset::loopComputeOrder;

/// Gives the order to the node and to everything downstream of it.
void PropagateComputeOrder(BaseNode& first, int order) {
    std::vector<BaseNode*> pending{&first};
    std::unordered_set<const BaseNode*> visited;
    while (!pending.empty()) {
        BaseNode* node = pending.back();
        pending.pop_back();
        node->computeOrder = order;
        // A node seen before is not expanded again, which ends the walk in a ring.
        if (!visited.insert(node).second) continue;
        for (const auto& output : node->GetOutputNodes()) pending.push_back(output.get());
    }
}

void UpdateComputeOrderDepthFirst(const StateMachineAsset& graph) {
    GraphUtils::FindCyclesInGraph(graph, [](BaseNode& node) { PropagateComputeOrder(node, kLoop); });
    int next = 0;
    for (const auto& node : GraphUtils::DepthFirstSort(graph)) {
        // Loop marks are kept, and nodes that cannot process use up no number: of three sorted
        // nodes whose second cannot process, the others get 0 and 1.
        if (node->computeOrder != kLoop) node->computeOrder = node->canProcess() ? next++ : kInvalid;
    }
}

/// Orders each node one above the sum of its inputs.
class BreadthFirstPass {
public:
    int UpdateComputeOrderBreadthFirst(int depth, BaseNode& node) {
        if (depth > StateMachineAsset::maxComputeOrderDepth) {
            Log::Error("Recursion error while updating compute order");
            return kInvalid;
        }
        if (m_Ordered.contains(&node)) return node.computeOrder;
        // Tracked but not yet ordered means that the node is still being computed further up the
        // recursion, so its inputs lead back to it.
        if (!m_InfiniteLoopTracker.insert(&node).second) return kInvalid;

        node.computeOrder = node.canProcess() ? OrderAfterInputs(depth, node) : kInvalid;
        m_Ordered.insert(&node);
        return node.computeOrder;
    }

private:
    int OrderAfterInputs(int depth, const BaseNode& node) {
        // A source gets 1, two nodes fed by it get 2 each, and a node joining both gets 1 + 2 + 2
        // = 5.
        std::uint32_t sum = 1;  // doubles at every diamond, and so may wrap
        for (const auto& input : node.GetInputNodes()) {
            const int order = UpdateComputeOrderBreadthFirst(depth + 1, *input);
            // One invalid input makes the node invalid too, and so on downstream.
            if (order == kInvalid) return kInvalid;
            sum += static_cast<std::uint32_t>(order);
        }
        return static_cast<int>(sum);
    }

    std::unordered_set<const BaseNode*> m_Ordered;
    std::unordered_set<const BaseNode*> m_InfiniteLoopTracker;
};

}  // namespace

void StateMachineAsset::UpdateComputeOrder(ComputeOrderType type) {
    if (nodes.empty()) return;
    m_GraphOutputs.clear();
    for (const auto& node : nodes) {
        if (node->GetOutputNodes().empty()) m_GraphOutputs.insert(node->InstanceId());
        // Clears marks from earlier runs; a stale loop mark would make the depth-first method skip
        // the node.
        node->computeOrder = 0;
    }
    if (type == ComputeOrderType::DepthFirst) return UpdateComputeOrderDepthFirst(*this);

    // One pass serves all nodes, so those ordered as inputs of earlier ones are not computed
    // again.
    BreadthFirstPass pass;
    for (const auto& node : nodes) pass.UpdateComputeOrderBreadthFirst(0, *node);
}

}  // namespace statemachine

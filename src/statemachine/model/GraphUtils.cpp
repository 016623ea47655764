/*
 * Orders the nodes of a graph and finds its cycles by walking depth first from each node to its
 * inputs. Both walks run on a throwaway copy of the graph's structure, whose twins carry the
 * visiting state, so the nodes themselves are not marked. Each public call builds a new copy,
 * which is why every walk starts with all twins White.
 */
#include "statemachine/model/GraphUtils.h"

#include "statemachine/model/StateMachineAsset.h"
#include "statemachine/model/data/ParameterNode.h"

namespace statemachine {
namespace {

using State = GraphUtils::State;
using TarversalNode = GraphUtils::TarversalNode;
using TraversalGraph = GraphUtils::TraversalGraph;

const ParameterNode* AsParameter(const TarversalNode& visited, ParameterAccessor accessor) {
    const auto* parameter = dynamic_cast<const ParameterNode*>(visited.node.get());
    return parameter && parameter->accessor == accessor ? parameter : nullptr;
}

// Appends a node after everything it depends on. A Grey node returns at once, which cuts a cycle:
// if A and B feed each other and the walk starts at A, the result is B, A.
void Sort(const TraversalGraph& graph, TarversalNode& visited, Nodes& sorted) {
    if (visited.state != State::White) return;
    visited.state = State::Grey;
    if (const ParameterNode* reader = AsParameter(visited, ParameterAccessor::Get)) {
        // A parameter's writer and reader need not share an edge, so the writers are found by GUID
        // among all nodes and treated as further inputs.
        for (const auto& other : graph.nodes) {
            const ParameterNode* writer = AsParameter(*other, ParameterAccessor::Set);
            if (writer && writer->parameterGUID == reader->parameterGUID) Sort(graph, *other, sorted);
        }
    }
    for (TarversalNode* input : visited.inputs) Sort(graph, *input, sorted);
    visited.state = State::Black;
    sorted.push_back(visited.node);
}

void CollectCycles(TarversalNode& visited, Nodes& cyclic) {
    if (visited.state != State::White) return;
    visited.state = State::Grey;
    for (TarversalNode* input : visited.inputs) {
        // The test comes before the recursion, which returns at once for a Grey input. A node that
        // feeds itself is caught here too, and a node with two inputs on the current path is
        // listed twice.
        if (input->state == State::Grey) cyclic.push_back(visited.node);
        CollectCycles(*input, cyclic);
    }
    visited.state = State::Black;
}

}  // namespace

TraversalGraph GraphUtils::ConvertGraphToTraversalGraph(const StateMachineAsset& graph) {
    TraversalGraph traversal;
    std::unordered_map<const BaseNode*, TarversalNode*> byNode;
    for (const auto& node : graph.nodes) {
        // Twins are allocated one by one, so the pointers to them stay valid while the vector
        // grows.
        TarversalNode* twin = traversal.nodes.emplace_back(std::make_unique<TarversalNode>(TarversalNode{node})).get();
        byNode[node.get()] = twin;
        if (graph.IsGraphOutput(*node)) traversal.outputs.push_back(twin);
    }

    const auto twinsOf = [&](const Nodes& nodes) {
        std::vector<TarversalNode*> twins;
        for (const auto& node : nodes) {
            // Neighbours that are not in the graph's own node list have no twin and are left out.
            if (byNode.contains(node.get())) twins.push_back(byNode[node.get()]);
        }
        return twins;
    };
    // Linking needs a second pass, because a node may be fed by one that comes later in the list.
    for (const auto& twin : traversal.nodes) {
        twin->inputs = twinsOf(twin->node->GetInputNodes());
        twin->outputs = twinsOf(twin->node->GetOutputNodes());
    }
    return traversal;
}

Nodes GraphUtils::DepthFirstSort(const StateMachineAsset& graph) {
    const TraversalGraph traversal = ConvertGraphToTraversalGraph(graph);
    Nodes sorted;
    for (const auto& node : traversal.nodes) Sort(traversal, *node, sorted);
    return sorted;
}

void GraphUtils::FindCyclesInGraph(const StateMachineAsset& graph,
                                   const std::function<void(BaseNode&)>& cyclicNodeCallback) {
    const TraversalGraph traversal = ConvertGraphToTraversalGraph(graph);
    Nodes cyclic;
    for (const auto& node : traversal.nodes) CollectCycles(*node, cyclic);
    // The callbacks run after the walk and on a list that shares ownership, so they may change the
    // graph.
    for (const auto& node : cyclic) cyclicNodeCallback(*node);
}

}  // namespace statemachine

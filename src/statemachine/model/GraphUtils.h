#pragma once

#include "statemachine/model/BaseNode.h"

namespace statemachine {

/// Walks over a graph along its inputs.
class GraphUtils {
public:
    enum class State {
        White,  // not visited
        Grey,   // on the current path
        Black,  // done
    };

    struct TarversalNode {
        std::shared_ptr<BaseNode> node;
        std::vector<TarversalNode*> inputs;  // one for each edge
        std::vector<TarversalNode*> outputs;
        State state = State::White;
    };

    struct TraversalGraph {
        std::vector<std::unique_ptr<TarversalNode>> nodes;
        std::vector<TarversalNode*> outputs;
    };

    static TraversalGraph ConvertGraphToTraversalGraph(const StateMachineAsset& graph);
    /// Every node after those that feed it, and the readers of a parameter after its writers. Cycles are cut anywhere.
    static Nodes DepthFirstSort(const StateMachineAsset& graph);
    /// Calls back with the node at which each cycle closes.
    static void FindCyclesInGraph(const StateMachineAsset& graph,
                                  const std::function<void(BaseNode&)>& cyclicNodeCallback);
};

}  // namespace statemachine

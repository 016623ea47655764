#pragma once

#include "behavior/graph/Graph.h"

namespace behavior {

/// A tree below one entry node. Results flow upward, and a node that has finished keeps its result until a decorator
/// clears it or the processor restarts.
class BehaviorTree final : public Graph {
public:
    static void Describe(TypeBuilder<BehaviorTree>& type);

    Status Run(Processor& processor) const override;
    void Abort(Processor& processor) const override;

private:
    NodeList Seed() const override;
    void Validate() const override;
    bool DependsOnEveryEdge(const TNode& source) const override;
};

}  // namespace behavior

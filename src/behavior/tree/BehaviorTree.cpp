/*
 * Runs and aborts a behavior tree through its first node, and validates that the nodes below it
 * form no loop.
 */
#include "behavior/tree/BehaviorTree.h"

#include "behavior/tree/TreeNodes.h"

namespace behavior {
namespace {

enum class Visit { NotYet, InProgress, Done };

// A node met again while still in progress lies on the current path, hence a loop. A node that is
// done was reached by another branch, which is allowed, and is not walked twice.
void RefuseLoopsBelow(const TNode& node, std::vector<Visit>& visits) {
    Visit& visit = visits[node.Slot().Index];
    if (visit == Visit::InProgress) throw ContentError(Format("node \"{0}\" is its own descendant", node.Id()));
    if (visit == Visit::Done) return;

    visit = Visit::InProgress;
    for (const auto& output : node.GetPorts().Outputs()) {
        for (const TNode* child : output->Targets()) {
            if (child) RefuseLoopsBelow(*child, visits);
        }
    }
    visit = Visit::Done;
}

}  // namespace

void BehaviorTree::Describe(TypeBuilder<BehaviorTree>& type) {
    type.Base<Graph>().Annotate(NewAssetName{"My Behavior Tree"});
}

Status BehaviorTree::Run(Processor& processor) const {
    return Nodes().empty() ? Status::Success : Nodes().front()->Run(processor, *this);
}

void BehaviorTree::Abort(Processor& processor) const {
    if (!Nodes().empty()) Nodes().front()->Abort(processor, *this);
}

NodeList BehaviorTree::Seed() const {
    return {NodeAt<NodeBehaviorTreeEntry>({0, 0})};
}

void BehaviorTree::Validate() const {
    // Run and Abort start at the front node, so the entry must stay at index 0. Nodes that cannot
    // be reached from it are not searched for loops.
    ExpectAt<NodeBehaviorTreeEntry>(0);
    std::vector<Visit> visits(Nodes().size());
    if (!Nodes().empty()) RefuseLoopsBelow(*Nodes().front(), visits);
}

bool BehaviorTree::DependsOnEveryEdge(const TNode& source) const {
    return dynamic_cast<const NodeBehaviorTreeComposite*>(&source);
}

}  // namespace behavior

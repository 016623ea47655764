/*
 * Each run steps the current node, whose id is kept in the enter node's value, or the enter node
 * while there is none. Transitions happen inside that step, which also changes the id.
 */
#include "behavior/machine/StateMachine.h"

#include "behavior/machine/MachineNodes.h"

namespace behavior {

void StateMachine::Describe(TypeBuilder<StateMachine>& type) {
    type.Base<Graph>().Annotate(NewAssetName{"My State Machine"});
}

Status StateMachine::Run(Processor& processor) const {
    if (Nodes().empty()) return Status::Success;

    const TNode* current = CurrentNode(processor);
    (current ? *current : *Nodes()[INDEX_ENTER]).Run(processor, *this);
    // Read after the step, so a transition that reaches the exit ends the machine in the same run.
    return Nodes()[INDEX_EXIT]->GetStatus(processor) == Status::Success ? Status::Success : Status::Running;
}

void StateMachine::Abort(Processor& processor) const {
    if (const TNode* current = CurrentNode(processor)) current->Abort(processor, *this);
}

const TNode* StateMachine::CurrentNode(const Processor& processor) const {
    const auto* value = Nodes().empty() ? nullptr : Nodes()[INDEX_ENTER]->GetValue<ValueStateMachineEnter>(processor);
    return value ? GetFromNodeId(value->CurrentNodeId) : nullptr;
}

NodeList StateMachine::Seed() const {
    // The order must match `INDEX_ENTER` and `INDEX_EXIT`, as `Validate` expects.
    return {NodeAt<NodeStateMachineEnter>(ENTER_POSITION), NodeAt<NodeStateMachineExit>(EXIT_POSITION)};
}

void StateMachine::Validate() const {
    ExpectAt<NodeStateMachineEnter>(INDEX_ENTER);
    ExpectAt<NodeStateMachineExit>(INDEX_EXIT);
}

}  // namespace behavior

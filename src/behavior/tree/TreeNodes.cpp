/*
 * Runs the nodes of a behavior tree, one Update per iteration, with status passed from child to
 * parent. Entry and decorator nodes drive their first child, a composite hands its children to its
 * strategy object, and tasks and subgraphs do work of their own. Guarded nodes wrap that work in
 * RunGuarded, which checks their conditions again in each iteration that gets that far. Cancel
 * goes the other way: it fails the running node, then stops what runs beneath it.
 */
#include "behavior/tree/TreeNodes.h"

namespace behavior {

void TNodeBehaviorTree::Cancel(Processor& processor, const Graph&) const {
    EndRunningAs(processor, Status::Failure);
}

InputPorts TNodeBehaviorTree::CreateInputs() const {
    return {New<InputPortBehaviorTreeDefault>()};
}

Status TNodeBehaviorTree::RunFirstChild(Processor& processor, const Graph& graph) const {
    const TNode* child = FirstTarget();
    return child ? child->Run(processor, graph) : Status::Success;
}

void TNodeBehaviorTree::CancelFirstChild(Processor& processor, const Graph& graph) const {
    if (const TNode* child = FirstTarget()) child->Abort(processor, graph);
}

void TNodeBehaviorTreeGuarded::Describe(TypeBuilder<TNodeBehaviorTreeGuarded>& type) {
    type.Field("m_Stop", &TNodeBehaviorTreeGuarded::m_Stop)
        .Field("m_Conditions", &TNodeBehaviorTreeGuarded::m_Conditions);
}

// Calls `work` at most once, and not at all for a node that has yet to start while its conditions
// fail. The body is visible only in this file, so callers with a `work` of their own type have to
// be here too.
template <class Work>
Status TNodeBehaviorTreeGuarded::RunGuarded(Processor& processor, const Graph& graph, Work work) const {
    if (m_Conditions.empty() || m_Conditions.Check(processor.GetArgs())) return work();

    // Only a node already Running may go on without its conditions; a Ready one fails even with
    // WhenComplete.
    const bool mayFinish = m_Stop == Stop::WhenComplete && GetStatus(processor) == Status::Running;
    // Once the work ends, its result is dropped: even a Success falls through to the Failure
    // below.
    if (mayFinish && work() == Status::Running) return Status::Running;
    // The call is virtual, so the derived node also stops its children, list or subgraph.
    Cancel(processor, graph);
    return Status::Failure;
}

void TNodeBehaviorTreeGuarded::CopyGuardFrom(const TNodeBehaviorTreeGuarded& source) {
    m_Stop = source.m_Stop;
    m_Conditions = source.m_Conditions;
}

Status NodeBehaviorTreeEntry::Update(Processor& processor, const Graph& graph) const {
    if (const Status status = GetStatus(processor); IsFinished(status)) return status;
    // A node without output ports fails, while one whose port leads to no child succeeds through
    // RunFirstChild.
    return GetPorts().Outputs().empty() ? Status::Failure : RunFirstChild(processor, graph);
}

void NodeBehaviorTreeEntry::Cancel(Processor& processor, const Graph& graph) const {
    TNodeBehaviorTree::Cancel(processor, graph);
    CancelFirstChild(processor, graph);
}

OutputPorts NodeBehaviorTreeEntry::CreateOutputs() const {
    return {New<OutputPortBehaviorTreeDefault>()};
}

void NodeBehaviorTreeComposite::Describe(TypeBuilder<NodeBehaviorTreeComposite>& type) {
    type.Base<TNodeBehaviorTreeGuarded>().Field("m_Composite", &NodeBehaviorTreeComposite::m_Composite);
}

void NodeBehaviorTreeComposite::CopyFrom(const TNode& source) {
    if (const auto* other = dynamic_cast<const NodeBehaviorTreeComposite*>(&source)) {
        CopyGuardFrom(*other);
        // Copies the pointer, not the object: both nodes share one composite afterwards.
        m_Composite = other->m_Composite;
    }
}

Status NodeBehaviorTreeComposite::Update(Processor& processor, const Graph& graph) const {
    // This comes before the guard, so a node without a composite fails whatever its conditions
    // say.
    if (!m_Composite) return Status::Failure;
    return RunGuarded(processor, graph, [&] { return m_Composite->Run(*this, processor, graph); });
}

void NodeBehaviorTreeComposite::Cancel(Processor& processor, const Graph& graph) const {
    TNodeBehaviorTree::Cancel(processor, graph);
    // Several children can be running at once, as under CompositeParallel, so each of them is told
    // to stop.
    for (const TNode* child : Targets()) child->Abort(processor, graph);
}

OutputPorts NodeBehaviorTreeComposite::CreateOutputs() const {
    return {New<OutputPortBehaviorTreeComposite>()};
}

void NodeBehaviorTreeDecorator::Describe(TypeBuilder<NodeBehaviorTreeDecorator>& type) {
    type.Field("m_Decorator", &NodeBehaviorTreeDecorator::m_Decorator);
}

void NodeBehaviorTreeDecorator::CopyFrom(const TNode& source) {
    if (const auto* other = dynamic_cast<const NodeBehaviorTreeDecorator*>(&source)) m_Decorator = other->m_Decorator;
}

Status NodeBehaviorTreeDecorator::Update(Processor& processor, const Graph& graph) const {
    if (!m_Decorator) return Status::Failure;
    if (!m_Decorator->Conditions(*this, processor)) {
        // A finished node keeps its result. Take Repeat with m_Times at 2: after the second round
        // the count is 2, Conditions says no, and the stored status comes back without the child
        // running.
        const Status status = GetStatus(processor);
        return IsFinished(status) ? status : m_Decorator->Run(Status::Ready, *this, processor);
    }
    if (GetPorts().Outputs().empty()) return Status::Failure;
    // The decorator is not consulted here, so even Invert leaves this a Success, and a looping
    // decorator does not loop over nothing.
    if (Targets().empty()) return Status::Success;
    return m_Decorator->Run(RunFirstChild(processor, graph), *this, processor);
}

void NodeBehaviorTreeDecorator::Cancel(Processor& processor, const Graph& graph) const {
    TNodeBehaviorTree::Cancel(processor, graph);
    CancelFirstChild(processor, graph);
}

OutputPorts NodeBehaviorTreeDecorator::CreateOutputs() const {
    return {New<OutputPortBehaviorTreeDefault>()};
}

void NodeBehaviorTreeTask::Describe(TypeBuilder<NodeBehaviorTreeTask>& type) {
    type.Base<TNodeBehaviorTreeGuarded>().Field("m_Instructions", &NodeBehaviorTreeTask::m_Instructions);
}

void NodeBehaviorTreeTask::CopyFrom(const TNode& source) {
    if (const auto* other = dynamic_cast<const NodeBehaviorTreeTask*>(&source)) {
        CopyGuardFrom(*other);
        m_Instructions = other->m_Instructions;
    }
}

Status NodeBehaviorTreeTask::Update(Processor& processor, const Graph& graph) const {
    // Read once, before the list starts, so that one call either starts the list or looks at it,
    // never both.
    const Status status = GetStatus(processor);
    if (IsFinished(status)) return status;

    return RunGuarded(processor, graph, [&] {
        if (status == Status::Running) {
            return IsListRunning<ValueBehaviorTreeTask>(processor) ? Status::Running : Status::Success;
        }
        // Finished statuses have returned above and Running just now, so Ready is the one value
        // expected here.
        if (status != Status::Ready) throw std::out_of_range("status");
        StartWatched<ValueBehaviorTreeTask>(processor, m_Instructions, "{0}");
        return Status::Running;
    });
}

void NodeBehaviorTreeTask::Cancel(Processor& processor, const Graph& graph) const {
    TNodeBehaviorTree::Cancel(processor, graph);
    // The base call only changes the status; the list itself has to be stopped separately.
    AbortList<ValueBehaviorTreeTask>(processor);
}

void NodeBehaviorTreeSubgraph::Describe(TypeBuilder<NodeBehaviorTreeSubgraph>& type) {
    type.Base<TNodeBehaviorTreeGuarded>().Field("m_Graph", &NodeBehaviorTreeSubgraph::m_Graph);
}

void NodeBehaviorTreeSubgraph::CopyFrom(const TNode& source) {
    if (const auto* other = dynamic_cast<const NodeBehaviorTreeSubgraph*>(&source)) {
        CopyGuardFrom(*other);
        m_Graph = other->m_Graph;
    }
}

Status NodeBehaviorTreeSubgraph::Update(Processor& processor, const Graph& graph) const {
    // With no graph the node succeeds at once, and its conditions are not checked.
    if (!m_Graph) return Status::Success;
    if (const Status status = GetStatus(processor); IsFinished(status)) return status;
    return RunGuarded(processor, graph, [&] { return m_Graph->Run(processor); });
}

void NodeBehaviorTreeSubgraph::Cancel(Processor& processor, const Graph& graph) const {
    TNodeBehaviorTree::Cancel(processor, graph);
    AbortSubgraph(processor);
}

}  // namespace behavior

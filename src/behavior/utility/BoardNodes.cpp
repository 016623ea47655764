/*
 * Scores and runs the nodes of a utility board. RecalculateScore works out a node's score and
 * stores it in the processor, apart from the running of the node. Update then carries a task or
 * subgraph to its end, and Cancel stops it and makes the node Ready again.
 */
#include "behavior/utility/BoardNodes.h"

#include "behavior/utility/UtilityBoard.h"

namespace behavior {

void TNodeUtilityBoard::Describe(TypeBuilder<TNodeUtilityBoard>& type) {
    type.Field("m_Score", &TNodeUtilityBoard::m_Score).Field("m_Conditions", &TNodeUtilityBoard::m_Conditions);
}

float TNodeUtilityBoard::RecalculateScore(Processor& processor, const Graph& graph) const {
    // Written to without a check, so a node whose RequireData gives null must override this
    // method, as the root does.
    IValueWithScore* value = RequireData(processor);
    // If the graph is not a UtilityBoard the cast gives null, and the score is 0.
    value->Score = m_Score.Evaluate(processor.GetArgs(), dynamic_cast<const UtilityBoard*>(&graph));
    return value->Score;
}

void TNodeUtilityBoard::CopyFrom(const TNode& source) {
    if (const auto* other = dynamic_cast<const TNodeUtilityBoard*>(&source)) {
        m_Score = other->m_Score;
        m_Conditions = other->m_Conditions;
    }
}

void TNodeUtilityBoard::Cancel(Processor& processor, const Graph&) const {
    EndRunningAs(processor, Status::Ready);
}

void NodeUtilityBoardTask::Describe(TypeBuilder<NodeUtilityBoardTask>& type) {
    type.Base<TNodeUtilityBoard>()
        .Field("m_Name", &NodeUtilityBoardTask::m_Name)
        .Field("m_OnExit", &NodeUtilityBoardTask::m_OnExit)
        .Field("m_Instructions", &NodeUtilityBoardTask::m_Instructions);
}

void NodeUtilityBoardTask::CopyFrom(const TNode& source) {
    // The base copies score and conditions; without this call the copy would keep its own.
    TNodeUtilityBoard::CopyFrom(source);
    if (const auto* other = dynamic_cast<const NodeUtilityBoardTask*>(&source)) {
        m_Name = other->m_Name;
        m_OnExit = other->m_OnExit;
        m_Instructions = other->m_Instructions;
    }
}

IValueWithScore* NodeUtilityBoardTask::RequireData(Processor& processor) const {
    return &processor.GetRuntimeData().RequireValue<ValueUtilityBoardTask>(Slot());
}

Status NodeUtilityBoardTask::Update(Processor& processor, const Graph&) const {
    const Status status = GetStatus(processor);
    if (IsFinished(status)) return status;

    // There is no return after the start: a list that has already ended by the next line lets the
    // node succeed in this same iteration.
    if (status == Status::Ready) StartWatched<ValueUtilityBoardTask>(processor, m_Instructions, "Execute:{0}");
    if (IsListRunning<ValueUtilityBoardTask>(processor)) return Status::Running;
    // Reached once per run, as a node that has succeeded returns early above until it is made
    // Ready again.
    StartExitList(processor);
    return Status::Success;
}

void NodeUtilityBoardTask::Cancel(Processor& processor, const Graph& graph) const {
    TNodeUtilityBoard::Cancel(processor, graph);
    // Has to come before the abort, after which the list would no longer count as running and the
    // exit list would not start.
    if (IsListRunning<ValueUtilityBoardTask>(processor)) StartExitList(processor);
    AbortList<ValueUtilityBoardTask>(processor);
}

void NodeUtilityBoardSubgraph::Describe(TypeBuilder<NodeUtilityBoardSubgraph>& type) {
    type.Base<TNodeUtilityBoard>().Field("m_Graph", &NodeUtilityBoardSubgraph::m_Graph);
}

void NodeUtilityBoardSubgraph::CopyFrom(const TNode& source) {
    TNodeUtilityBoard::CopyFrom(source);
    if (const auto* other = dynamic_cast<const NodeUtilityBoardSubgraph*>(&source)) m_Graph = other->m_Graph;
}

IValueWithScore* NodeUtilityBoardSubgraph::RequireData(Processor& processor) const {
    return &processor.GetRuntimeData().RequireValue<ValueUtilityBoardSubgraph>(Slot());
}

Status NodeUtilityBoardSubgraph::Update(Processor& processor, const Graph&) const {
    if (const Status status = GetStatus(processor); IsFinished(status)) return status;
    // The subgraph's status becomes the node's.
    return m_Graph ? m_Graph->Run(processor) : Status::Success;
}

void NodeUtilityBoardSubgraph::Cancel(Processor& processor, const Graph& graph) const {
    TNodeUtilityBoard::Cancel(processor, graph);
    AbortSubgraph(processor);
}

}  // namespace behavior

/*
 * Makes and carries out an action plan. The root has the planner in its run data build a sequence
 * of tasks, then works through them in order until one fails or all have succeeded. A task starts
 * an instruction list or runs another graph, and its two outputs lead to the nodes that hold its
 * beliefs. Progress is kept as statuses in the processor's run data, so each update finds its
 * place by walking the sequence from the start.
 */
#include "behavior/plan/PlanNodes.h"

#include "behavior/plan/ActionPlan.h"
#include "behavior/plan/Planner.h"
#include "platform/scripting/support/Humanize.h"

namespace behavior {
namespace {

// Both must match the order of the ports in `CreateOutputs`.
constexpr std::size_t kPreConditionsOutput = 0;
constexpr std::size_t kPostConditionsOutput = 1;

template <class Node>
const Beliefs* BeliefsOf(const TNode* node) {
    // The cast also gives null for a null node, so an output without a target reads as no beliefs,
    // which `State::CanResolveWith` takes as nothing required.
    const auto* holder = dynamic_cast<const Node*>(node);
    return holder ? holder->GetBeliefs() : nullptr;
}

}  // namespace

void TNodeActionPlan::Cancel(Processor& processor, const Graph&) const {
    // In a state machine a cancelled node counts as succeeded, but here as failed. For the root
    // this means that the next update plans again.
    EndRunningAs(processor, Status::Failure);
}

Status NodeActionPlanRoot::Update(Processor& processor, const Graph& graph) const {
    auto& planner = processor.GetRuntimeData().RequireValue<ValueActionPlanRoot>(Slot(), graph);
    // While the root is running, the same plan goes on and the thoughts are not read again. After
    // a success, a failure or a cancel, a new plan is made.
    if (GetStatus(processor) != Status::Running) {
        planner.PlanAll(dynamic_cast<const ActionPlan&>(graph).GetThoughts().Meditate(processor), processor.GetArgs());
    }
    if (!planner.CurrentPlan.Exists()) return Status::Failure;

    // By index: a task's list may restart the processor, which empties the plan.
    for (std::size_t i = 0; i < planner.CurrentPlan.Sequence.size(); ++i) {
        const TNode& task = *planner.CurrentPlan.Sequence[i];
        Status status = task.GetStatus(processor);
        // With the first task succeeded, the second running and the third ready, the first is
        // skipped, the second is stepped and the walk stops there. Once the second succeeds, the
        // third starts in the same update.
        if (!IsFinished(status)) status = task.Run(processor, graph);
        if (status == Status::Running || status == Status::Failure) return status;
    }
    return Status::Success;
}

void NodeActionPlanRoot::Cancel(Processor& processor, const Graph& graph) const {
    TNodeActionPlan::Cancel(processor, graph);
    const auto* planner = GetValue<ValueActionPlanRoot>(processor);
    if (!planner) return;

    const auto& tasks = planner->CurrentPlan.Sequence;
    // The walk in `Update` stops at the first running task, so one search is enough.
    const auto running =
        std::ranges::find(tasks, Status::Running, [&](auto* task) { return task->GetStatus(processor); });
    if (running != tasks.end()) (*running)->Abort(processor, graph);
}

void TNodeActionPlanTask::Describe(TypeBuilder<TNodeActionPlanTask>& type) {
    type.Field("m_Cost", &TNodeActionPlanTask::m_Cost).Field("m_Conditions", &TNodeActionPlanTask::m_Conditions);
}

std::string TNodeActionPlanTask::Title() const {
    return Format("{0} = {1}", Name(), m_Cost);
}

void TNodeActionPlanTask::CopyFrom(const TNode& source) {
    // Any class of task will do as a source here; derived classes copy their own fields only from
    // their own class.
    if (const auto* other = dynamic_cast<const TNodeActionPlanTask*>(&source)) {
        m_Cost = other->m_Cost;
        m_Conditions = other->m_Conditions;
    }
}

const Beliefs* TNodeActionPlanTask::GetPreConditions() const {
    return BeliefsOf<NodeActionPlanPreConditions>(FirstTarget(kPreConditionsOutput));
}

const Beliefs* TNodeActionPlanTask::GetPostConditions() const {
    return BeliefsOf<NodeActionPlanPostConditions>(FirstTarget(kPostConditionsOutput));
}

OutputPorts TNodeActionPlanTask::CreateOutputs() const {
    return {New<OutputPortActionPlanPreConditions>(), New<OutputPortActionPlanPostConditions>()};
}

void NodeActionPlanTaskInstructions::Describe(TypeBuilder<NodeActionPlanTaskInstructions>& type) {
    type.Base<TNodeActionPlanTask>()
        .Field("m_Name", &NodeActionPlanTaskInstructions::m_Name)
        .Field("m_Instructions", &NodeActionPlanTaskInstructions::m_Instructions);
}

void NodeActionPlanTaskInstructions::CopyFrom(const TNode& source) {
    TNodeActionPlanTask::CopyFrom(source);
    if (const auto* other = dynamic_cast<const NodeActionPlanTaskInstructions*>(&source)) {
        m_Name = other->m_Name;
        m_Instructions = other->m_Instructions;
    }
}

Status NodeActionPlanTaskInstructions::Update(Processor& processor, const Graph&) const {
    const Status status = GetStatus(processor);
    if (IsFinished(status)) return status;
    if (status == Status::Running) {
        // The list gives no result of its own: once it stops running, the task has succeeded. The
        // step that starts it returns `Running`, so success takes at least one more update.
        return IsListRunning<ValueActionPlanTaskInstructions>(processor) ? Status::Running : Status::Success;
    }
    // Checked only when the task starts; conditions that cease to hold later do not stop it.
    if (!CheckConditions(processor.GetArgs())) return Status::Failure;
    StartWatched<ValueActionPlanTaskInstructions>(processor, m_Instructions, "{0}");
    return Status::Running;
}

void NodeActionPlanTaskInstructions::Cancel(Processor& processor, const Graph& graph) const {
    TNodeActionPlan::Cancel(processor, graph);
    AbortList<ValueActionPlanTaskInstructions>(processor);
}

void NodeActionPlanTaskSubgraph::Describe(TypeBuilder<NodeActionPlanTaskSubgraph>& type) {
    type.Base<TNodeActionPlanTask>().Field("m_Graph", &NodeActionPlanTaskSubgraph::m_Graph);
}

std::string NodeActionPlanTaskSubgraph::Name() const {
    // Only the part after the last slash is used: "Enemies/Patrol" passes "Patrol" on to
    // `Humanize`.
    return m_Graph ? Humanize(Split(m_Graph->Name(), '/').back()) : "Graph";
}

void NodeActionPlanTaskSubgraph::CopyFrom(const TNode& source) {
    TNodeActionPlanTask::CopyFrom(source);
    if (const auto* other = dynamic_cast<const NodeActionPlanTaskSubgraph*>(&source)) m_Graph = other->m_Graph;
}

Status NodeActionPlanTaskSubgraph::Update(Processor& processor, const Graph&) const {
    // In a state machine a missing graph counts as finished work, but here it fails the task, and
    // with it the plan.
    if (!m_Graph) return Status::Failure;
    const Status status = GetStatus(processor);
    if (IsFinished(status)) return status;
    // `Ready` limits the conditions to the start; a graph that is already running goes on even if
    // they no longer hold.
    if (status == Status::Ready && !CheckConditions(processor.GetArgs())) return Status::Failure;
    return m_Graph->Run(processor);
}

void NodeActionPlanTaskSubgraph::Cancel(Processor& processor, const Graph& graph) const {
    TNodeActionPlan::Cancel(processor, graph);
    AbortSubgraph(processor);
}

void TNodeActionPlanBeliefs::Describe(TypeBuilder<TNodeActionPlanBeliefs>& type) {
    type.Field("m_Beliefs", &TNodeActionPlanBeliefs::m_Beliefs);
}

void TNodeActionPlanBeliefs::CopyFrom(const TNode& source) {
    // The class must match exactly: the beliefs that a task needs and those that it brings about
    // sit in sibling classes, and must not be copied from one kind to the other.
    if (typeid(source) == typeid(*this)) m_Beliefs = static_cast<const TNodeActionPlanBeliefs&>(source).m_Beliefs;
}

InputPorts NodeActionPlanPreConditions::CreateInputs() const {
    return {New<InputPortActionPlanPreConditions>()};
}

InputPorts NodeActionPlanPostConditions::CreateInputs() const {
    return {New<InputPortActionPlanPostConditions>()};
}

}  // namespace behavior

/*
 * Steps the nodes of a state machine and carries its transitions. An update goes through
 * `Advance`; a node that may leave offers the move to its targets through `TryTargets`, and each
 * target answers in `TryRun` and `Accept`. Gates and elbows pass the offer on, while a state,
 * subgraph or exit that accepts is run at once, inside the step of the node being left, and
 * records itself as current in the enter node's value. Busy flags in the processor's run data stop
 * an offer from coming back to a node already on its path.
 */
#include "behavior/machine/MachineNodes.h"

#include "behavior/machine/StateMachine.h"

namespace behavior {
namespace {

/// Marks a node as busy for one processor, for as long as it lives.
class BusyScope {
public:
    // The flag's earlier value is kept and put back, so scopes nest: `TryRun` marks the node, the
    // `Update` inside it finds the flag set, and the end of `Update` leaves it set until `TryRun`
    // is done.
    BusyScope(Processor& processor, const TNode& node)
        : m_Data(processor.GetRuntimeData()), m_Slot(node.Slot()), m_WasBusy(m_Data.ExchangeBusy(m_Slot, true)) {}
    BusyScope(const BusyScope&) = delete;
    ~BusyScope() { m_Data.ExchangeBusy(m_Slot, m_WasBusy); }

    bool WasBusy() const { return m_WasBusy; }

private:
    // Declared before `m_WasBusy`, whose initializer uses it and the slot: members are initialized
    // in this order.
    RuntimeData& m_Data;
    NodeSlot m_Slot;
    bool m_WasBusy;
};

// Equal components count as vertical: (3, -1) gives Right, while (1, 1) gives Top. A zero vector
// would give Bottom, so the caller filters it out first.
PortPosition SideToward(Vector2 direction) {
    if (Abs(direction.x) > Abs(direction.y)) return direction.x > 0 ? PortPosition::Right : PortPosition::Left;
    return direction.y > 0 ? PortPosition::Top : PortPosition::Bottom;
}

/// The sides are numbered clockwise.
PortPosition Opposite(PortPosition side) {
    // Two steps on around four sides, with wrapping: side 3 gives (3 + 2) % 4 = 1.
    return static_cast<PortPosition>((static_cast<int>(side) + 2) % 4);
}

}  // namespace

bool TNodeStateMachine::TryRun(Processor& processor, const Graph& graph, const BeforeRunHandle& beforeEnter) const {
    const BusyScope scope(processor, *this);
    // The refusal comes before `Accept`, so a node already on the path checks no conditions and
    // triggers no exit action. A state wired to itself is therefore not entered again from its own
    // step.
    return !scope.WasBusy() && Accept(processor, graph, beforeEnter);
}

Status TNodeStateMachine::Update(Processor& processor, const Graph& graph) const {
    const BusyScope scope(processor, *this);
    return Advance(processor, graph);
}

bool TNodeStateMachine::Accept(Processor& processor, const Graph& graph, const BeforeRunHandle& beforeEnter) const {
    // Empty when the enter node makes the offer, as nothing is being left then.
    if (beforeEnter) beforeEnter(processor);
    // `Run` rather than `Advance`, so that the result is stored as the node's status. The
    // transition counts as taken whatever that result is.
    Run(processor, graph);
    return true;
}

void TNodeStateMachine::Cancel(Processor& processor, const Graph&) const {
    EndRunningAs(processor, Status::Success);
}

InputPorts TNodeStateMachine::CreateInputs() const {
    return {New<InputPortStateMachineMultiple>()};
}

OutputPorts TNodeStateMachine::CreateOutputs() const {
    return {New<OutputPortStateMachineMultiple>()};
}

bool TNodeStateMachine::TryTargets(Processor& processor, const Graph& graph, const BeforeRunHandle& beforeEnter) const {
    // The order of the targets is their priority. The search stops at the first acceptance, so the
    // exit action runs at most once.
    return std::ranges::any_of(Targets(), [&](const TNode* node) {
        const auto* target = dynamic_cast<const TNodeStateMachine*>(node);
        return target && target->TryRun(processor, graph, beforeEnter);
    });
}

// `StateMachine::CurrentNode` looks this id up on the next run. Gates and elbows never call this,
// so the machine cannot rest on one.
void TNodeStateMachine::SetAsCurrentIndex(Processor& processor, const Graph& graph) const {
    if (const auto& enter = graph.Nodes()[StateMachine::INDEX_ENTER]) {
        processor.GetRuntimeData().ChangeValue<ValueStateMachineEnter>(
            enter->Slot(), [&](auto& machine) { machine.CurrentNodeId = Id(); });
    }
}

void TNodeStateMachineStay::Describe(TypeBuilder<TNodeStateMachineStay>& type) {
    type.Field("m_Check", &TNodeStateMachineStay::m_Check).Field("m_Conditions", &TNodeStateMachineStay::m_Conditions);
}

bool TNodeStateMachineStay::Accept(Processor& processor, const Graph& graph, const BeforeRunHandle& beforeEnter) const {
    // The conditions come first: if they fail, the node being left must not have run its exit
    // action.
    return m_Conditions.Check(processor.GetArgs()) && TNodeStateMachine::Accept(processor, graph, beforeEnter);
}

bool TNodeStateMachineStay::IsTimeToLeave(Status status, bool isWorking) const {
    // With `EveryCycle`, the `Running` test rules out the first step after entry, when the status
    // is still `Ready` and nothing is working because nothing has been started yet.
    return m_Check == Check::EveryFrame ? isWorking : status == Status::Running && !isWorking;
}

bool TNodeStateMachineStay::TryLeave(Processor& processor, const Graph& graph) const {
    if (!TryTargets(processor, graph, [this](Processor& leaving) { OnLeaving(leaving); })) return false;
    // By now the target has run its first step. Cancelling before the offer would stop this node's
    // work even if every target refused. A `Success` stored here is then replaced by the `Ready`
    // that `Advance` returns.
    Cancel(processor, graph);
    return true;
}

void TNodeStateMachineStay::CopyRulesFrom(const TNodeStateMachineStay& source) {
    m_Check = source.m_Check;
    m_Conditions = source.m_Conditions;
}

Status NodeStateMachineEnter::Advance(Processor& processor, const Graph& graph) const {
    if (Targets().empty()) return Status::Success;
    // Until a target accepts, no node is current, so the machine comes back here and the offer is
    // repeated on each run.
    return TryTargets(processor, graph, nullptr) ? Status::Ready : Status::Running;
}

Status NodeStateMachineExit::Advance(Processor& processor, const Graph& graph) const {
    SetAsCurrentIndex(processor, graph);
    // `StateMachine::Run` reads this status as the end of the machine.
    return Status::Success;
}

void NodeStateMachineState::Describe(TypeBuilder<NodeStateMachineState>& type) {
    type.Base<TNodeStateMachineStay>()
        .Field("m_Name", &NodeStateMachineState::m_Name)
        .Field("m_OnEnter", &NodeStateMachineState::m_OnEnter)
        .Field("m_OnExit", &NodeStateMachineState::m_OnExit)
        .Field("m_Instructions", &NodeStateMachineState::m_Instructions);
}

void NodeStateMachineState::CopyFrom(const TNode& source) {
    if (const auto* other = dynamic_cast<const NodeStateMachineState*>(&source)) {
        CopyRulesFrom(*other);
        m_Name = other->m_Name;
        m_OnEnter = other->m_OnEnter;
        m_OnExit = other->m_OnExit;
        m_Instructions = other->m_Instructions;
    }
}

Status NodeStateMachineState::Advance(Processor& processor, const Graph& graph) const {
    // Must come before `TryLeave`: the target entered there records itself, and a later call here
    // would make this node current again.
    SetAsCurrentIndex(processor, graph);
    // Still the result of the previous step, since `Run` stores the new one after `Advance`
    // returns.
    const Status status = GetStatus(processor);
    const bool isWorking = IsListRunning<ValueStateMachineState>(processor);

    // `Ready` marks an entry, as it is what a state returns when it is left. The update list below
    // does not wait for the enter list to finish.
    if (status == Status::Ready) StartDetached(processor, m_OnEnter, "Enter:{0}");
    if (IsTimeToLeave(status, isWorking) && TryLeave(processor, graph)) return Status::Ready;
    // Also begins the next cycle: with `EveryCycle`, a finished list leads to one round of offers,
    // and if all are refused the list runs again.
    if (!isWorking) StartWatched<ValueStateMachineState>(processor, m_Instructions, "Update:{0}");
    return Status::Running;
}

void NodeStateMachineState::Cancel(Processor& processor, const Graph& graph) const {
    TNodeStateMachine::Cancel(processor, graph);
    AbortList<ValueStateMachineState>(processor);
}

void NodeStateMachineState::OnLeaving(Processor& processor) const {
    StartDetached(processor, m_OnExit, "Exit:{0}");
}

void NodeStateMachineSubgraph::Describe(TypeBuilder<NodeStateMachineSubgraph>& type) {
    type.Base<TNodeStateMachineStay>().Field("m_Graph", &NodeStateMachineSubgraph::m_Graph);
}

void NodeStateMachineSubgraph::CopyFrom(const TNode& source) {
    if (const auto* other = dynamic_cast<const NodeStateMachineSubgraph*>(&source)) {
        CopyRulesFrom(*other);
        m_Graph = other->m_Graph;
    }
}

Status NodeStateMachineSubgraph::Advance(Processor& processor, const Graph& graph) const {
    SetAsCurrentIndex(processor, graph);
    const Status status = GetStatus(processor);
    // The graph is stepped before the transitions are looked at, so with `EveryFrame` this node
    // can be left in the very step that entered it. Any result but `Running`, `Failure` included,
    // counts as finished work.
    const bool isWorking = m_Graph && m_Graph->Run(processor) == Status::Running;

    if (IsTimeToLeave(status, isWorking) && TryLeave(processor, graph)) return Status::Ready;
    if (!isWorking) AbortSubgraph(processor);
    return Status::Running;
}

void NodeStateMachineSubgraph::Cancel(Processor& processor, const Graph& graph) const {
    TNodeStateMachine::Cancel(processor, graph);
    AbortSubgraph(processor);
}

void NodeStateMachineConditions::Describe(TypeBuilder<NodeStateMachineConditions>& type) {
    type.Field("m_Name", &NodeStateMachineConditions::m_Name)
        .Field("m_Conditions", &NodeStateMachineConditions::m_Conditions);
}

void NodeStateMachineConditions::CopyFrom(const TNode& source) {
    if (const auto* other = dynamic_cast<const NodeStateMachineConditions*>(&source)) {
        m_Name = other->m_Name;
        m_Conditions = other->m_Conditions;
    }
}

bool NodeStateMachineConditions::Accept(Processor& processor, const Graph& graph,
                                        const BeforeRunHandle& beforeEnter) const {
    // The gate itself is not run and keeps its status. If nothing behind it accepts, it refuses
    // too, and the offer moves on to the next target beside it.
    return m_Conditions.Check(processor.GetArgs()) && TryTargets(processor, graph, beforeEnter);
}

void NodeStateMachineElbow::Describe(TypeBuilder<NodeStateMachineElbow>& type) {
    type.Field("m_Direction", &NodeStateMachineElbow::m_Direction);
}

void NodeStateMachineElbow::SetPortDirection(Vector2 direction) {
    constexpr float kShortestSquared = 1e-10f;
    // A length below 1e-5 gives no usable direction, so the ports stay as they are.
    if (Dot(direction, direction) < kShortestSquared) return;

    // For (-2, 1) the output goes to the left and the input to the right.
    m_Direction = SideToward(direction);
    for (const auto& input : GetPorts().Inputs()) input->SetPosition(Opposite(m_Direction));
    for (const auto& output : GetPorts().Outputs()) output->SetPosition(m_Direction);
}

void NodeStateMachineElbow::CopyFrom(const TNode& source) {
    if (const auto* other = dynamic_cast<const NodeStateMachineElbow*>(&source)) m_Direction = other->m_Direction;
}

bool NodeStateMachineElbow::Accept(Processor& processor, const Graph& graph, const BeforeRunHandle& beforeEnter) const {
    return TryTargets(processor, graph, beforeEnter);
}

InputPorts NodeStateMachineElbow::CreateInputs() const {
    return {New<InputPortStateMachineSingle>()};
}

OutputPorts NodeStateMachineElbow::CreateOutputs() const {
    return {New<OutputPortStateMachineSingle>()};
}

}  // namespace behavior

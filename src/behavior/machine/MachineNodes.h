#pragma once

#include "behavior/graph/Graph.h"

namespace behavior {

/// The one wire on either side of an elbow, which turns with it.
inline constexpr PortStyle kElbowPort{PortAllowance::Single, WireShape::Bezier, PortPosition::Right, true};

struct OutputPortStateMachineSingle final : OutputPort<kElbowPort> {};
struct OutputPortStateMachineMultiple final
    : OutputPort<PortStyle{PortAllowance::Multiple, WireShape::Bezier, PortPosition::Right}> {};
struct InputPortStateMachineSingle final
    : InputPort<kElbowPort, OutputPortStateMachineMultiple, OutputPortStateMachineSingle> {};
struct InputPortStateMachineMultiple final
    : InputPort<PortStyle{PortAllowance::Multiple, WireShape::Bezier, PortPosition::Left},
                OutputPortStateMachineMultiple, OutputPortStateMachineSingle> {};

/// When a node looks for a transition.
enum class Check {
    EveryFrame,  // while its work is running, and only then: one whose work ends at once never leaves
    EveryCycle,  // each time its work has finished
};

/// Kept by the enter node for the whole machine.
struct ValueStateMachineEnter final : IValue {
    IdString CurrentNodeId;

    void Restart() override { CurrentNodeId = {}; }
};

struct ValueStateMachineState final : ValueWithTask {};

class TNodeStateMachine : public TNode {
public:
    /// The leaving node's exit action. It runs once a target has accepted, just before that target does.
    using BeforeRunHandle = std::function<void(Processor&)>;

    /// The node's answer to a transition that targets it; true means that it, or a node behind it, has been run.
    /// A node refuses while it is itself updating or answering, so that edges may run in circles.
    bool TryRun(Processor& processor, const Graph& graph, const BeforeRunHandle& beforeEnter) const;

protected:
    /// `TryRun` of a node that is free to answer. This one always accepts.
    virtual bool Accept(Processor& processor, const Graph& graph, const BeforeRunHandle& beforeEnter) const;
    /// `Update` proper.
    virtual Status Advance(Processor& /*processor*/, const Graph& /*graph*/) const { return Status::Ready; }
    /// A running node counts as having succeeded.
    void Cancel(Processor& processor, const Graph& graph) const override;
    InputPorts CreateInputs() const override;
    OutputPorts CreateOutputs() const override;

    /// Offers the transition to each target in order, until one accepts.
    bool TryTargets(Processor& processor, const Graph& graph, const BeforeRunHandle& beforeEnter) const;
    void SetAsCurrentIndex(Processor& processor, const Graph& graph) const;

private:
    Status Update(Processor& processor, const Graph& graph) const final;
};

/// A node in which the machine stays: entered when its conditions hold, left through its transitions.
class TNodeStateMachineStay : public TNodeStateMachine {
public:
    static void Describe(TypeBuilder<TNodeStateMachineStay>& type);

protected:
    virtual void OnLeaving(Processor& processor) const = 0;

    /// Takes the first transition that is open, and then cancels this node.
    bool TryLeave(Processor& processor, const Graph& graph) const;
    /// Whether this is an iteration in which to look at the transitions.
    bool IsTimeToLeave(Status status, bool isWorking) const;
    void CopyRulesFrom(const TNodeStateMachineStay& source);

private:
    bool Accept(Processor& processor, const Graph& graph, const BeforeRunHandle& beforeEnter) const final;

    Check m_Check = Check::EveryCycle;
    RunConditionsList m_Conditions;
};

class NodeStateMachineEnter final : public TNodeStateMachine {
public:
    static constexpr std::string_view kTypeText = "state-machine:enter";

    NameKey TypeId() const override { return kTypeText; }

private:
    Status Advance(Processor& processor, const Graph& graph) const override;
    InputPorts CreateInputs() const override { return {}; }
};

class NodeStateMachineExit final : public TNodeStateMachine {
public:
    static constexpr std::string_view kTypeText = "state-machine:exit";

    NameKey TypeId() const override { return kTypeText; }

private:
    Status Advance(Processor& processor, const Graph& graph) const override;
    OutputPorts CreateOutputs() const override { return {}; }
};

/// Starts its enter list once, and its update list over and over. Only the update list is ever cancelled.
class NodeStateMachineState final : public TNodeStateMachineStay {
public:
    static constexpr std::string_view kTypeText = "state-machine:state";
    static void Describe(TypeBuilder<NodeStateMachineState>& type);

    NameKey TypeId() const override { return kTypeText; }
    std::string ToString() const override { return Labelled(m_Name); }
    void CopyFrom(const TNode& source) override;

private:
    Status Advance(Processor& processor, const Graph& graph) const override;
    void Cancel(Processor& processor, const Graph& graph) const override;
    void OnLeaving(Processor& processor) const override;

    std::string m_Name = "My State";
    RunInstructionsList m_OnEnter;
    RunInstructionsList m_OnExit;
    RunInstructionsList m_Instructions;
};

/// Never resets its graph: entering it again goes on where that graph left off.
class NodeStateMachineSubgraph final : public TNodeStateMachineStay {
public:
    static constexpr std::string_view kTypeText = "state-machine:subgraph";
    static void Describe(TypeBuilder<NodeStateMachineSubgraph>& type);

    NameKey TypeId() const override { return kTypeText; }
    const Graph* Subgraph() const override { return m_Graph.Get(); }
    std::string ToString() const override { return Labelled(NameOrNone(Subgraph())); }
    void CopyFrom(const TNode& source) override;

private:
    Status Advance(Processor& processor, const Graph& graph) const override;
    void Cancel(Processor& processor, const Graph& graph) const override;
    void OnLeaving(Processor& processor) const override { AbortSubgraph(processor); }

    Ref<Graph> m_Graph;  // none counts as a graph that has finished
};

/// A gate that passes transitions on while its conditions hold.
class NodeStateMachineConditions final : public TNodeStateMachine {
public:
    static constexpr std::string_view kTypeText = "state-machine:conditions";
    static void Describe(TypeBuilder<NodeStateMachineConditions>& type);

    NameKey TypeId() const override { return kTypeText; }
    std::string ToString() const override { return Labelled(m_Name); }
    void CopyFrom(const TNode& source) override;

private:
    bool Accept(Processor& processor, const Graph& graph, const BeforeRunHandle& beforeEnter) const override;

    std::string m_Name = "My Conditions";
    RunConditionsList m_Conditions;
};

/// A bend in a wire.
class NodeStateMachineElbow final : public TNodeStateMachine {
public:
    static constexpr std::string_view kTypeText = "state-machine:elbow";
    static void Describe(TypeBuilder<NodeStateMachineElbow>& type);

    NameKey TypeId() const override { return kTypeText; }
    PortPosition Direction() const { return m_Direction; }
    void SetDirection(PortPosition direction) { m_Direction = direction; }
    /// Turns the output toward `direction` and the input away from it.
    void SetPortDirection(Vector2 direction) override;
    void CopyFrom(const TNode& source) override;

private:
    bool Accept(Processor& processor, const Graph& graph, const BeforeRunHandle& beforeEnter) const override;
    InputPorts CreateInputs() const override;
    OutputPorts CreateOutputs() const override;

    PortPosition m_Direction = PortPosition::Right;
};

}  // namespace behavior

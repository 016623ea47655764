/*
 * Declares the nodes of a behavior tree and the ports that join them from top to bottom.
 * TNodeBehaviorTree supplies the input port and the handling of a single child, and
 * TNodeBehaviorTreeGuarded adds conditions for the nodes that need them. Nodes hold settings only:
 * Update and Cancel are const, and what changes during a run is kept in the processor passed to
 * them. A new kind of node overrides Update, and extends Cancel if it starts anything that must be
 * stopped.
 */
#pragma once

#include "behavior/graph/Graph.h"
#include "behavior/tree/Composites.h"
#include "behavior/tree/Decorators.h"

namespace behavior {

// Single, to suit entry and decorator nodes, which run only their first target.
struct OutputPortBehaviorTreeDefault final
    : OutputPort<PortStyle{PortAllowance::Single, WireShape::Linear, PortPosition::Bottom}> {};
// Multiple, since a composite chooses among children or runs them together.
struct OutputPortBehaviorTreeComposite final
    : OutputPort<PortStyle{PortAllowance::Multiple, WireShape::Linear, PortPosition::Bottom}> {};
// Names both output types, so that a node can hang below an entry or decorator as well as below a
// composite.
struct InputPortBehaviorTreeDefault final
    : InputPort<PortStyle{PortAllowance::Single, WireShape::Linear, PortPosition::Top}, OutputPortBehaviorTreeDefault,
                OutputPortBehaviorTreeComposite> {};

/// What a running node does when its conditions stop holding. It fails either way.
enum class Stop { Immediately, WhenComplete };

// Serves as the key to a task's running list: starting, checking and aborting must all name this
// same type, or they would not mean the same list.
struct ValueBehaviorTreeTask final : ValueWithTask {};

class TNodeBehaviorTree : public TNode {
protected:
    /// A running node fails.
    void Cancel(Processor& processor, const Graph& graph) const override;
    InputPorts CreateInputs() const override;

    /// A missing child counts as one that succeeds.
    Status RunFirstChild(Processor& processor, const Graph& graph) const;
    // Does nothing when there is no child.
    void CancelFirstChild(Processor& processor, const Graph& graph) const;
};

/// A node that works only while its conditions hold.
class TNodeBehaviorTreeGuarded : public TNodeBehaviorTree {
public:
    static void Describe(TypeBuilder<TNodeBehaviorTreeGuarded>& type);

protected:
    // `work` does one iteration of the node's job and returns its status. It may be called while
    // the conditions fail, if the node is set to WhenComplete and already running.
    template <class Work>
    Status RunGuarded(Processor& processor, const Graph& graph, Work work) const;
    // Lets derived nodes copy the private guard settings in their CopyFrom, next to their own
    // fields.
    void CopyGuardFrom(const TNodeBehaviorTreeGuarded& source);

private:
    Stop m_Stop = Stop::Immediately;
    // An empty list means no guard: the work runs in every iteration that asks for it.
    RunConditionsList m_Conditions;
};

class NodeBehaviorTreeEntry final : public TNodeBehaviorTree {
public:
    static constexpr std::string_view kTypeText = "behavior-tree:entry";

    NameKey TypeId() const override { return kTypeText; }

private:
    Status Update(Processor& processor, const Graph& graph) const override;
    void Cancel(Processor& processor, const Graph& graph) const override;
    // Nothing can lead into the entry, so it has no port on top.
    InputPorts CreateInputs() const override { return {}; }
    OutputPorts CreateOutputs() const override;
};

class NodeBehaviorTreeComposite final : public TNodeBehaviorTreeGuarded {
public:
    static constexpr std::string_view kTypeText = "behavior-tree:composite";
    static void Describe(TypeBuilder<NodeBehaviorTreeComposite>& type);

    NameKey TypeId() const override { return kTypeText; }
    void CopyFrom(const TNode& source) override;

private:
    Status Update(Processor& processor, const Graph& graph) const override;
    void Cancel(Processor& processor, const Graph& graph) const override;
    OutputPorts CreateOutputs() const override;

    // May be null, in which case the node fails. The strategy is given the node and processor on
    // each run.
    std::shared_ptr<TComposite> m_Composite = New<CompositeSelector>();
};

// Has no conditions list: whether the child may run is up to the decorator's own Conditions.
class NodeBehaviorTreeDecorator final : public TNodeBehaviorTree {
public:
    static constexpr std::string_view kTypeText = "behavior-tree:decorator";
    static void Describe(TypeBuilder<NodeBehaviorTreeDecorator>& type);

    NameKey TypeId() const override { return kTypeText; }
    void CopyFrom(const TNode& source) override;

private:
    Status Update(Processor& processor, const Graph& graph) const override;
    void Cancel(Processor& processor, const Graph& graph) const override;
    OutputPorts CreateOutputs() const override;

    std::shared_ptr<TDecorator> m_Decorator = New<DecoratorInvert>();
};

/// Runs a list, and succeeds in the first later iteration that finds it ended, however it ended.
class NodeBehaviorTreeTask final : public TNodeBehaviorTreeGuarded {
public:
    static constexpr std::string_view kTypeText = "behavior-tree:task";
    static void Describe(TypeBuilder<NodeBehaviorTreeTask>& type);

    NameKey TypeId() const override { return kTypeText; }
    void CopyFrom(const TNode& source) override;

private:
    Status Update(Processor& processor, const Graph& graph) const override;
    void Cancel(Processor& processor, const Graph& graph) const override;

    RunInstructionsList m_Instructions;
};

// Runs another graph with the same processor and takes that graph's status as its own, as long as
// the guard allows it.
class NodeBehaviorTreeSubgraph final : public TNodeBehaviorTreeGuarded {
public:
    static constexpr std::string_view kTypeText = "behavior-tree:subgraph";
    static void Describe(TypeBuilder<NodeBehaviorTreeSubgraph>& type);

    NameKey TypeId() const override { return kTypeText; }
    const Graph* Subgraph() const override { return m_Graph.Get(); }
    std::string ToString() const override { return Labelled(NameOrNone(Subgraph())); }
    void CopyFrom(const TNode& source) override;

private:
    Status Update(Processor& processor, const Graph& graph) const override;
    void Cancel(Processor& processor, const Graph& graph) const override;

    Ref<Graph> m_Graph;
};

}  // namespace behavior

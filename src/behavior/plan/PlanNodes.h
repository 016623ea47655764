#pragma once

#include "behavior/graph/Graph.h"
#include "behavior/plan/Beliefs.h"

namespace behavior {

inline constexpr PortStyle kPlanPortLeft{PortAllowance::Single, WireShape::Bezier, PortPosition::Left};
inline constexpr PortStyle kPlanPortRight{PortAllowance::Single, WireShape::Bezier, PortPosition::Right};

struct OutputPortActionPlanPreConditions final : OutputPort<kPlanPortLeft> {};
struct OutputPortActionPlanPostConditions final : OutputPort<kPlanPortRight> {};
struct InputPortActionPlanPreConditions final : InputPort<kPlanPortRight, OutputPortActionPlanPreConditions> {};
struct InputPortActionPlanPostConditions final : InputPort<kPlanPortLeft, OutputPortActionPlanPostConditions> {};

struct ValueActionPlanTaskInstructions final : ValueWithTask {};

class TNodeActionPlan : public TNode {
public:
    virtual const Beliefs* GetBeliefs() const { return nullptr; }
    virtual float GetCost(const Args& /*args*/) const { return 0; }

protected:
    /// A running node fails.
    void Cancel(Processor& processor, const Graph& graph) const override;
};

/// Plans whenever it is not running, and carries the plan out. A task that has finished keeps its result until the
/// processor restarts, also where a later plan includes it again.
class NodeActionPlanRoot final : public TNodeActionPlan {
public:
    static constexpr std::string_view kTypeText = "action-plan:root";

    NameKey TypeId() const override { return kTypeText; }
    std::string ToString() const override { return Labelled("Root"); }

private:
    Status Update(Processor& processor, const Graph& graph) const override;
    void Cancel(Processor& processor, const Graph& graph) const override;
};

/// Something that a plan can do. The planner goes by beliefs alone; the conditions are checked as the task starts.
class TNodeActionPlanTask : public TNodeActionPlan {
public:
    static void Describe(TypeBuilder<TNodeActionPlanTask>& type);

    virtual std::string Name() const = 0;
    std::string Title() const;
    float GetCost(const Args& args) const final { return static_cast<float>(m_Cost.Get(args)); }
    bool CheckConditions(const Args& args) const { return m_Conditions.Check(args); }
    void CopyFrom(const TNode& source) override;

    /// Null when no such node is attached.
    const Beliefs* GetPreConditions() const;
    const Beliefs* GetPostConditions() const;
    /// Whether the task may be taken in that state.
    bool ResolveBy(const State& state) const { return state.CanResolveWith(GetPreConditions()); }
    static bool HasBelief(const Beliefs& beliefs, NameKey name) { return beliefs.Resolves(Goal(name)); }

private:
    OutputPorts CreateOutputs() const final;

    NumberGetterField m_Cost = 1;
    RunConditionsList m_Conditions;
};

class NodeActionPlanTaskInstructions final : public TNodeActionPlanTask {
public:
    static constexpr std::string_view kTypeText = "action-plan:task";
    static void Describe(TypeBuilder<NodeActionPlanTaskInstructions>& type);

    NameKey TypeId() const override { return kTypeText; }
    std::string Name() const override { return m_Name.empty() ? "Task" : m_Name; }
    std::string ToString() const override { return Labelled(m_Name); }
    void CopyFrom(const TNode& source) override;

private:
    Status Update(Processor& processor, const Graph& graph) const override;
    void Cancel(Processor& processor, const Graph& graph) const override;

    std::string m_Name = "My State";
    RunInstructionsList m_Instructions;
};

class NodeActionPlanTaskSubgraph final : public TNodeActionPlanTask {
public:
    static constexpr std::string_view kTypeText = "action-plan:subgraph";
    static void Describe(TypeBuilder<NodeActionPlanTaskSubgraph>& type);

    NameKey TypeId() const override { return kTypeText; }
    const Graph* Subgraph() const override { return m_Graph.Get(); }
    std::string Name() const override;
    std::string ToString() const override { return Labelled(NameOrNone(Subgraph())); }
    void CopyFrom(const TNode& source) override;

private:
    Status Update(Processor& processor, const Graph& graph) const override;
    void Cancel(Processor& processor, const Graph& graph) const override;

    Ref<Graph> m_Graph;  // none fails
};

/// A list of beliefs that hangs on one side of a task.
class TNodeActionPlanBeliefs : public TNodeActionPlan {
public:
    static void Describe(TypeBuilder<TNodeActionPlanBeliefs>& type);

    const Beliefs* GetBeliefs() const final { return &m_Beliefs; }
    void CopyFrom(const TNode& source) final;

private:
    Status Update(Processor&, const Graph&) const final { return Status::Success; }

    Beliefs m_Beliefs;
};

/// What must hold before a task can be chosen.
class NodeActionPlanPreConditions final : public TNodeActionPlanBeliefs {
public:
    static constexpr std::string_view kTypeText = "action-plan:pre-conditions";

    NameKey TypeId() const override { return kTypeText; }

private:
    InputPorts CreateInputs() const override;
};

/// What a task makes true or false.
class NodeActionPlanPostConditions final : public TNodeActionPlanBeliefs {
public:
    static constexpr std::string_view kTypeText = "action-plan:post-conditions";

    NameKey TypeId() const override { return kTypeText; }

private:
    InputPorts CreateInputs() const override;
};

}  // namespace behavior

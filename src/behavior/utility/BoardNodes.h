/*
 * Declares the nodes of a utility board and the values they keep in the processor. Each node has a
 * score and conditions by which it can be picked, while Update does the work once it runs. Scores
 * are stored per processor and not in the node, so one board can serve several processors. The
 * root only marks a place in the graph: it does no work and scores lowest.
 */
#pragma once

#include "behavior/graph/Graph.h"
#include "behavior/utility/Score.h"

namespace behavior {

// The most negative finite float; `min()` would be the smallest positive one, and so above a score
// of 0.
inline constexpr float kLowestScore = std::numeric_limits<float>::lowest();

/// Kept by the root for the whole board.
struct ValueUtilityBoardRoot final : IValue {
    IdString RunningNodeId;

    // Back to a default id, so that no node counts as running.
    void Restart() override { RunningNodeId = {}; }
};

struct ValueUtilityBoardTask final : ValueWithTask, IValueWithScore {
    void Restart() override {
        // This override replaces the inherited one, so the task's part has to be reset by hand.
        ValueWithTask::Restart();
        Score = 0;
    }
};

// Needs no task, since the subgraph is run by the node directly; only the score is kept.
struct ValueUtilityBoardSubgraph final : IValue, IValueWithScore {
    void Restart() override { Score = 0; }
};

class TNodeUtilityBoard : public TNode {
public:
    static void Describe(TypeBuilder<TNodeUtilityBoard>& type);

    /// Also stores the score in the node's value.
    virtual float RecalculateScore(Processor& processor, const Graph& graph) const;
    // The Update methods of these nodes do not look at the conditions, so the caller has to ask
    // before it picks a node.
    bool CheckConditions(const Args& args) const { return m_Conditions.Check(args); }
    std::string ScoreTitle() const { return m_Score.ToString(); }
    void CopyFrom(const TNode& source) override;

protected:
    /// Where the node keeps its score; made on first use.
    virtual IValueWithScore* RequireData(Processor& processor) const = 0;
    /// A running node goes back to `Ready`, so that it can be picked again.
    void Cancel(Processor& processor, const Graph& graph) const override;

private:
    Score m_Score;
    RunConditionsList m_Conditions;
};

class NodeUtilityBoardRoot final : public TNodeUtilityBoard {
public:
    static constexpr std::string_view kTypeText = "utility-board:root";

    NameKey TypeId() const override { return kTypeText; }
    std::string ToString() const override { return Labelled("Root"); }
    // Must not fall back on the base version, which writes through RequireData, and that is null
    // here.
    float RecalculateScore(Processor&, const Graph&) const override { return kLowestScore; }

private:
    IValueWithScore* RequireData(Processor&) const override { return nullptr; }
    Status Update(Processor&, const Graph&) const override { return Status::Success; }
    // Empty because Update succeeds at once and leaves nothing to stop.
    void Cancel(Processor&, const Graph&) const override {}
};

/// Runs a list, and starts its exit list when that ends or is cut short.
class NodeUtilityBoardTask final : public TNodeUtilityBoard {
public:
    static constexpr std::string_view kTypeText = "utility-board:task";
    static void Describe(TypeBuilder<NodeUtilityBoardTask>& type);

    NameKey TypeId() const override { return kTypeText; }
    std::string ToString() const override { return Labelled(m_Name); }
    void CopyFrom(const TNode& source) override;

private:
    IValueWithScore* RequireData(Processor& processor) const override;
    Status Update(Processor& processor, const Graph& graph) const override;
    void Cancel(Processor& processor, const Graph& graph) const override;

    // Started detached, without naming ValueUtilityBoardTask, so the abort of the main list in
    // Cancel is not aimed at it.
    void StartExitList(Processor& processor) const { StartDetached(processor, m_OnExit, "Exit:{0}"); }

    std::string m_Name = "My Task";
    RunInstructionsList m_OnExit;
    RunInstructionsList m_Instructions;
};

class NodeUtilityBoardSubgraph final : public TNodeUtilityBoard {
public:
    static constexpr std::string_view kTypeText = "utility-board:subgraph";
    static void Describe(TypeBuilder<NodeUtilityBoardSubgraph>& type);

    NameKey TypeId() const override { return kTypeText; }
    const Graph* Subgraph() const override { return m_Graph.Get(); }
    std::string ToString() const override { return Labelled(NameOrNone(Subgraph())); }
    void CopyFrom(const TNode& source) override;

private:
    IValueWithScore* RequireData(Processor& processor) const override;
    Status Update(Processor& processor, const Graph& graph) const override;
    void Cancel(Processor& processor, const Graph& graph) const override;

    Ref<Graph> m_Graph;  // none succeeds at once
};

}  // namespace behavior

#pragma once

#include <optional>

#include "behavior/graph/Graph.h"
#include "behavior/plan/Beliefs.h"

namespace behavior {

class TNodeActionPlanTask;

/// The goals of one processor. Their order settles ties between plans: a goal keeps its slot for as long as it is
/// there, and a new one takes the slot that was vacated last, or else goes to the end.
class GoalTable {
public:
    /// Replaces a goal of the same name.
    void Add(const Goal& goal);
    void Remove(NameKey name);

    template <class Visit>
    void ForEach(Visit visit) const {
        for (const std::optional<Goal>& goal : m_Slots) {
            if (goal) visit(*goal);
        }
    }

private:
    std::vector<std::optional<Goal>> m_Slots;
    std::vector<std::size_t> m_Vacated;
};

/// Tasks in the order in which to carry them out. The default plan is the empty one.
struct Plan {
    bool Exists() const { return !Sequence.empty(); }
    void Reset();
    /// The weights of all goals that the plan ends up satisfying, over its cost. A plan that costs nothing weighs 0.
    void GenerateWeight(const GoalTable& goals);
    /// One line for each task.
    std::string ToString() const;

    std::vector<const TNode*> Sequence;
    float Cost = 0;  // never negative
    State CompleteState;
    float Weight = 0;
};

/// The goals and the current plan of one processor, kept by the root node.
class ValueActionPlanRoot final : public IValue {
public:
    Plan CurrentPlan;

    explicit ValueActionPlanRoot(const Graph& graph);

    void AddGoal(const Goal& goal) { m_Goals.Add(goal); }
    void RemoveGoal(const Goal& goal) { m_Goals.Remove(goal.Name); }
    /// Goals survive it.
    void Restart() override { CurrentPlan.Reset(); }

    /// Plans for every goal and makes the heaviest plan current; of equals, the later goal's.
    void PlanAll(const State& start, const Args& args);
    /// The cheapest sequence that ends with the goal true; of equals, the first in the order of the nodes. It has at
    /// least one task, also for a goal that holds already.
    ///
    /// Every ordering of the tasks is tried, and a cost is read anew at each visit: it may be negative or random, so
    /// no branch can be ruled out. The work grows with the factorial of the tasks that their beliefs leave unordered.
    Plan PlanFor(const Goal& goal, const State& start, const Args& args) const;

private:
    GoalTable m_Goals;
    std::vector<const TNodeActionPlanTask*> m_Tasks;
};

}  // namespace behavior

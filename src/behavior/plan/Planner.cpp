/*
 * Searches for the task sequences of an action plan and picks the plan to carry out.
 * ValueActionPlanRoot collects the tasks of a graph once; PlanAll then runs one PathSearch per
 * goal, has each result weighed against the whole GoalTable and keeps the heaviest in CurrentPlan.
 * The search works on its own copies of the state, so the caller's start state is left untouched.
 */
#include "behavior/plan/Planner.h"

#include "behavior/plan/PlanNodes.h"

namespace behavior {
namespace {

/// A depth-first walk over the orderings of the tasks. It holds only the path that it is on and the best plan so far,
/// so a step allocates nothing.
class PathSearch {
public:
    // One entry for the start and one per task is the longest path there can be, as IsOnPath bars
    // a task from being taken twice. The vector is therefore never resized, which keeps the
    // references that SearchPath holds across its recursion valid.
    PathSearch(std::span<const TNodeActionPlanTask* const> tasks, NameKey goal, const State& start, const Args& args)
        : m_Goal(goal), m_Args(args), m_Path(tasks.size() + 1) {
        m_Candidates.reserve(tasks.size());
        for (const auto* task : tasks)
            m_Candidates.push_back({task, task->GetPreConditions(), task->GetPostConditions()});
        m_Path.front().ResolveState = start;
    }

    Plan Cheapest() && {
        SearchPath(0);
        // Raised to zero only after the search, so that negative costs still compete: of totals -3
        // and -1, the -3 plan wins and is then reported as 0.
        m_Best.Cost = Max(0, m_Best.Cost);
        return std::move(m_Best);
    }

private:
    struct Candidate {
        const TNodeActionPlanTask* Task;
        const Beliefs* Needs;
        const Beliefs* Effects;
        bool IsOnPath = false;
    };
    struct Step {
        const TNode* Task = nullptr;
        float Cost = 0;  // from the start
        State ResolveState;
    };

    void SearchPath(std::size_t depth) {
        const Step& parent = m_Path[depth];
        for (Candidate& candidate : m_Candidates) {
            if (candidate.IsOnPath || !parent.ResolveState.CanResolveWith(candidate.Needs)) continue;

            Step& step = m_Path[depth + 1];
            step.Task = candidate.Task;
            step.Cost = parent.Cost + candidate.Task->GetCost(m_Args);
            step.ResolveState = parent.ResolveState;
            step.ResolveState.Apply(candidate.Effects);

            // The goal is tested only after a task has been applied, and a path ends at the first
            // step that makes it true.
            if (step.ResolveState.Get(m_Goal)) {
                KeepIfCheapest(depth + 1);
            } else {
                candidate.IsOnPath = true;
                SearchPath(depth + 1);
                candidate.IsOnPath = false;
            }
        }
    }

    void KeepIfCheapest(std::size_t length) {
        const Step& ending = m_Path[length];
        const bool isCheapest = !m_Best.Exists() || ending.Cost < m_Best.Cost;
        if (!isCheapest) return;
        m_Best.Sequence.clear();
        // Entry 0 is the start and has no task, so the copy begins at entry 1.
        for (const Step& step : std::span(m_Path).subspan(1, length)) m_Best.Sequence.push_back(step.Task);
        m_Best.Cost = ending.Cost;
        m_Best.CompleteState = ending.ResolveState;
    }

    NameKey m_Goal;
    const Args& m_Args;
    std::vector<Candidate> m_Candidates;
    std::vector<Step> m_Path;  // the start, then one step for each task taken
    Plan m_Best;
};

}  // namespace

void GoalTable::Add(const Goal& goal) {
    // Removing first puts the goal's own slot on top of m_Vacated, and the code below takes it
    // straight back. With goals in slots 0, 1 and 2, adding the one in slot 1 again leaves it in
    // slot 1.
    Remove(goal.Name);
    if (m_Vacated.empty()) {
        m_Slots.emplace_back(goal);
    } else {
        m_Slots[m_Vacated.back()] = goal;
        m_Vacated.pop_back();
    }
}

void GoalTable::Remove(NameKey name) {
    const auto slot = std::ranges::find_if(m_Slots, [&](const auto& goal) { return goal && goal->Name == name; });
    if (slot == m_Slots.end()) return;
    slot->reset();
    m_Vacated.push_back(slot - m_Slots.begin());
}

void Plan::Reset() {
    Sequence.clear();
    Cost = 0;
}

void Plan::GenerateWeight(const GoalTable& goals) {
    Weight = 0;
    // Guards the division below; written as a negation, it also turns away a NaN cost. With a cost
    // of 2, satisfied goals of weight 2 and 3 give 1 + 1.5 = 2.5.
    if (!Exists() || !(Cost > std::numeric_limits<float>::denorm_min())) return;
    goals.ForEach([&](const Goal& goal) {
        if (CompleteState.Get(goal.Name)) Weight += goal.Weight / Cost;
    });
}

std::string Plan::ToString() const {
    std::string lines;
    for (const TNode* task : Sequence) lines += Format("- {0}\n", task->Id());
    return lines;
}

ValueActionPlanRoot::ValueActionPlanRoot(const Graph& graph) {
    // The pointers are borrowed from the graph, so its nodes must outlive this value. Their order
    // decides between equally cheap plans.
    for (const auto& node : graph.Nodes()) {
        if (const auto* task = dynamic_cast<const TNodeActionPlanTask*>(node.get())) m_Tasks.push_back(task);
    }
}

void ValueActionPlanRoot::PlanAll(const State& start, const Args& args) {
    CurrentPlan.Reset();
    m_Goals.ForEach([&](const Goal& goal) {
        Plan plan = PlanFor(goal, start, args);
        plan.GenerateWeight(m_Goals);
        // Exists() comes before the weights are compared, since Reset leaves the old Weight in
        // place.
        const bool keepsCurrent = CurrentPlan.Exists() && (!plan.Exists() || CurrentPlan.Weight > plan.Weight);
        if (!keepsCurrent) CurrentPlan = std::move(plan);
    });
}

Plan ValueActionPlanRoot::PlanFor(const Goal& goal, const State& start, const Args& args) const {
    return PathSearch(m_Tasks, goal.Name, start, args).Cheapest();
}

}  // namespace behavior

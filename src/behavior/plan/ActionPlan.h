#pragma once

#include "behavior/graph/Graph.h"
#include "behavior/plan/Beliefs.h"

namespace behavior {

/// Tasks with the beliefs that each needs and brings about. The root chains them into a plan for the goals that a
/// processor has been given, and carries it out.
class ActionPlan final : public Graph {
public:
    static constexpr std::size_t INDEX_ROOT = 0;
    static constexpr Vector2 ROOT_POSITION{0, 50};
    static constexpr Vector2 TASK_POSITION{0, -50};

    static void Describe(TypeBuilder<ActionPlan>& type);

    const Thoughts& GetThoughts() const { return m_Thoughts; }

    Status Run(Processor& processor) const override;
    void Abort(Processor& processor) const override;

    /// Both count from the next planning on; a plan that is running is not interrupted.
    void AddGoal(const Goal& goal, Processor& processor) const;
    void RemoveGoal(const Goal& goal, Processor& processor) const;

private:
    NodeList Seed() const override;

    /// Null unless the first node is a root.
    const TNode* Root() const;

    Thoughts m_Thoughts;
};

}  // namespace behavior

/*
 * Hands running and aborting to the root node, and keeps each processor's goals in the root's
 * value in its run data. Without a root, a run succeeds at once and the other calls do nothing.
 */
#include "behavior/plan/ActionPlan.h"

#include "behavior/plan/PlanNodes.h"
#include "behavior/plan/Planner.h"

namespace behavior {

void ActionPlan::Describe(TypeBuilder<ActionPlan>& type) {
    type.Base<Graph>().Annotate(NewAssetName{"My Action Plan"}).Field("m_Thoughts", &ActionPlan::m_Thoughts);
}

Status ActionPlan::Run(Processor& processor) const {
    const TNode* root = Root();
    return root ? root->Run(processor, *this) : Status::Success;
}

void ActionPlan::Abort(Processor& processor) const {
    if (const TNode* root = Root()) root->Abort(processor, *this);
}

void ActionPlan::AddGoal(const Goal& goal, Processor& processor) const {
    if (const TNode* root = Root()) {
        processor.GetRuntimeData().RequireValue<ValueActionPlanRoot>(root->Slot(), *this).AddGoal(goal);
    }
}

void ActionPlan::RemoveGoal(const Goal& goal, Processor& processor) const {
    const TNode* root = Root();
    // A processor without a planner has no goals to remove, so this asks for the value without
    // requiring one.
    if (auto* planner = root ? root->GetValue<ValueActionPlanRoot>(processor) : nullptr) planner->RemoveGoal(goal);
}

NodeList ActionPlan::Seed() const {
    // The root goes first, since `Root` looks at no other index.
    return {NodeAt<NodeActionPlanRoot>(ROOT_POSITION), NodeAt<NodeActionPlanTaskInstructions>(TASK_POSITION)};
}

const TNode* ActionPlan::Root() const {
    return Nodes().empty() ? nullptr : dynamic_cast<const NodeActionPlanRoot*>(Nodes()[INDEX_ROOT].get());
}

}  // namespace behavior

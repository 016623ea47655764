/*
 * Registers the types that behavior graphs are made of: the processor, then the four kinds of
 * graph with their nodes, then parameter access and the processor scripts. Node classes go through
 * `AddNodes`, which gives each a second name; everything else listed here goes through `AddTypes`
 * alone. A new node belongs in the `AddNodes` list of its kind of graph.
 */
#include "behavior/Module.h"

#include "behavior/Registration.h"
#include "behavior/machine/MachineNodes.h"
#include "behavior/machine/StateMachine.h"
#include "behavior/plan/ActionPlan.h"
#include "behavior/plan/PlanNodes.h"
#include "behavior/tree/BehaviorTree.h"
#include "behavior/tree/TreeNodes.h"
#include "behavior/utility/BoardNodes.h"
#include "behavior/utility/UtilityBoard.h"

namespace behavior {
namespace {

/// Content names a node by its class or by its type text.
template <class... Nodes>
void AddNodes(TypeRegistry& types) {
    // The classes go in first, then the fold adds one row for each under its `kTypeText`. A class
    // without that constant does not compile here.
    AddTypes<Nodes...>(types);
    (types.AddRow<Nodes>(Nodes::kTypeText), ...);
}

void RegisterTrees(TypeRegistry& types) {
    AddTypes<BehaviorTree, InputPortBehaviorTreeDefault, OutputPortBehaviorTreeDefault,
             OutputPortBehaviorTreeComposite>(types);
    AddNodes<NodeBehaviorTreeEntry, NodeBehaviorTreeComposite, NodeBehaviorTreeDecorator, NodeBehaviorTreeTask,
             NodeBehaviorTreeSubgraph>(types);
    // Composites and decorators get no row for a type text, unlike the nodes above.
    AddTypes<CompositeSelector, CompositeRandomSelector, CompositeSequence, CompositeRandomSequence, CompositeParallel>(
        types);
    AddTypes<DecoratorInvert, DecoratorSuccess, DecoratorFail, DecoratorRunning, DecoratorRepeat, DecoratorWhileFail,
             DecoratorWhileSuccess>(types);
}

void RegisterStateMachines(TypeRegistry& types) {
    // The graph and its ports are plain types; only the nodes below have a type text.
    AddTypes<StateMachine, InputPortStateMachineMultiple, InputPortStateMachineSingle, OutputPortStateMachineMultiple,
             OutputPortStateMachineSingle>(types);
    AddNodes<NodeStateMachineEnter, NodeStateMachineExit, NodeStateMachineState, NodeStateMachineConditions,
             NodeStateMachineElbow, NodeStateMachineSubgraph>(types);
}

void RegisterUtilityBoards(TypeRegistry& types) {
    // No ports are registered for this kind of graph.
    AddTypes<UtilityBoard>(types);
    AddNodes<NodeUtilityBoardRoot, NodeUtilityBoardTask, NodeUtilityBoardSubgraph>(types);
}

void RegisterActionPlans(TypeRegistry& types) {
    // Conditions appear twice for a plan: here as ports, in and out, and below as nodes.
    AddTypes<ActionPlan, Belief, Thought, InputPortActionPlanPreConditions, InputPortActionPlanPostConditions,
             OutputPortActionPlanPreConditions, OutputPortActionPlanPostConditions>(types);
    AddNodes<NodeActionPlanRoot, NodeActionPlanTaskInstructions, NodeActionPlanTaskSubgraph,
             NodeActionPlanPreConditions, NodeActionPlanPostConditions>(types);
}

}  // namespace

void RegisterTypes(TypeRegistry& types) {
    AddTypes<Processor, Parameter>(types);
    RegisterTrees(types);
    RegisterStateMachines(types);
    RegisterUtilityBoards(types);
    RegisterActionPlans(types);
    RegisterParameterAccess(types);
    RegisterProcessorScripts(types);
}

}  // namespace behavior

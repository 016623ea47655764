#pragma once

#include "behavior/Module.h"
#include "platform/scripting/support/EditorIcon.h"

namespace behavior {

using IconActionPlanOutline = NamedIcon<"ActionPlanOutline">;
using IconActionPlanSolid = NamedIcon<"ActionPlanSolid">;
using IconBehaviorBlackboardOutline = NamedIcon<"BehaviorBlackboardOutline">;
using IconBehaviorBlackboardSolid = NamedIcon<"BehaviorBlackboardSolid">;
using IconBehaviorBreadcrumbsOutline = NamedIcon<"BehaviorBreadcrumbsOutline">;
using IconBehaviorBreadcrumbsSolid = NamedIcon<"BehaviorBreadcrumbsSolid">;
using IconBehaviorInspectorOutline = NamedIcon<"BehaviorInspectorOutline">;
using IconBehaviorInspectorSolid = NamedIcon<"BehaviorInspectorSolid">;
using IconBehaviorTreeOutline = NamedIcon<"BehaviorTreeOutline">;
using IconBehaviorTreeSolid = NamedIcon<"BehaviorTreeSolid">;
using IconBelief = NamedIcon<"Belief">;
using IconCompositeParallel = NamedIcon<"CompositeParallel">;
using IconCompositeRandomSelector = NamedIcon<"CompositeRandomSelector">;
using IconCompositeRandomSequence = NamedIcon<"CompositeRandomSequence">;
using IconCompositeSelector = NamedIcon<"CompositeSelector">;
using IconCompositeSequence = NamedIcon<"CompositeSequence">;
using IconDecoratorFail = NamedIcon<"DecoratorFail">;
using IconDecoratorInvert = NamedIcon<"DecoratorInvert">;
using IconDecoratorRepeat = NamedIcon<"DecoratorRepeat">;
using IconDecoratorRunning = NamedIcon<"DecoratorRunning">;
using IconDecoratorSuccess = NamedIcon<"DecoratorSuccess">;
using IconDecoratorWhileFail = NamedIcon<"DecoratorWhileFail">;
using IconDecoratorWhileSuccess = NamedIcon<"DecoratorWhileSuccess">;
using IconGraphOutline = NamedIcon<"GraphOutline">;
using IconGraphSolid = NamedIcon<"GraphSolid">;
using IconGridOff = NamedIcon<"GridOff">;
using IconGridOn = NamedIcon<"GridOn">;
using IconNodeArrowDown = NamedIcon<"NodeArrowDown">;
using IconNodeArrowLeft = NamedIcon<"NodeArrowLeft">;
using IconNodeArrowRight = NamedIcon<"NodeArrowRight">;
using IconNodeArrowUp = NamedIcon<"NodeArrowUp">;
using IconNodeConditions = NamedIcon<"NodeConditions">;
using IconNodeInstructions = NamedIcon<"NodeInstructions">;
using IconNodePostConditions = NamedIcon<"NodePostConditions">;
using IconNodePreConditions = NamedIcon<"NodePreConditions">;
using IconProcessor = NamedIcon<"Processor">;
using IconStateMachineOutline = NamedIcon<"StateMachineOutline">;
using IconStateMachineSolid = NamedIcon<"StateMachineSolid">;
using IconUtilityBoardOutline = NamedIcon<"UtilityBoardOutline">;
using IconUtilityBoardSolid = NamedIcon<"UtilityBoardSolid">;
using IconWindowActionPlan = NamedIcon<"WindowActionPlan">;
using IconWindowBehaviorTree = NamedIcon<"WindowBehaviorTree">;
using IconWindowStateMachine = NamedIcon<"WindowStateMachine">;
using IconWindowUtilityBoard = NamedIcon<"WindowUtilityBoard">;

}  // namespace behavior

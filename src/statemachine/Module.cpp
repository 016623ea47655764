/*
 * Adds the state-machine types and data types to the registry and names the routines to be run at
 * startup. `RegisterTypes` is the entry point; it runs the three local helpers first, for the
 * model, the runtime and the variables, and then the registration functions for nodes, events and
 * properties. The same `TypeRegistry` is handed to each of these in turn.
 */
#include "statemachine/Module.h"

#include "platform/core/TypeRegistry.h"
#include "statemachine/model/data/ParameterNode.h"
#include "statemachine/model/data/RelayNode.h"
#include "statemachine/model/data/TypedParameters.h"
#include "statemachine/model/types/CustomConvertions.h"
#include "statemachine/nodes/Registration.h"
#include "statemachine/runtime/CacheUtils.h"
#include "statemachine/runtime/RunnableNodes.h"
#include "statemachine/runtime/StateMachineRunner.h"
#include "statemachine/runtime/StateMachineTrigger.h"
#include "statemachine/variables/SaveRecords.h"
#include "statemachine/variables/StateMachineRepository.h"
#include "statemachine/variables/StateMachineVariablesManager.h"

namespace statemachine {
namespace {

void RegisterModel(TypeRegistry& types) {
    // The data types and port types go in through free functions that do not take `types`; only
    // the calls on `types` itself act on the registry passed in.
    RegisterDataTypes<AnyValue, PackedRelayData, char>();
    RegisterDataTypes<EntryPort, ActionPortIn, ActionPortOut, TriggerPortIn, TriggerPortOut, ConditionsPort,
                      ConditionsPortOutSuccess, ConditionsPortOutFail, BranchPortIn, BranchPortOut, StateMachinePort>();
    RegisterParameterTypes(types);
    types.Add<StateMachineAsset, CustomConvertions, RelayNode, ParameterNode>();
    types.Add<SerializableEdge, Group, BaseStackNode, StickyNote, PinnedElement>();
}

void RegisterRuntime(TypeRegistry& types) {
    types.Add<StartNode, ActionsNode, ConditionsNode, BranchNode, TriggerNode, StateMachineNode>();
    types.Add<StateMachineRunner, StateMachineTrigger>();
    // Only the function is handed over here, together with the step it belongs to; registration
    // does not call it.
    types.AtStartup(StartupStep::Registration, CacheUtils::Initialize);
}

void RegisterVariables(TypeRegistry& types) {
    types.Add<StateMachineRepository, StateMachineVariablesManager, SaveSingleNameVariables, SaveGroupNameVariables>();
    types.AtStartup(StartupStep::BeforeFirstScene, StateMachineVariablesManager::WakeUp);
}

}  // namespace

void RegisterTypes(TypeRegistry& types) {
    RegisterModel(types);
    RegisterRuntime(types);
    RegisterVariables(types);
    RegisterControlNodes(types);
    RegisterVariableEvents(types);
    RegisterVariableProperties(types);
    RegisterInventoryProperties(types);
}

}  // namespace statemachine

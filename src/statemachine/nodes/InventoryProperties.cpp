#include "statemachine/nodes/Registration.h"
#include "statemachine/nodes/VariableProperties.h"

namespace statemachine {
namespace {

constexpr std::string_view kInventoryNamespace = "OrreryGames.StateMachine.Runtime.Inventory";

// The setters of the bridge are found directly under the flavour's name.
constexpr PickerTexts kItemOnStateMachineVariable{"State Machine Variable", "State Machine Variable"};
constexpr PickerTexts kItemOnStateMachineRunnerVariable{"State Machine Runner Variable",
                                                        "State Machine Runner Variable"};

}  // namespace

void RegisterInventoryProperties(TypeRegistry& types) {
    ValueKind::Register<RuntimeItemKind::Type>(RuntimeItemKind::TypeID);
    PropertyTable table(types, kInventoryNamespace);

    table.AddGetters<ItemKind>(
        {"GetItemStateMachine", "Returns the Item value of a State Machine Variable"},
        {"GetItemStateMachineRunner", "Returns the Item value of a State Machine Runner Variable"});
    table.AddGetters<RuntimeItemKind>(
        {"GetRuntimeItemStateMachine", "Returns the Runtime Item value of a State Machine Variable"},
        {"GetRuntimeItemStateMachineRunner", "Returns the Runtime Item value of a State Machine Runner Variable"});
    table.AddGetters<ItemOfRuntimeItemKind>(
        {"GetItemStateMachineFromRuntimeItem",
         "Returns the Item value of a State Machine Variable with a Runtime Item",
         {"State Machine Variable from Runtime Item", "Variables/State Machine Variable from Runtime Item"}},
        {"GetItemStateMachineRunnerFromRuntimeItem",
         "Returns the Item value of a State Machine Runner Variable with a Runtime Item",
         {"State Machine Runner Variable from Runtime Item",
          "Variables/State Machine Runner Variable from Runtime Item"}});

    table.AddSetters<ItemKind>(
        {"SetItemStateMachine", "Sets the Item value on a State Machine Variable", kItemOnStateMachineVariable},
        {"SetItemStateMachineRunner", "Sets the Item value on a State Machine Runner Variable",
         kItemOnStateMachineRunnerVariable});
    table.AddSetters<RuntimeItemKind>(
        {"SetRuntimeItemStateMachine", "Sets the Item value on a State Machine Variable", kItemOnStateMachineVariable},
        {"SetRuntimeItemStateMachineRunner", "Sets the Item value on a State Machine Runner Variable",
         kItemOnStateMachineRunnerVariable});
}

}  // namespace statemachine

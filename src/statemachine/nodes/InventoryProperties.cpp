/*
 * Registers the getters and setters for variables that hold inventory items or runtime items, in
 * asset and runner flavours, all under the inventory namespace.
 */
#include "statemachine/nodes/Registration.h"
#include "statemachine/nodes/VariableProperties.h"

namespace statemachine {
namespace {

constexpr std::string_view kInventoryNamespace = "OrreryGames.StateMachine.Runtime.Inventory";

}  // namespace

void RegisterInventoryProperties(TypeRegistry& types) {
    // Ties the id "runtime-item" to its C++ type before the properties whose fields are built with
    // that id.
    ValueKind::Register<RuntimeItemKind::Type>(RuntimeItemKind::TypeID);
    PropertyTable table(types);

    table.AddGetters<ItemKind>(
        "GetItemStateMachine", "GetItemStateMachineRunner",
        {.Description = "Returns the Item value of a {0} Variable", .Namespace = kInventoryNamespace});
    table.AddGetters<RuntimeItemKind>(
        "GetRuntimeItemStateMachine", "GetRuntimeItemStateMachineRunner",
        {.Description = "Returns the Runtime Item value of a {0} Variable", .Namespace = kInventoryNamespace});
    // Reads a runtime-item variable but returns its item. Its own title sets it apart from the
    // plain item getter: "State Machine Variable from Runtime Item".
    table.AddGetters<ItemOfRuntimeItemKind>(
        "GetItemStateMachineFromRuntimeItem", "GetItemStateMachineRunnerFromRuntimeItem",
        {.Description = "Returns the Item value of a {0} Variable with a Runtime Item",
         .Title = "{0} Variable from Runtime Item",
         .Namespace = kInventoryNamespace});

    // The empty prefix puts the setters at the top level: the category is "State Machine
    // Variable", not "Variables/State Machine Variable".
    const PropertyTexts sets{
        .Description = "Sets the Item value on a {0} Variable", .CategoryPrefix = "", .Namespace = kInventoryNamespace};
    table.AddSetters<ItemKind>("SetItemStateMachine", "SetItemStateMachineRunner", sets);
    table.AddSetters<RuntimeItemKind>("SetRuntimeItemStateMachine", "SetRuntimeItemStateMachineRunner", sets);
}

}  // namespace statemachine

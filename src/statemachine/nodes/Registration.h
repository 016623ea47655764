#pragma once

#include "statemachine/Module.h"

namespace statemachine {

/// The conditions and instructions that ask about and control one node of a graph.
void RegisterControlNodes(TypeRegistry& types);
void RegisterVariableEvents(TypeRegistry& types);
/// The getters and setters of graph variables.
void RegisterVariableProperties(TypeRegistry& types);
void RegisterInventoryProperties(TypeRegistry& types);

}  // namespace statemachine

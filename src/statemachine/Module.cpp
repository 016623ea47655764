#include "statemachine/Module.h"

#include "platform/core/TypeRegistry.h"

namespace statemachine {

void RegisterTypes(TypeRegistry&) {}

}  // namespace statemachine

#include "vehicles/Module.h"

#include "platform/core/TypeRegistry.h"

namespace vehicles {

void RegisterTypes(TypeRegistry&) {}

}  // namespace vehicles

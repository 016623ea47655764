#include "behavior/Module.h"

#include "platform/core/TypeRegistry.h"

namespace behavior {

void RegisterTypes(TypeRegistry&) {}

}  // namespace behavior

#include "platform/Module.h"

#include "platform/core/TypeRegistry.h"

namespace platform {

void RegisterPhysicsTypes(TypeRegistry&) {}

}  // namespace platform

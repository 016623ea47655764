#include "platform/Module.h"

#include "platform/core/TypeRegistry.h"

namespace platform {

void RegisterInputTypes(TypeRegistry&) {}

}  // namespace platform

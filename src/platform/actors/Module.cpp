#include "platform/Module.h"

#include "platform/core/TypeRegistry.h"

namespace platform {

void RegisterActorsTypes(TypeRegistry&) {}

}  // namespace platform

#include "platform/Module.h"

#include "platform/core/TypeRegistry.h"

namespace platform {

void RegisterRenderTypes(TypeRegistry&) {}

}  // namespace platform

#include "platform/Module.h"

#include "platform/core/TypeRegistry.h"

namespace platform {

void RegisterUiTypes(TypeRegistry&) {}

}  // namespace platform

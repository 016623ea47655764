#include "platform/Module.h"

#include "platform/core/TypeRegistry.h"

namespace platform {

void RegisterScriptingTypes(TypeRegistry&) {}

}  // namespace platform

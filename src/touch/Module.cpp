#include "touch/Module.h"

#include "platform/core/TypeRegistry.h"

namespace touch {

void RegisterTypes(TypeRegistry&) {}

}  // namespace touch

#include "platform/Module.h"

#include "platform/core/TypeRegistry.h"

namespace platform {

void RegisterServicesTypes(TypeRegistry&) {}

}  // namespace platform

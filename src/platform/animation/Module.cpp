#include "platform/Module.h"

#include "platform/core/TypeRegistry.h"

namespace platform {

void RegisterAnimationTypes(TypeRegistry&) {}

}  // namespace platform

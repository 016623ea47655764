#include "perception/Module.h"

#include "platform/core/TypeRegistry.h"

namespace perception {

void RegisterTypes(TypeRegistry&) {}

}  // namespace perception

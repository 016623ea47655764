#include "playservices/Module.h"

#include "platform/core/TypeRegistry.h"

namespace playservices {

void RegisterTypes(TypeRegistry&) {}

}  // namespace playservices

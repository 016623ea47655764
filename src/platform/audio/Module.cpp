#include "platform/Module.h"

#include "platform/core/TypeRegistry.h"

namespace platform {

void RegisterAudioTypes(TypeRegistry&) {}

}  // namespace platform

#pragma once

#include "platform/Module.h"
#include "platform/core/TypeRegistry.h"

// The build names the folder that a suite is about.
namespace SUITE_MODULE {
void RegisterTypes(platform::TypeRegistry& types);
}

namespace support {

inline void RegisterSuiteTypes() {
    platform::TypeRegistry::Get().Include(platform::RegisterTypes);
    platform::TypeRegistry::Get().Include(SUITE_MODULE::RegisterTypes);
}

}  // namespace support

#pragma once

#include "platform/Module.h"

namespace playservices {

using namespace platform;

/// Qualifies the names of the registered types.
inline constexpr const char* kNamespace = "Pellion.PlayNova.Runtime";

void RegisterTypes(TypeRegistry& types);

}  // namespace playservices

/*
 * Declares the module's type registration and opens the names of `platform` to `behavior`.
 */
#pragma once

#include "platform/Module.h"

namespace behavior {

using namespace platform;

void RegisterTypes(TypeRegistry& types);

}  // namespace behavior

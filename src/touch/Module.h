/*
 * Declares the module's registration entry and opens platform's names to touch.
 */
#pragma once

#include "platform/Module.h"

namespace touch {

using namespace platform;

void RegisterTypes(TypeRegistry& types);

}  // namespace touch

/*
 * Declares the registration of the vehicle types and opens the platform's names to this namespace.
 */
#pragma once

#include "platform/Module.h"

namespace vehicles {

using namespace platform;

void RegisterTypes(TypeRegistry& types);

}  // namespace vehicles

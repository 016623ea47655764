/*
 * Declares the registration entry point and brings the platform's names into this namespace.
 */
#pragma once

#include "platform/Module.h"

namespace perception {

using namespace platform;

void RegisterTypes(TypeRegistry& types);

}  // namespace perception

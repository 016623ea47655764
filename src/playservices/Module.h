#pragma once

#include "platform/Module.h"

namespace playservices {

using namespace platform;

void RegisterTypes(TypeRegistry& types);

}  // namespace playservices

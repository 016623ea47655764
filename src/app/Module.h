/*
 * Declares the app's type registration and opens the names of `platform` to `app`.
 */
#pragma once

#include "platform/Module.h"

namespace app {

using namespace platform;

void RegisterTypes(TypeRegistry& types);

}  // namespace app

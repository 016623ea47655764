/*
 * Declares the module's single registration entry point and brings `platform` names into
 * `statemachine`.
 */
#pragma once

#include "platform/Module.h"

namespace statemachine {

using namespace platform;

void RegisterTypes(TypeRegistry& types);

}  // namespace statemachine

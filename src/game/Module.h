/*
 * Declares the game's registration function and opens the platform's names to it.
 */
#pragma once

#include "platform/Module.h"

namespace game {

using namespace platform;

void RegisterTypes(TypeRegistry& types);

}  // namespace game

#pragma once

#include "platform/Module.h"

namespace game {

using namespace platform;

void RegisterTypes(TypeRegistry& types);

void RegisterCombatTypes(TypeRegistry& types);
void RegisterQuestScreens(TypeRegistry& types);
void RegisterBagNodes(TypeRegistry& types);
void RegisterEquipmentNodes(TypeRegistry& types);
void RegisterCombatantNodes(TypeRegistry& types);

}  // namespace game

#pragma once

#include "platform/Module.h"

namespace game {

using namespace platform;

void RegisterTypes(TypeRegistry& types);

void RegisterDrivingTypes(TypeRegistry& types);
void RegisterCombatTypes(TypeRegistry& types);
void RegisterQuestScreens(TypeRegistry& types);
void RegisterBagNodes(TypeRegistry& types);
void RegisterEquipmentNodes(TypeRegistry& types);
void RegisterCombatantNodes(TypeRegistry& types);
void RegisterShellTypes(TypeRegistry& types);
void RegisterDaytimeTypes(TypeRegistry& types);
void RegisterFlowControlNodes(TypeRegistry& types);
void RegisterSceneObjectNodes(TypeRegistry& types);
void RegisterEventNodes(TypeRegistry& types);
void RegisterListVariableNodes(TypeRegistry& types);
void RegisterParentLookupNodes(TypeRegistry& types);

}  // namespace game

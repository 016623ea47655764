#pragma once

#include "game/Module.h"
#include "platform/core/TypeRegistry.h"

namespace game {

// A class with a header is registered in Module.cpp. Most nodes have none, because only content names them: each file
// of those registers its own, in the function that bears the file's name.
void RegisterCombatNodes(TypeRegistry& types);
void RegisterTimeOfDayNodes(TypeRegistry& types);
void RegisterQuestNodes(TypeRegistry& types);
void RegisterBagNodes(TypeRegistry& types);
void RegisterCharacterNodes(TypeRegistry& types);
void RegisterEquipmentNodes(TypeRegistry& types);
void RegisterEventNodes(TypeRegistry& types);
void RegisterFlowNodes(TypeRegistry& types);
void RegisterListVariableNodes(TypeRegistry& types);
void RegisterParentLookupNodes(TypeRegistry& types);
void RegisterSceneObjectNodes(TypeRegistry& types);

}  // namespace game

#include "game/Module.h"

#include "platform/core/TypeRegistry.h"
#include "vehicles/Module.h"

namespace game {

void RegisterTypes(TypeRegistry& types) {
    types.Include(vehicles::RegisterTypes);
    RegisterDrivingTypes(types);
    RegisterCombatTypes(types);
    RegisterQuestScreens(types);
    RegisterBagNodes(types);
    RegisterEquipmentNodes(types);
    RegisterCombatantNodes(types);
    RegisterShellTypes(types);
    RegisterDaytimeTypes(types);
    RegisterFlowControlNodes(types);
    RegisterSceneObjectNodes(types);
    RegisterEventNodes(types);
    RegisterListVariableNodes(types);
    RegisterParentLookupNodes(types);
}

}  // namespace game

#include "game/Module.h"

#include "platform/core/TypeRegistry.h"
#include "vehicles/Module.h"

namespace game {

void RegisterTypes(TypeRegistry& types) {
    types.Include(vehicles::RegisterTypes);
    RegisterCombatTypes(types);
    RegisterQuestScreens(types);
    RegisterBagNodes(types);
    RegisterEquipmentNodes(types);
    RegisterCombatantNodes(types);
}

}  // namespace game

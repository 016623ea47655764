#include "game/Module.h"

#include "platform/core/TypeRegistry.h"
#include "vehicles/Module.h"

namespace game {

void RegisterTypes(TypeRegistry& types) {
    types.Include(vehicles::RegisterTypes);
}

}  // namespace game

/*
 * Gathers the type registrations of the platform and of the game's modules into one function,
 * which can itself be handed to `TypeRegistry::Include`, as `Run` does before it plays a scene.
 */
#include "app/Module.h"

#include "behavior/Module.h"
#include "game/Module.h"
#include "perception/Module.h"
#include "platform/core/TypeRegistry.h"
#include "playservices/Module.h"
#include "statemachine/Module.h"
#include "touch/Module.h"
#include "vehicles/Module.h"

namespace app {

void RegisterTypes(TypeRegistry& types) {
    types.Include(platform::RegisterTypes);
    types.Include(vehicles::RegisterTypes);
    types.Include(game::RegisterTypes);
    types.Include(perception::RegisterTypes);
    types.Include(behavior::RegisterTypes);
    types.Include(statemachine::RegisterTypes);
    types.Include(touch::RegisterTypes);
    types.Include(playservices::RegisterTypes);
}

}  // namespace app

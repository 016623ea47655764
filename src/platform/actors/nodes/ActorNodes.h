#pragma once

#include "platform/scripting/Getter.h"

namespace platform {

class TypeRegistry;

void RegisterCharacterNodes(TypeRegistry& types);
void RegisterStatsNodes(TypeRegistry& types);
void RegisterInventoryNodes(TypeRegistry& types);
void RegisterQuestNodes(TypeRegistry& types);

/// The default of a `NodeTable`'s object field.
template <Role kRole>
SceneObjectGetterField DefaultTo() {
    return kRole;
}

}  // namespace platform

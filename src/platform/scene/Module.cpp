/*
 * Adds this layer's four reflected types to the registry that the caller passes in.
 */
#include "platform/Module.h"

#include "platform/core/TypeRegistry.h"
#include "platform/scene/Mesh.h"
#include "platform/scene/ObjectTemplate.h"

namespace platform {

void RegisterSceneTypes(TypeRegistry& types) {
    types.Add<SceneObject, SceneComponent, ObjectTemplate, Mesh>();
}

}  // namespace platform

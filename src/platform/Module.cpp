/*
 * Registers the platform's types by passing one registry to each folder's function in a fixed
 * order, scene first and services last.
 */
#include "platform/Module.h"

namespace platform {

void RegisterTypes(TypeRegistry& types) {
    RegisterSceneTypes(types);
    RegisterPhysicsTypes(types);
    RegisterInputTypes(types);
    RegisterUiTypes(types);
    RegisterRenderTypes(types);
    RegisterAudioTypes(types);
    RegisterAnimationTypes(types);
    RegisterScriptingTypes(types);
    RegisterActorsTypes(types);
    RegisterServicesTypes(types);
}

}  // namespace platform

#pragma once

namespace platform {

class TypeRegistry;

/// Registers the types and start-up hooks of every folder below.
void RegisterTypes(TypeRegistry& types);

void RegisterSceneTypes(TypeRegistry& types);
void RegisterPhysicsTypes(TypeRegistry& types);
void RegisterInputTypes(TypeRegistry& types);
void RegisterUiTypes(TypeRegistry& types);
void RegisterRenderTypes(TypeRegistry& types);
void RegisterAudioTypes(TypeRegistry& types);
void RegisterAnimationTypes(TypeRegistry& types);
void RegisterScriptingTypes(TypeRegistry& types);
void RegisterActorsTypes(TypeRegistry& types);
void RegisterServicesTypes(TypeRegistry& types);

}  // namespace platform

/*
 * Enters the scripting types in the registry by calling one function for each family of nodes,
 * after naming the kinds of value that scripts can hold. Nothing here registers itself, so a new
 * family needs its own call in RegisterScriptingTypes.
 */
#include "platform/Module.h"

#include "platform/core/TypeRegistry.h"
#include "platform/scripting/AssetGetters.h"
#include "platform/scripting/Branch.h"
#include "platform/scripting/Trigger.h"
#include "platform/scripting/nodes/Registration.h"
#include "platform/scripting/saving/AudioManager.h"
#include "platform/scripting/saving/StorageFile.h"
#include "platform/scripting/variables/Variable.h"

namespace platform {
namespace {

// These go to ValueKind itself and not to the registry that is passed around below. Numbers have
// the single kind double; whole-number fields convert when they read.
void RegisterValueKinds() {
    ValueKind::Register<double>("number");
    ValueKind::Register<bool>("boolean");
    ValueKind::Register<std::string>("string");
    ValueKind::Register<Vector3>("vector3");
    ValueKind::Register<Color>("color");
    ValueKind::Register<Ref<SceneObject>>("game-object");
    ValueKind::Register<Ref<AnimationClip>>("animation-clip");
    ValueKind::Register<Ref<AudioClip>>("audio-clip");
    ValueKind::Register<Ref<Material>>("material");
    ValueKind::Register<Ref<Texture>>("texture");
    // A sprite is held by value, so the optional expresses having none, where the kinds above use
    // an empty Ref.
    ValueKind::Register<std::optional<Sprite>>("sprite");
}

}  // namespace

void RegisterScriptingTypes(TypeRegistry& types) {
    RegisterValueKinds();
    types.Add<Actions, Trigger, Branch, Marker>();
    types.Add<CoreGeneralRepository, StorageFile, SaveEncryption, AudioManager>();
    RegisterRoleGetters(types);
    RegisterMemories(types);
    RegisterVariableNodes(types);
    RegisterInputSources(types);
    RegisterEvents(types);
    RegisterFlowNodes(types);
    RegisterSceneNodes(types);
    RegisterApplicationNodes(types);
    RegisterValueNodes(types);
}

}  // namespace platform

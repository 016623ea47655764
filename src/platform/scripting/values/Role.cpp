/*
 * Keeps the player in a shared service; a tag search runs only while none is held, and its result
 * is stored for later calls.
 */
#include "platform/scripting/values/Role.h"

#include "platform/core/Service.h"
#include "platform/scene/Scene.h"

namespace platform {
namespace {

struct Cast {
    Ref<SceneObject> Player;
};

}  // namespace

Ref<SceneObject> FindPlayer() {
    Ref<SceneObject>& player = Service<Cast>().Player;
    if (!player) player = Scene::FindWithTag("Player");
    return player;
}

void SetPlayer(Ref<SceneObject> player) {
    Service<Cast>().Player = player;
}

}  // namespace platform

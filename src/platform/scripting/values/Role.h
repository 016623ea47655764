#pragma once

#include "platform/scene/SceneObject.h"

namespace platform {

/// The objects that a script names by the part they play. Content writes "@self", "@target", "@player" and "@camera".
enum class Role { Self, Target, Player, Camera };

/// The object that was last made the player; failing that, the one tagged "Player". It is still found while inactive.
Ref<SceneObject> FindPlayer();
void SetPlayer(Ref<SceneObject> player);

}  // namespace platform

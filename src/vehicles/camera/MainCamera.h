#pragma once

#include "platform/render/Camera.h"
#include "vehicles/Module.h"

namespace vehicles {

/// The scene's main camera, even an inactive one. Failing that, a copy of the settings' camera at the origin of
/// `parent`; none when the settings have none.
Ref<Camera> FindOrCreateMainCamera(Ref<SceneObject> parent);

}  // namespace vehicles

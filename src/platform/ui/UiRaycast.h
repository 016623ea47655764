#pragma once

#include "platform/ui/Canvas.h"

namespace platform {

/// A graphic under a screen point.
struct UiRaycastResult {
    Ref<SceneObject> Target;
    Ref<Canvas> Root;
    int Depth = 0;       ///< Within its canvas; higher ones are drawn later.
    float Distance = 0;  ///< From the camera; 0 on an overlay.
    int Index = 0;       ///< Its place in the list of results.
};

/// Refills `results` with every ray-cast target under the point, back to front.
void RaycastUi(Vector2 screenPoint, std::vector<UiRaycastResult>& results);

}  // namespace platform

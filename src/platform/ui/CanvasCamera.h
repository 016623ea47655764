#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Vector.h"

namespace platform {

/// What a world-space canvas needs of the camera that looks at it.
class CanvasCamera {
public:
    /// The ray that leaves the camera through a pixel.
    virtual Ray ScreenPointToRay(Vector2 screenPoint) const = 0;
    /// x and y in pixels; z is the depth in front of the camera, negative behind it.
    virtual Vector3 WorldToScreenPoint(Vector3 worldPoint) const = 0;

protected:
    ~CanvasCamera() = default;
};

/// Tells the UI how to find the camera of the canvases that name none. The renderer calls this at each start-up.
void SetMainCanvasCameraFinder(const CanvasCamera* (*finder)());

/// The main camera, or none.
const CanvasCamera* MainCanvasCamera();

}  // namespace platform

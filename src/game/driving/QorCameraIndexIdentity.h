#pragma once

#include "game/Module.h"
#include "platform/scene/SceneComponent.h"

namespace vehicles {
class CameraController;
}

namespace game {

/// Takes the driver's head out of the way of a camera that looks from inside it. The scene says when to check.
class QorCameraIndexIdentity final : public SceneComponent {
public:
    Ref<vehicles::CameraController> CameraControllerDRIVEX;
    Ref<SceneObject> Head;
    Ref<SceneObject> Hair;

    static void Describe(TypeBuilder<QorCameraIndexIdentity>& type);

    /// Hides head and hair for the second preset, and shows them for any other.
    void CheckIndexCamera();
    /// Likewise for any first-person preset.
    void CheckFirstRideIndexCamera();

private:
    void HideHead(bool isHidden) const;
};

}  // namespace game

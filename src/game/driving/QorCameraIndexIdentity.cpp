/*
 * Shows or hides the driver's head and hair to suit the active camera preset. One operation goes
 * by the preset's index, the other by its first-person flag, and both hand the answer to HideHead.
 */
#include "game/driving/QorCameraIndexIdentity.h"

#include "vehicles/camera/CameraController.h"

namespace game {
namespace {

// Counted from zero.
constexpr int kInsidePresetIndex = 1;

}  // namespace

void QorCameraIndexIdentity::Describe(TypeBuilder<QorCameraIndexIdentity>& type) {
    using Self = QorCameraIndexIdentity;
    type.Field("CameraControllerDRIVEX", &Self::CameraControllerDRIVEX).Required();
    type.Field("Head", &Self::Head)
        .Field("Hair", &Self::Hair)
        .Operation("CheckIndexCamera", &Self::CheckIndexCamera)
        .Operation("CheckFirstRideIndexCamera", &Self::CheckFirstRideIndexCamera);
}

void QorCameraIndexIdentity::CheckIndexCamera() {
    HideHead(CameraControllerDRIVEX->ActivePresetIndex() == kInsidePresetIndex);
}

void QorCameraIndexIdentity::CheckFirstRideIndexCamera() {
    HideHead(CameraControllerDRIVEX->ActivePreset().IsFirstPerson);
}

// Head and hair are tested separately, so a driver model may lack either.
void QorCameraIndexIdentity::HideHead(bool isHidden) const {
    if (Head) Head->SetActive(!isHidden);
    if (Hair) Hair->SetActive(!isHidden);
}

}  // namespace game

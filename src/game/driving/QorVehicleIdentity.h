#pragma once

#include "game/Module.h"
#include "platform/scene/SceneComponent.h"

namespace game {

/// The driver's side of the seat. It hangs the seated body and the targets of its limbs on their anchors in the car,
/// so that the hands turn with the steering wheel. They stay there when the driver leaves.
class QorVehicleIdentity final : public SceneComponent {
public:
    Ref<SceneObject> CurrentVehicle;  // none on foot
    Ref<SceneObject> SeatPosition;    // likewise
    Ref<SceneObject> MapPOI;          // only held for the scene
    Ref<SceneObject> BipedIk;         // the rig that pulls the limbs to their targets; on while seated
    Ref<SceneObject> PlayerPosition;  // the seated body

    Ref<SceneObject> RightHandIKTarget;
    Ref<SceneObject> LeftHandIKTarget;
    Ref<SceneObject> RightElbowIKTarget;
    Ref<SceneObject> LeftElbowIKTarget;
    Ref<SceneObject> RightFootIKTarget;
    Ref<SceneObject> LeftFootIKTarget;
    Ref<SceneObject> RightThightIKTarget;
    Ref<SceneObject> LeftThighIKTarget;
    Ref<SceneObject> RightKneeIKTarget;
    Ref<SceneObject> LeftKneeIKTarget;

    static void Describe(TypeBuilder<QorVehicleIdentity>& type);
    /// Where the body sits in that vehicle; none when it cannot be entered.
    static Ref<SceneObject> FindSeat(SceneObject& vehicle);

    /// Takes the seat of `CurrentVehicle`, if it has one. A limb for which it has no anchor is left alone.
    void SetDriverPostion();
    void exitDrivingPosition();
};

}  // namespace game

/*
 * Seats a driver in a vehicle by changing the parents of the body and its limb targets.
 * SetDriverPostion finds the seat and the anchors by their paths below CurrentVehicle, attaches
 * the parts, and starts a routine that clears their local poses shortly afterwards. The caller
 * sets CurrentVehicle beforehand and clears it on leaving; exitDrivingPosition only forgets the
 * seat and turns the rig off.
 */
#include "game/driving/QorVehicleIdentity.h"

#include "platform/scene/Wait.h"

namespace game {
namespace {

using Self = QorVehicleIdentity;

constexpr float kSnapDelay = 0.03f;  // s

struct Limb {
    const char* FieldName;
    // A pointer to member, so that one table serves both the field descriptions and the seating
    // loop.
    Ref<SceneObject> Self::*Target;
    const char* Anchor;  // from the root of the vehicle
};

constexpr Limb kLimbs[] = {
    {"RightHandIKTarget", &Self::RightHandIKTarget, "SteeringWheel/RHand"},
    {"LeftHandIKTarget", &Self::LeftHandIKTarget, "SteeringWheel/LHand"},
    {"RightElbowIKTarget", &Self::RightElbowIKTarget, "Seat/RElbowGoal"},
    {"LeftElbowIKTarget", &Self::LeftElbowIKTarget, "Seat/LElbowGoal"},
    {"RightFootIKTarget", &Self::RightFootIKTarget, "Pedal1/RFoot"},
    {"LeftFootIKTarget", &Self::LeftFootIKTarget, "Pedal2/LFoot"},
    {"RightThightIKTarget", &Self::RightThightIKTarget, "Seat/RThigh"},
    {"LeftThighIKTarget", &Self::LeftThighIKTarget, "Seat/LThigh"},
    {"RightKneeIKTarget", &Self::RightKneeIKTarget, "Seat/RKneeGoal"},
    {"LeftKneeIKTarget", &Self::LeftKneeIKTarget, "Seat/LKneeGoal"},
};

/// Snaps the parts onto their anchors.
ResumableRoutine ClearPosition(std::vector<Ref<SceneObject>> parts) {
    // The list is a by-value parameter and lives in the routine's own frame, so it outlasts the
    // call that started the wait.
    co_await WaitSeconds(kSnapDelay);
    for (const Ref<SceneObject>& part : parts) {
        // Skips an unset body, and a part that was destroyed during the wait.
        if (!part) continue;
        part->SetLocalPosition(Vector3::Zero);
        part->SetLocalRotation(Quaternion::Identity);
    }
}

}  // namespace

void QorVehicleIdentity::Describe(TypeBuilder<QorVehicleIdentity>& type) {
    type.Field("CurrentVehicle", &Self::CurrentVehicle)
        .Field("SeatPosition", &Self::SeatPosition)
        .Field("MapPOI", &Self::MapPOI)
        .Field("BipedIk", &Self::BipedIk)
        .Field("PlayerPosition", &Self::PlayerPosition);
    for (const Limb& limb : kLimbs) type.Field(limb.FieldName, limb.Target);
    type.Operation("SetDriverPostion", &Self::SetDriverPostion)
        .Operation("exitDrivingPosition", &Self::exitDrivingPosition);
}

// Doubles as the entry test: QorCharacterForDrivex::TryEnterCar asks it before switching anything.
Ref<SceneObject> QorVehicleIdentity::FindSeat(SceneObject& vehicle) {
    return vehicle.Find("SeatPosition");
}

void QorVehicleIdentity::SetDriverPostion() {
    const Ref<SceneObject> seat = CurrentVehicle ? FindSeat(*CurrentVehicle) : nullptr;
    if (!seat) return;

    SeatPosition = seat;
    if (PlayerPosition) {
        PlayerPosition->SetParent(seat);
        // Puts the body at the seat at once; its rotation is not cleared until ClearPosition runs.
        PlayerPosition->SetPosition(seat->Position());
    }
    std::vector<Ref<SceneObject>> anchored{PlayerPosition};
    for (const Limb& limb : kLimbs) {
        const Ref<SceneObject> target = this->*limb.Target;
        const Ref<SceneObject> anchor = CurrentVehicle->Find(limb.Anchor);
        // A limb without an anchor also stays out of the list, or ClearPosition would reset it
        // under its old parent.
        if (!target || !anchor) continue;
        target->SetParent(anchor);
        anchored.push_back(target);
    }
    StartRoutine(ClearPosition(std::move(anchored)));
    if (BipedIk) BipedIk->SetActive(true);
    Log::Info("EnterDrivingPosition");
}

void QorVehicleIdentity::exitDrivingPosition() {
    SeatPosition = nullptr;
    if (BipedIk) BipedIk->SetActive(false);
    Log::Info("exitDrivingPosition");
}

}  // namespace game

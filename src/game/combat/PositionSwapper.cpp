/*
 * Waits, then moves the controller to the ragdoll's pose and hangs the ragdoll back under the
 * mannequin at its origin.
 */
#include "game/combat/PositionSwapper.h"

#include "platform/scene/Wait.h"

namespace game {
namespace {

constexpr float kControllerLift = 1.9f;  // m

}  // namespace

void PositionSwapper::Describe(TypeBuilder<PositionSwapper>& type) {
    type.Field("Controller", &PositionSwapper::Controller)
        .Field("Mannequin", &PositionSwapper::Mannequin)
        .Field("Ragdoll", &PositionSwapper::Ragdoll)
        .Field("Delay", &PositionSwapper::Delay)
        .Operation("Execute", &PositionSwapper::Execute);
}

ResumableRoutine PositionSwapper::Swap() {
    co_await WaitSeconds(Delay);
    // Tested after the wait, since the objects may go away during it.
    if (!Controller || !Mannequin || !Ragdoll) co_return;

    const Vector3 position = Ragdoll->Position();
    const Quaternion rotation = Ragdoll->Rotation();
    // Detached first, so that moving the controller cannot carry the ragdoll along if it hangs
    // below it.
    Ragdoll->SetParent({});
    Controller->SetPose(position + Vector3::Up * kControllerLift, rotation);
    Ragdoll->SetParent(Mannequin);
    Ragdoll->SetLocalPosition(Vector3::Zero);
    Ragdoll->SetLocalRotation(Quaternion::Identity);
}

}  // namespace game

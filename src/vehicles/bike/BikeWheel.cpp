/*
 * Lets damage push the wheel's model aside within its fork, on top of the base wheel's own
 * handling, and restores the position noted at creation.
 */
#include "vehicles/bike/BikeWheel.h"

namespace vehicles {

void BikeWheel::OnCreate() {
    Wheel::OnCreate();
    if (WheelView) m_StartLocalPos = WheelView->LocalPosition();
}

void BikeWheel::MoveObject(Vector3 damageVelocity) {
    Wheel::MoveObject(damageVelocity);
    WheelView->SetLocalPosition(WheelView->LocalPosition() + damageVelocity);
}

void BikeWheel::RestoreObject() {
    if (!IsInited()) return;
    Wheel::RestoreObject();
    WheelView->SetLocalPosition(m_StartLocalPos);
}

}  // namespace vehicles

#pragma once

#include "vehicles/Wheel.h"

namespace vehicles {

/// A wheel whose model hangs in a fork. The fork carries and steers it, so the wheel only spins it.
class BikeWheel final : public Wheel {
public:
    void MoveObject(Vector3 damageVelocity) override;
    void RestoreObject() override;

private:
    void OnCreate() override;
    void UpdateView() override { WheelView->SetLocalRotation(AdvanceSpin()); }

    Vector3 m_StartLocalPos;  // of the model
};

}  // namespace vehicles

#pragma once

#include "vehicles/damage/DamageableObject.h"

namespace vehicles {

class CarController;

/// The needles of a dashboard that is modelled inside a car. They stick when the part is destroyed.
class DashboardInsideCar final : public DamageableObject {
public:
    Ref<SceneObject> SpeedArrow;
    float MaxSpeed = 280;      // m/s at the end of the dial
    float MinSpeedAngle = 30;  // degrees about z, as are all the angles
    float MaxSpeedAngle = 240;
    Ref<SceneObject> RPMArrow;
    float MinRPMAngle = 30;
    float MaxRPMAngle = 240;

    static void Describe(TypeBuilder<DashboardInsideCar>& type);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override { Show(0, 0); }

    void Show(float speedShare, float rpmShare) const;

    Ref<CarController> m_Car;
};

}  // namespace vehicles

/*
 * Turns the speed and rpm needles of a dashboard from the readings of the CarController above it
 * in the scene. OnStart finds the car once, and each frame then passes both readings to Show as
 * shares of their scales.
 */
#include "vehicles/ui/DashboardInsideCar.h"

#include "vehicles/car/CarController.h"
#include "vehicles/ui/Gauge.h"

namespace vehicles {

void DashboardInsideCar::Describe(TypeBuilder<DashboardInsideCar>& type) {
    using Self = DashboardInsideCar;
    type.Base<DamageableObject>()
        .Field("SpeedArrow", &Self::SpeedArrow)
        .Field("MaxSpeed", &Self::MaxSpeed)
        .Field("MinSpeedAngle", &Self::MinSpeedAngle)
        .Field("MaxSpeedAngle", &Self::MaxSpeedAngle)
        .Field("RPMArrow", &Self::RPMArrow)
        .Field("MinRPMAngle", &Self::MinRPMAngle)
        .Field("MaxRPMAngle", &Self::MaxRPMAngle);
}

void DashboardInsideCar::OnStart() {
    m_Car = GetComponentInParent<CarController>();
    if (m_Car) return;
    Log::ErrorAt(this, "Car in parent not found");
    Destroy(Owner());
}

void DashboardInsideCar::OnFrame() {
    // The car is also tested here, as the object may still get a frame after OnStart has asked for
    // its destruction.
    if (!m_Car || IsDead()) return;
    // With the default dial a speed of 70 is 0.25 of 280, which puts the needle at 30 + 0.25 * 210
    // = 82.5 degrees.
    Show(ShareOf(m_Car->CurrentSpeed(), MaxSpeed), ShareOf(m_Car->EngineRPM(), m_Car->MaxRPM()));
}

void DashboardInsideCar::Show(float speedShare, float rpmShare) const {
    PointNeedle(SpeedArrow, MinSpeedAngle, MaxSpeedAngle, speedShare);
    PointNeedle(RPMArrow, MinRPMAngle, MaxRPMAngle, rpmShare);
}

}  // namespace vehicles

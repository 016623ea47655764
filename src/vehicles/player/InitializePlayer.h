#pragma once

#include "platform/scene/SceneComponent.h"
#include "vehicles/Module.h"

namespace vehicles {

class CarController;
class VehicleController;

/// The base of whatever is bound to the player's vehicle: the control source, the camera, the displays. While it is
/// not bound, its object is inactive.
class InitializePlayer : public SceneComponent {
public:
    Ref<VehicleController> TargetVehicle;  // optional; what it binds itself to when it starts

    static void Describe(TypeBuilder<InitializePlayer>& type);

    bool IsInitialized() const { return m_IsInitialized; }
    Ref<VehicleController> Vehicle() const { return m_Vehicle; }
    /// The vehicle, if it is a car.
    Ref<CarController> Car() const { return m_Car; }

    /// Lets go of any earlier vehicle first, and tells whether it is bound. An override calls this first.
    virtual bool Initialize(Ref<VehicleController> vehicle);
    /// An override lets go of its own parts, and then calls this.
    virtual void Uninitialize();

protected:
    void OnStart() override;

private:
    Ref<VehicleController> m_Vehicle;
    Ref<CarController> m_Car;
    bool m_IsInitialized = false;
};

}  // namespace vehicles

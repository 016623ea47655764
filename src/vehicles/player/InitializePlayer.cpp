/*
 * Keeps the link between a component and its vehicle, and switches the component's object on and
 * off with it.
 */
#include "vehicles/player/InitializePlayer.h"

#include "vehicles/car/CarController.h"

namespace vehicles {

void InitializePlayer::Describe(TypeBuilder<InitializePlayer>& type) {
    type.Field("TargetVehicle", &InitializePlayer::TargetVehicle)
        .Operation("Initialize", &InitializePlayer::Initialize)
        .Operation("Uninitialize", &InitializePlayer::Uninitialize)
        .Value("IsInitialized", &InitializePlayer::IsInitialized);
}

bool InitializePlayer::Initialize(Ref<VehicleController> vehicle) {
    // The call is virtual, so an override releases its parts too. It also deactivates the object,
    // hence the activation after it.
    if (m_IsInitialized) Uninitialize();
    Owner().SetActive(true);
    m_Vehicle = vehicle;
    // Stays empty for a vehicle that is not a car.
    m_Car = vehicle.As<CarController>();
    m_IsInitialized = bool(vehicle);
    if (!m_IsInitialized) Log::ErrorAt(this, "Error initialize player: Car is null");
    return m_IsInitialized;
}

void InitializePlayer::Uninitialize() {
    m_Vehicle = nullptr;
    m_Car = nullptr;
    m_IsInitialized = false;
    Owner().SetActive(false);
}

void InitializePlayer::OnStart() {
    // A binding made before the start wins over TargetVehicle.
    if (m_IsInitialized) return;
    if (TargetVehicle) {
        Initialize(TargetVehicle);
    } else {
        Owner().SetActive(false);
    }
}

}  // namespace vehicles

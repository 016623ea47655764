/*
 * Ties the parts of the car together: it publishes the settings, operations and readings, sets the
 * parts up once, and runs them in a fixed order in every physics step. The engine goes first
 * because it stores the pedal values and the engine speed that later parts work with. The steering
 * wheel model goes last, as it shows the angle that the steering has just set.
 */
#include "vehicles/car/CarController.h"

#include "vehicles/damage/DamageableObject.h"
#include "vehicles/player/PlayerController.h"

namespace vehicles {

void CarController::Describe(TypeBuilder<CarController>& type) {
    type.Base<VehicleController>()
        .Field("StartEngineInAwake", &CarController::StartEngineInAwake)
        .Field("StartEngineDellay", &CarController::StartEngineDellay)
        .Field("Engine", &CarController::Engine)
        .Field("Gearbox", &CarController::Gearbox)
        .Field("Steer", &CarController::Steer)
        .Field("EngineDamageableObject", &CarController::EngineDamageableObject)
        .Field("SteerWheel", &CarController::SteerWheel)
        .Field("SteerWheelMaxAngle", &CarController::SteerWheelMaxAngle)
        .Field("TrailerConnectorMask", &CarController::TrailerConnectorMask)
        .Field("TrailerConnectorPosition", &CarController::TrailerConnectorPosition);
    type.Operation("EnterInCar", &CarController::EnterInCar)
        .Operation("ExitFromCar", &CarController::ExitFromCar)
        .Operation("StartEngine", &CarController::StartEngine)
        .Operation("StopEngine", &CarController::StopEngine)
        .Operation("NextGear", &CarController::NextGear)
        .Operation("PrevGear", &CarController::PrevGear)
        .Operation("TryConnectDisconnectTrailer", &CarController::TryConnectDisconnectTrailer);
    // These readings are bound to getters, so what they report is the live state and not a
    // setting.
    type.Value("EngineIsOn", &CarController::EngineIsOn)
        .Value("EngineRPM", &CarController::EngineRPM)
        .Value("CurrentGear", &CarController::CurrentGear)
        .Value("CurrentAcceleration", &CarController::CurrentAcceleration)
        .Value("CurrentBrake", &CarController::CurrentBrake)
        .Value("CurrentSteerAngle", &CarController::CurrentSteerAngle)
        .Value("CurrentTurbo", &CarController::CurrentTurbo)
        .Value("BoostAmount", &CarController::BoostAmount)
        .Value("TCSMultiplayer", &CarController::TCSMultiplayer)
        .Value("ABSIsActive", &CarController::ABSIsActive);
}

void CarController::EnterInCar() {
    if (const Ref<PlayerController> player = PlayerController::GetOrCreatePlayerController()) player->EnterInCar(this);
}

void CarController::ExitFromCar() {
    // Asks for the existing player control only; creating one just to leave a car would be
    // pointless.
    if (const Ref<PlayerController> player = PlayerController::Instance()) player->ExitFromCar();
}

void CarController::ResetVehicle() {
    VehicleController::ResetVehicle();
    // With the engine off this idle speed does not last: unless the engine is cranking, the next
    // UpdateEngine sets it back to 0.
    m_EngineRPM = MinRPM();
    SetCurrentGear(kNeutral);
}

void CarController::OnCreate() {
    VehicleController::OnCreate();
    // A driver assigned before creation is kept; the component on the car's own object is only the
    // fallback.
    if (!m_CarControl) m_CarControl = GetComponent<ICarControl>();
    // The transmission has to come before the engine, because SetUpEngine divides the torque by
    // the number of drive wheels and needs that list complete.
    SetUpTransmission();
    SetUpEngine();
    SetUpSteering();
}

void CarController::OnPhysicsStep() {
    VehicleController::OnPhysicsStep();
    UpdateEngine();
    UpdateTransmission();
    // Brakes and steering both test whether the driver is on both pedals, so they have to follow
    // the engine, which reads the pedals.
    UpdateBrakes();
    UpdateSteering();
    TurnSteerWheelModel();
}

}  // namespace vehicles

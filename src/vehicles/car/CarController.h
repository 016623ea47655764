#pragma once

#include "platform/core/LayerMask.h"
#include "vehicles/VehicleController.h"
#include "vehicles/car/CarConfig.h"
#include "vehicles/car/ICarControl.h"

namespace vehicles {

class DamageableObject;
class TrailerController;

/// The driving model: in every physics step it turns what the driver does into torque, braking and steering at the
/// wheels. Engine, transmission, brakes, steering and trailer hook each have a source file of their own.
class CarController : public VehicleController {
public:
    static constexpr int kReverse = -1;
    static constexpr int kNeutral = 0;

    bool StartEngineInAwake = false;
    float StartEngineDellay = 0.5f;  // s of cranking
    EngineConfig Engine;
    GearboxConfig Gearbox;
    SteerConfig Steer;
    Ref<DamageableObject> EngineDamageableObject;  // optional; its health scales the throttle and the chance to start
    Ref<SceneObject> SteerWheel;                   // optional model
    float SteerWheelMaxAngle = 0;                  // degrees by which it turns at full lock
    LayerMask TrailerConnectorMask;                // the layers of trailers' hitches
    Ref<SceneObject> TrailerConnectorPosition;     // the hook, a direct child

    /// Carries the cranking time, as the cranking begins.
    Signal<float> OnStartEngineAction;
    Signal<> OnStopEngineAction;
    Signal<> BackFireAction;
    /// Carries the new gear.
    Signal<int> OnChangeGearAction;
    /// After a trailer was hitched or unhitched.
    Signal<> OnConnectTrailer;

    static void Describe(TypeBuilder<CarController>& type);

    /// The driver; at first the one on the car's own object, if there is one.
    Ref<ICarControl> CarControl() const { return m_CarControl; }
    void SetCarControl(Ref<ICarControl> control) { m_CarControl = control; }
    /// While on, the driver seems to touch nothing.
    bool BlockControl() const { return m_BlockControl; }
    void SetBlockControl(bool value) { m_BlockControl = value; }
    float HorizontalControl() const { return IsDriven() ? m_CarControl->Horizontal() : 0; }
    bool InHandBrake() const { return IsDriven() && m_CarControl->HandBrake(); }

    /// Hands the car to the player control, which is made if need be.
    void EnterInCar();
    /// Has the player control let go of its car.
    void ExitFromCar();
    void ResetVehicle() override;

    /// Cranks the engine, unless that is under way. A damaged one may not catch.
    void StartEngine();
    /// Does not end any cranking.
    void StopEngine();
    void PlayBackfireWithProbability() { PlayBackfireWithProbability(Engine.ProbabilityBackfire); }
    void PlayBackfireWithProbability(float probability);

    bool EngineIsOn() const { return m_EngineIsOn; }
    float EngineRPM() const { return m_EngineRPM; }
    float TargetRPM() const { return m_TargetRPM; }
    float MinRPM() const { return Engine.MinRPM; }
    float MaxRPM() const { return Engine.MaxRPM; }
    /// -1..1: how hard the throttle is pulling the engine speed.
    float EngineLoad() const { return m_EngineLoad; }
    /// 0..1
    float EngineHealth() const;
    /// The pedals as the drive train takes them: swapped in automatic reverse, and 0 with the engine off.
    float CurrentAcceleration() const { return m_CurrentAcceleration; }
    float CurrentBrake() const { return m_CurrentBrake; }
    /// 0..1
    float CurrentTurbo() const { return m_CurrentTurbo; }
    /// Seconds left; nothing here refills it.
    float BoostAmount() const { return m_BoostAmount; }
    bool InBoost() const { return m_InBoost; }
    /// The share of the torque that the traction control lets through.
    float TCSMultiplayer() const { return m_TCSMultiplayer; }
    /// Whether a brake was released in the latest step.
    bool ABSIsActive() const { return m_ABSIsActive; }
    /// The share of `MaxMotorTorque` that full throttle would give now.
    float CurrentMotorTorque() const;

    void SetEngineIsOn(bool value) { m_EngineIsOn = value; }
    void SetEngineRPM(float value) { m_EngineRPM = value; }
    void SetTargetRPM(float value) { m_TargetRPM = value; }
    void SetEngineLoad(float value) { m_EngineLoad = value; }
    void SetCurrentAcceleration(float value) { m_CurrentAcceleration = value; }
    void SetCurrentBrake(float value) { m_CurrentBrake = value; }
    void SetCurrentTurbo(float value) { m_CurrentTurbo = value; }
    void SetBoostAmount(float seconds) { m_BoostAmount = seconds; }
    void SetInBoost(bool value) { m_InBoost = value; }
    void SetTCSMultiplayer(float value) { m_TCSMultiplayer = value; }
    void SetABSIsActive(bool value) { m_ABSIsActive = value; }

    /// Both are ignored during a change of gear.
    void NextGear();
    void PrevGear();
    /// `kReverse`, `kNeutral`, or from 1 up.
    int CurrentGear() const { return m_CurrentGear; }
    int CurrentGearIndex() const { return m_CurrentGear + 1; }
    /// Engine turns for each wheel turn: reverse, neutral, then the forward gears.
    const std::vector<float>& AllGearsRatio() const { return m_AllGearsRatio; }
    bool InChangeGear() const { return m_ChangeGearTimer > 0; }

    /// Degrees, positive to the right.
    float CurrentSteerAngle() const { return m_CurrentSteerAngle; }
    float PrevSteerAngle() const { return m_PrevSteerAngle; }
    /// The largest share of the steering angle that a wheel takes.
    float WheelMaxSteerAngle() const { return m_WheelMaxSteerAngle; }

    /// Unhitches the trailer, or else hitches the one that is near.
    virtual void TryConnectDisconnectTrailer();
    bool CanConnectTrailer() const { return m_CanConnectTrailer; }
    Ref<TrailerController> NearestTrailer() const { return m_NearestTrailer; }
    Ref<TrailerController> ConnectedTrailer() const { return m_ConnectedTrailer; }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    friend class TrailerController;

    bool IsDriven() const { return m_CarControl && !m_BlockControl; }
    bool IsOnBothPedals() const { return m_CurrentAcceleration > 0 && m_CurrentBrake > 0; }

    void SetUpEngine();
    void UpdateEngine();
    void WaitForStart();
    ResumableRoutine DoStartEngine();
    void ReadPedals();
    void UpdateTractionControl();
    void UpdateCutOff();
    void FollowTargetRPM();
    float UnclampedTargetRPM() const;
    float DriveWheelRPM() const;
    void UpdateTurbo();
    void UpdateBoost();

    void SetUpTransmission();
    void UpdateTransmission();
    void DriveWheels();
    void ShiftByEngineSpeed();
    void ShiftByPedals();
    bool ShouldShiftUp() const;
    bool ShouldShiftDown() const;
    void SetCurrentGear(int gear);
    float RatioOf(int gear) const { return m_AllGearsRatio.at(gear + 1); }
    int TopGear() const { return int(m_AllGearsRatio.size()) - 2; }
    bool IsInMissingReverse() const { return m_CurrentGear == kReverse && !Gearbox.HasRGear; }

    void UpdateBrakes();

    void SetUpSteering();
    void UpdateSteering();
    bool NeedsDriftHelp() const;
    void HelpAngularVelocity();
    float LimitDrift(float yawRate) const;
    void SpinOnBrakeStand();
    void TurnWheels(bool isHelping);
    void TurnSteerWheelModel();

    bool IsHitch(const Collider& collider) const;
    void LoseTrailer();

    Ref<ICarControl> m_CarControl;
    bool m_BlockControl = false;
    std::vector<Ref<Wheel>> m_DriveWheels;
    std::vector<Ref<Wheel>> m_SteeringWheels;

    ResumableRoutine m_Cranking;
    float m_MaxMotorTorque = 0;  // N m for each drive wheel
    float m_EngineRPM = 0;
    float m_TargetRPM = 0;
    float m_EngineLoad = 0;
    float m_CurrentAcceleration = 0;
    float m_CurrentBrake = 0;
    float m_CurrentTurbo = 0;
    float m_BoostAmount = 0;
    float m_TCSMultiplayer = 1;
    float m_CutOffTimer = 0;
    bool m_EngineIsOn = false;
    bool m_InCutOff = false;
    bool m_InBoost = false;
    bool m_ABSIsActive = false;

    std::vector<float> m_AllGearsRatio;
    int m_CurrentGear = kNeutral;
    float m_ChangeGearTimer = 0;

    float m_CurrentSteerAngle = 0;
    float m_PrevSteerAngle = 0;
    float m_WheelMaxSteerAngle = 0;
    float m_SteerWheelTilt = 0;  // degrees about x

    Ref<TrailerController> m_NearestTrailer;
    Ref<TrailerController> m_ConnectedTrailer;
    bool m_CanConnectTrailer = false;
};

}  // namespace vehicles

#pragma once

#include "vehicles/car/CarController.h"

namespace vehicles {

struct BikeConfig {
    Curve SpeedRollAngle;                       // degrees of lean at full steering, over m/s
    Curve RollAngualrLimit;                     // rad/s of roll over the degrees by which the lean is off
    float WheelOffsetInMaxRoll = 0.1f;          // m by which the wheels move aside at 90 degrees of lean
    float MaxHeightDiffWheelsForChangeCom = 1;  // m between the wheels' heights that cancel the rider's lean
    float MaxPitchAngularInAir = 2;             // rad/s²
    float MaxYawAngularInAir = 2;               // rad/s², while the front wheel is in the air
    float MaxReverseSpeedForCrash = 5;          // m/s backward on the ground
    float MaxSqrGForceForCrash = 100;           // (m/s)² of change in the velocity in one physics step
    float TargetReverseSpeed = 3;               // m/s at which the rider walks it back

    static void Describe(TypeBuilder<BikeConfig>& type);
};

/// A car on two wheels, the front one first. It keeps its balance by setting its own rate of roll, until a violent jolt
/// throws it; a reset picks it up again.
class BikeController final : public CarController {
public:
    BikeConfig Bike;
    Ref<SceneObject> Handlebar;         // turns about its own up axis
    Ref<SceneObject> FrontFork;         // placed as it is with the suspension fully compressed
    Ref<SceneObject> RearFork;          // the swing arm, placed likewise
    Ref<SceneObject> RearForkParent;    // its pivot; made when there is none
    Ref<SceneObject> FrontComPosition;  // the centre of mass with the rider leaning forward; a sibling of `COM`
    Ref<SceneObject> RearComPosition;   // and leaning back

    Signal<> OnCrashAction;

    static void Describe(TypeBuilder<BikeController>& type);

    Ref<Wheel> FrontWheel() const { return Wheels.at(0); }
    Ref<Wheel> RearWheel() const { return Wheels.at(1); }
    bool InCrash() const { return m_InCrash; }
    /// Degrees between the ground's normal and the bike's up axis, negative to the right; 0 in the air.
    float Lean() const;

    void ResetVehicle() override;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnAfterFrame() override;

    void CreateRearForkParent();
    bool IsThrown(Vector3 velocity, Vector3 prevVelocity) const;
    void Crash();
    void ShiftWeight(float pitch);
    void WalkBackward(Vector3 velocity);
    void Balance();
    void MoveFrontFork();
    void SwingRearFork();

    bool m_InCrash = false;
    Vector3 m_PrevVelocity;  // in the bike's frame
    Quaternion m_HandlebarStartRotation;
    Vector3 m_FrontForkStartPosition;
    Quaternion m_RearForkLockRotation;  // takes out the angle at which the arm was modelled
};

}  // namespace vehicles

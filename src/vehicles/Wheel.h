#pragma once

#include "platform/physics/WheelCollider.h"
#include "vehicles/damage/DamageableObject.h"
#include "vehicles/ground/GroundConfig.h"

namespace vehicles {

class VehicleController;

/// One wheel, on the object of its wheel collider. It works the collider for the drive train, measures how the tyre
/// is doing, and keeps the model in step. A destroyed wheel rolls away until it is restored.
class Wheel : public MoveableDO {
public:
    float SteerPercent = 0;  // share of the car's steering angle; negative steers the other way
    bool DriveWheel = false;
    float MaxBrakeTorque = 0;  // N m, of the pedal and of the hand brake
    bool HandBrakeWheel = false;

    Ref<SceneObject> WheelView;      // the model; its children are the rim and the tyre
    Ref<SceneObject> WheelHub;       // optional; moves with the model but does not spin
    float MaxVisualDamageAngle = 5;  // degrees by which a hit of the whole health bends the rim

    float AntiRollBar = 0;              // stiffness of the bar to `AntiRollWheel`
    Ref<Wheel> AntiRollWheel;           // optional; the other wheel of the axle
    float MaxSuspensionWheelAngle = 0;  // degrees of camber over the suspension's travel
    bool DependentSuspension = false;   // a rigid axle: the camber follows the height of `AntiRollWheel`

    static void Describe(TypeBuilder<Wheel>& type);

    /// N m. Only a drive wheel takes it, unless it is forced.
    void SetMotorTorque(float motorTorque, bool forceSetTroque = false);
    /// 0..1 of `MaxBrakeTorque`. The brake bites gradually and lets go at once.
    void SetBrakeTorque(float brakeTorque) { m_CurrentBrakeTorque = MaxBrakeTorque * brakeTorque; }
    /// Releases a wheel that the hand brake does not reach.
    void SetHandBrake(bool handBrake) { SetBrakeTorque(HandBrakeWheel && handBrake ? 1 : 0); }
    /// Degrees, of which the wheel takes its share.
    void SetSteerAngle(float steerAngle);

    Ref<VehicleController> Vehicle() const { return m_Vehicle; }
    Ref<WheelCollider> Collider() const { return m_Collider; }
    bool IsSteeringWheel() const { return !Approximately(SteerPercent, 0); }
    bool IsGrounded() const { return !IsDead() && m_Collider->IsGrounded(); }
    float RPM() const { return m_Collider->Rpm(); }
    float Radius() const { return m_Collider->Radius; }
    float CurrentBrakeTorque() const { return m_CurrentBrakeTorque; }

    /// Running averages of the absolute slip.
    float CurrentForwardSlip() const { return m_Slip.Forward; }
    float CurrentSidewaysSlip() const { return m_Slip.Sideways; }
    float CurrentMaxSlip() const { return Max(m_Slip.Forward, m_Slip.Sideways); }
    /// The same, scaled so that the tyre grips best at 1.
    float ForwardSlipNormalized() const { return m_Slip.ForwardNormalized; }
    float SidewaysSlipNormalized() const { return m_Slip.SidewaysNormalized; }
    float SlipNormalized() const { return m_Slip.Normalized; }
    /// Whether the tyre is past the point at which its grip stops falling.
    bool HasForwardSlip() const { return m_Slip.Forward > m_Collider->ForwardFriction.AsymptoteSlip; }
    bool HasSideSlip() const { return m_Slip.Sideways > m_Collider->SidewaysFriction.AsymptoteSlip; }
    /// 0..1; rises while the tyre slips.
    float WheelTemperature() const { return m_Temperature; }

    /// 0 fully extended, 1 fully compressed.
    float SuspensionPos() const { return m_SuspensionPos; }
    float PrevSuspensionPos() const { return m_PrevSuspensionPos; }
    float SuspensionPosDiff() const { return m_SuspensionPos - m_PrevSuspensionPos; }

    /// The last contact that a physics step found; it stays while the wheel is in the air.
    const WheelHit& GetHit() const { return m_Hit; }
    /// Of the ground under a wheel that `IsGrounded`. `GetHit` learns of a landing only one step later.
    Vector3 GroundNormal() const { return m_Collider->GroundHit().Normal; }
    /// Where the wheel last touched the ground.
    Vector3 HitPoint() const { return m_HitPoint; }
    /// The default ground while the wheel is in the air.
    const GroundConfig& CurrentGroundConfig() const { return *m_GroundConfig; }
    float GroundStiffness() const { return m_GroundConfig->WheelStiffness; }
    static const SharedGroundConfig& DefaultGroundConfig();

    /// The hub in the world, as of the latest physics step or visual update.
    Vector3 Position() const { return m_Position; }
    Quaternion Rotation() const { return m_Collider->HubRotation(); }
    /// The hub in the wheel's own frame, as of the latest physics step.
    Vector3 LocalPosition() const { return m_LocalPosition; }
    /// Where the wheel's object was in its parent when it was created.
    Vector3 LocalPositionOnAwake() const { return InitialPos(); }

    /// While on, the wheel leaves no skid mark.
    bool StopEmitFX() const { return m_StopEmitFX; }
    void SetStopEmitFX(bool value) { m_StopEmitFX = value; }

    void SetDamage(float damage) override;
    void RestoreObject() override;

protected:
    void OnCreate() override;
    void DoDeath() override;
    /// Poses the model; called after each frame while the vehicle is visible.
    virtual void UpdateView();
    /// Turns the wheel on by one frame, and gives its whole spin as a rotation about the axle.
    Quaternion AdvanceSpin();

private:
    struct Slip {
        float Forward = 0;
        float Sideways = 0;
        float ForwardNormalized = 0;
        float SidewaysNormalized = 0;
        float Normalized = 0;
    };
    struct ViewPart {
        Ref<SceneObject> Object;
        Quaternion InitialRotation;
    };

    void OnPhysicsStep() override;
    void OnAfterFrame() override;
    void OnResetAction();

    bool FindParts();
    void FollowGround();
    void LeaveGround();
    void ApplyStiffness();
    void ApplyBrake();
    void ApplyAntiRollForce();

    float SuspensionFraction() const;
    float CamberAngle() const;
    void SetGroundConfig(const SharedGroundConfig& config);
    void ClearSlip();
    void SetViewColliderEnabled(bool enabled);

    Ref<VehicleController> m_Vehicle;
    Ref<WheelCollider> m_Collider;
    SharedGroundConfig m_GroundConfig = std::make_shared<GroundConfig>();
    Slip m_Slip;
    WheelHit m_Hit;
    Vector3 m_HitPoint;
    Vector3 m_Position;
    Vector3 m_LocalPosition;
    float m_SuspensionPos = 0;
    float m_PrevSuspensionPos = 0;
    float m_Temperature = 0;
    float m_CurrentBrakeTorque = 0;
    float m_SpinAngle = 0;  // degrees
    bool m_StopEmitFX = false;

    Ref<SceneObject> m_ViewParent;
    std::vector<ViewPart> m_ViewParts;
};

}  // namespace vehicles

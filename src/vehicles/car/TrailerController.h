#pragma once

#include "platform/physics/Joint.h"
#include "vehicles/VehicleController.h"

namespace vehicles {

class CarController;
class CarLighting;

/// The hitch's freedoms. With the default axis, x is up and y is along the trailer.
struct ConfigurableJointConfig {
    Vector3 Axis = Vector3::Up;
    JointMotion XMotion = JointMotion::Locked;
    JointMotion YMotion = JointMotion::Limited;  // the limit closes as the trailer is drawn onto the hook
    JointMotion ZMotion = JointMotion::Locked;
    JointMotion AngularXMotion = JointMotion::Limited;
    JointMotion AngularYMotion = JointMotion::Limited;
    JointMotion AngularZMotion = JointMotion::Limited;
    float HighAngularXLimit = 100;  // degrees
    float LowAngularXLimit = -100;
    float AngularYLimit = 20;
    float AngularZLimit = 13;
    float BrakeForce = 5000000;   // N at which the hitch breaks
    float BreakTorque = 5000000;  // N m

    static void Describe(TypeBuilder<ConfigurableJointConfig>& type);
};

/// A vehicle without an engine. Parked, it stands on its brakes and its leg; hitched, it brakes and signals with the
/// car.
class TrailerController final : public VehicleController {
public:
    Ref<SceneObject> TrailerConnectorPosition;  // the hitch, a direct child
    Ref<SceneObject> TrailerSupportObject;      // the leg
    Vector3 ConnectedSupportPosition;           // the leg's local position
    Vector3 DisconnectedSupportPosition;
    float ConnectSpeed = 2;  // 1/s at which the gap to the hook closes
    ConfigurableJointConfig JointConfig;
    Ref<vehicles::CarLighting> CarLighting;  // optional; by default the one on the trailer's object

    static void Describe(TypeBuilder<TrailerController>& type);

    Ref<CarController> ConnectedToCar() const { return m_Car; }
    /// None unhitches the trailer; the joint goes in the next physics step.
    void ConnectVehicle(Ref<CarController> car);

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    void CreateJoint();
    void RemoveJoint();
    void BreakAway();
    bool HasJoint() const { return m_Joint && !m_Joint->IsDoomed(); }
    Vector3 HitchGap() const;
    Vector3 SupportTargetPos() const { return m_Car ? ConnectedSupportPosition : DisconnectedSupportPosition; }

    void MoveSupport();
    void HoldUntilHitchesMeet();
    void CloseJoint();
    void WorkWheels(float motorTorque, float brake);

    Ref<CarController> m_Car;
    Ref<ConfigurableJoint> m_Joint;
    bool m_AfterJointCreate = false;  // the hitches have not met yet
};

}  // namespace vehicles

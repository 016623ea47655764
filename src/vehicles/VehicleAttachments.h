#pragma once

#include "platform/scene/SceneComponent.h"
#include "vehicles/Module.h"

namespace vehicles {

class VehicleController;

/// Fixes the centre of mass of the rigid body on its object.
class SetCOMRB final : public SceneComponent {
public:
    Vector3 ComPos;  // in the object's frame

    static void Describe(TypeBuilder<SetCOMRB>& type);

private:
    void OnStart() override;
};

/// Pushes the vehicle down (or along) at its own place, in proportion to the speed.
class AerodynamicForce final : public SceneComponent {
public:
    float MaxForvardForce = 0;  // N at MaxSpeed
    float MaxUpForce = -1000;   // N at MaxSpeed; negative presses down
    float MaxSpeed = 100;       // m/s

    static void Describe(TypeBuilder<AerodynamicForce>& type);

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    Ref<VehicleController> m_Vehicle;
};

/// Keeps its object pointing at another, as a suspension rod points at its hub.
class LookAtTransform final : public SceneComponent {
public:
    Ref<SceneObject> TargetTransform;
    Vector3 LocalPositionOffset;  // from the target, in the parent's frame
    Vector3 RotationOffset;       // Euler angles

    static void Describe(TypeBuilder<LookAtTransform>& type);

private:
    void OnAfterFrame() override;
};

}  // namespace vehicles

#pragma once

#include "platform/physics/Contact.h"
#include "platform/scene/SceneComponent.h"
#include "vehicles/Module.h"

namespace platform {
class HingeJoint;
}

namespace vehicles {

class DamageableObject;
class VehicleController;
class VehicleDamageController;

/// A hinge on which a loose panel may hang. Places are in the panel's frame, and angles are degrees.
struct PartJoint {
    Vector3 hingeAnchor;
    Vector3 hingeAxis;
    bool useLimits = false;
    float minLimit = 0;
    float maxLimit = 0;
    float bounciness = 0;

    bool useSpring = false;
    float springTargetPosition = 0;
    float springForce = 0;
    float springDamper = 0;

    bool UseDetachSpeed = false;             // the spring stands in for the wind, which in the end tears the panel off
    float springTargetPositionMaxSpeed = 0;  // the target, unless the vehicle moves against `carDirection`
    float springForceMaxSpeed = 0;           // the force at `maxDetachSpeed`
    float maxDetachSpeed = 0;                // m/s
    int carDirection = 0;                    // in which the wind catches the panel: 1 forward, -1 backward, 0 either
    float DetachTime = 0;                    // s above `maxDetachSpeed` that the hinge lasts

    static void Describe(TypeBuilder<PartJoint>& type);
};

/// A body panel that hits first knock loose, so that it swings on a hinge, and that then breaks off and falls away.
class DetachableObject final : public SceneComponent, public ContactListener {
public:
    float Mass = 0.1f;  // kg, which it takes from the vehicle as it comes loose
    float Drag = 0;
    float AngularDrag = 0.05f;
    float LooseForce = 1;           // the damage that knocks it loose; 0 is loose from the start, below 0 never
    float BreakForce = 25;          // N at which the hinge breaks
    std::vector<PartJoint> Joints;  // one is picked by chance; without any it falls off at once
    std::vector<Vector3> DamageCheckPoints{Vector3::Zero};  // where it feels hits, in its own frame
    bool UseLoseHealth = true;                              // hits add up; otherwise one has to be enough
    bool DisableCollidersBeetwenLoseAndDetach = false;

    /// As it comes loose.
    Signal<> OnLoseAction;
    /// As it breaks off.
    Signal<> OnDetachAction;

    static void Describe(TypeBuilder<DetachableObject>& type);

    /// Stays true once it has broken off.
    bool IsLoose() const { return m_IsLoose; }
    bool IsDetached() const { return m_IsDetached; }
    /// While it hangs.
    Ref<HingeJoint> Hinge() const { return m_Hinge; }
    Vector3 InitialPos() const { return m_InitialPos; }

    void SetDamageForce(float force);
    void SetAsLoose();
    /// Puts it back. The vehicle's mass and the parts mounted on the panel are the damage controller's to restore.
    void RestoreObject();

    /// A hanging panel still dents the vehicle and makes it sound.
    void OnContactBegin(const Contact& contact) override;
    void OnJointBreak(Joint& joint) override;

private:
    struct ColliderState {
        Ref<platform::Collider> Collider;
        bool WasEnabled;
    };

    void OnStart() override;
    void OnFrame() override;

    void LearnPlace();
    void ResetLooseHealth();
    void HangOnHinge();
    bool HingeHasDrifted() const;
    /// Tells whether the wind has torn the panel off.
    bool FollowWind();
    void BreakOff();
    void KillMountedParts();
    void SetCollidersEnabled(bool enabled);

    Ref<Rigidbody> m_Body;
    Ref<Rigidbody> m_ParentBody;
    Ref<VehicleDamageController> m_DamageController;
    Ref<VehicleController> m_Vehicle;
    std::vector<Ref<DamageableObject>> m_DestroyableChilds;
    std::vector<ColliderState> m_CollidersWithState;
    Ref<SceneObject> m_InitialParent;
    Vector3 m_InitialPos;
    Quaternion m_InitialRot;
    bool m_KnowsPlace = false;

    float m_LooseHealth = 0;
    bool m_IsLoose = false;
    bool m_IsDetached = false;
    bool m_ChildsIsDestroyed = false;

    Ref<HingeJoint> m_Hinge;
    PartJoint m_ChosenJoint;
    Vector3 m_OnStartJointPos;  // the hinge in the parent's frame, when the panel came loose
    float m_DetachTimer = 0;    // s
};

}  // namespace vehicles

#pragma once

#include <deque>
#include <optional>

#include "platform/core/Curve.h"
#include "platform/physics/Contact.h"
#include "platform/scene/SceneComponent.h"
#include "vehicles/damage/DamageData.h"

namespace platform {
class MeshRenderer;
}

namespace vehicles {

class DetachableObject;
class MoveableDO;
class VehicleController;

/// Turns the collisions of the vehicle on its object into dents, bent and broken parts and loose panels, and repairs
/// them again. A contact becomes a few queued hits, of which each physics step works off a bounded number.
///
/// The queue is in VehicleDamageController.cpp, what a hit does in VehicleHit.cpp, the repair in VehicleRestore.cpp.
class VehicleDamageController final : public SceneComponent, public ContactListener {
public:
    float DamageFactor = 1;             // 0..5; scales reach, dents and damage
    float MaxCollisionMagnitude = 50;   // m/s; a harder hit counts as this hard
    float MaxImpulseMagnitude = 35;     // kN s of a lasting contact in one step
    float MaxDeformRadiusInMaxMag = 3;  // m that the hardest hit reaches
    float DeformMultiplier = 0.3f;      // how far vertices and movable parts give way
    Curve DamageDistanceCurve;          // a hit's weight over (distance / reach)²
    int MaxContactPoints = 3;           // hits queued for a collision, and worked off in a step
    int MaxDamageQueueCount = 200;      // a longer queue takes no more contacts
    bool UseNoise = true;               // crumples the dents
    int NoiseSize = 10;                 // creases a metre
    bool CalculateNormals = true;

    bool MoveCarWhileRestoring = true;  // lifts it by a metre and stands it upright
    bool SmoothMeshRestore = true;
    /// From the dented shape at 0 to the whole one at 1. It may overshoot either.
    Curve SmoothRestoreCurve{{0, 0, -0.8f, -0.8f, 0, 0.8f, true, true}, {1, 1, -1.4f, -1.4f, 0.7f, -0.1f, true, true}};
    float SmoothRestoreSpeed = 2;  // 1/s; the lift runs twice as fast. Anything but a positive one restores at once

    std::vector<Ref<MeshRenderer>> IgnoreDeformMeshes;
    std::vector<Ref<MeshCollider>> IgnoreDeformColliders;
    std::vector<Ref<SceneObject>> IgnoreFindInChildsMeshesAndColliders;  // nothing below these is dented
    bool EnableLogAndGizmo = false;                                      // logs the strength of each collision

    /// For each hit that had an effect.
    Signal<const DamageData&> OnDamageAction;
    /// As a restore begins.
    Signal<> OnRestoreAction;

    static void Describe(TypeBuilder<VehicleDamageController>& type);
    /// Takes the other's tuning, but not its lists of what to ignore.
    void CopySettings(const VehicleDamageController& otherController);

    bool IsInited() const { return m_IsInited; }
    Ref<Rigidbody> RB() const;
    Ref<vehicles::VehicleController> VehicleController() const;
    const std::vector<DamageMeshData>& DamageableMeshes() const { return m_DamageableMeshes; }
    const std::deque<DamageData>& DamageQueue() const { return m_DamageQueue; }
    /// The middle of the dentable meshes, in the vehicle's frame; none without any, and then no hit has an effect.
    std::optional<Vector3> LocalCenterPoint() const { return m_LocalCenterPoint; }
    /// The same in the world; the vehicle's origin where there is none.
    Vector3 CenterPoint() const;

    /// Queues the hits of a contact. Those of a beginning one are worked on at once.
    void OnCollision(const Contact& col, bool fromStayCollistion);
    /// Applies the oldest hits, and shows their outcome.
    void CheckDamageQueue();
    /// Applies one hit. Meshes and the health of parts change only in `FinalizeDamage`.
    void DoSetDamage(const DamageData& data);
    void FinalizeDamage();

    /// Repairs everything, smoothly or at once as the settings say; an inactive vehicle always at once. Hits that are
    /// still queued stay.
    void RestoreCar();
    void ForceRestoreCar();

    void OnContactBegin(const Contact& contact) override { OnCollision(contact, false); }
    void OnContactStay(const Contact& contact) override { OnCollision(contact, true); }

private:
    struct Impact;

    void OnStart() override;
    void OnPhysicsStep() override { CheckDamageQueue(); }

    void CollectMeshes();
    bool IsBelowIgnored(const SceneObject& object) const;
    std::optional<Vector3> FindLocalCenter() const;
    float MassFactorOf(Ref<Rigidbody> other) const;

    void Dent(DamageMeshData& mesh, const Impact& impact) const;
    void HurtParts(const Impact& impact, float share);
    void PushParts(const Impact& impact) const;
    void StrainPanels(const Impact& impact) const;

    ResumableRoutine SmoothRestoreCar();
    ResumableRoutine ChangeRigidbody();
    Quaternion UprightRotation() const;
    void RestoreMeshes();
    void BlendMeshes(const std::vector<std::vector<Vector3>>& dented, float blend);
    void RestoreDamageableObjects();

    std::vector<DamageMeshData> m_DamageableMeshes;
    std::vector<Ref<DetachableObject>> m_DetachableObjects;
    std::vector<DamageableObjectData> m_DamageableObjects;
    std::vector<Ref<MoveableDO>> m_MoveObjects;
    std::optional<Vector3> m_LocalCenterPoint;
    float m_InitialMass = 0;
    bool m_IsInited = false;

    std::deque<DamageData> m_DamageQueue;
    bool m_NeedFinalizeInThisFrame = false;
};

}  // namespace vehicles

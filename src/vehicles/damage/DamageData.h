#pragma once

#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "vehicles/Module.h"

namespace platform {
class Mesh;
class MeshCollider;
class SceneObject;
}  // namespace platform

namespace vehicles {

class DamageableObject;

/// One hit on a vehicle, in world space.
struct DamageData {
    Vector3 DamagePoint;
    Vector3 DamageForce;  // the relative velocity, or a thousandth of the impulse of a lasting contact
    Vector3 SurfaceNormal;
    float MassFactor = 1;        // 0..1; below 1 for a hit by something light
    float DamageMultiplier = 1;  // the share of its collision's damage to parts that it carries
};

/// A mesh that hits can dent. They move `Verts`, which reach the mesh and its collider in one upload.
struct DamageMeshData {
    /// `mesh` is a private copy. `collider` may be none.
    DamageMeshData(SceneObject& object, platform::Mesh& mesh, Ref<platform::MeshCollider> collider);

    void Upload(bool calculateNormals);

    Ref<SceneObject> Transform;
    std::shared_ptr<platform::Mesh> Mesh;
    Ref<platform::MeshCollider> MeshCollider;
    std::vector<Vector3> InitialVerts;
    std::vector<Vector3> Verts;
    bool Damaged = false;  // since the last upload
};

/// A part, and the worst that any one hit has done to it since the last upload.
struct DamageableObjectData {
    void TrySetMaxDamage(float damage) { Damage = Max(Damage, damage); }
    void ApplyDamage();

    Ref<vehicles::DamageableObject> DamageableObject;
    float Damage = 0;
};

}  // namespace vehicles

/*
 * Gathers dents and part damage in memory, to be handed on in one go to meshes, colliders and
 * damageable parts.
 */
#include "vehicles/damage/DamageData.h"

#include "platform/physics/Collider.h"
#include "platform/scene/Mesh.h"
#include "vehicles/damage/DamageableObject.h"

namespace vehicles {

DamageMeshData::DamageMeshData(SceneObject& object, platform::Mesh& mesh, Ref<platform::MeshCollider> collider)
    : Transform(object),
      Mesh(std::static_pointer_cast<platform::Mesh>(mesh.shared_from_this())),
      MeshCollider(collider),
      InitialVerts(mesh.Vertices()),
      Verts(mesh.Vertices()) {}

void DamageMeshData::Upload(bool calculateNormals) {
    Mesh->SetVertices(Verts);
    if (calculateNormals) Mesh->RecalculateNormals();
    if (MeshCollider) MeshCollider->SetMesh(Mesh);
    Damaged = false;
}

// Damage is zeroed before it is passed on, so a second call without a new hit does nothing, even
// if the part is gone.
void DamageableObjectData::ApplyDamage() {
    const float damage = std::exchange(Damage, 0);
    if (damage > 0 && DamageableObject) DamageableObject->SetDamage(damage);
}

}  // namespace vehicles

/*
 * Adds the physics components to the type registry, listing `Collider` and `Joint` ahead of the
 * types whose `Describe` names them as base; a new component type is added to these lists too.
 */
#include "platform/Module.h"

#include "platform/core/TypeRegistry.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Physics.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/physics/WheelCollider.h"

namespace platform {

void RegisterPhysicsTypes(TypeRegistry& types) {
    types.Add<Rigidbody, WheelCollider, LayerSeparation>();
    types.Add<Collider, BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, TerrainCollider,
              CharacterController>();
    types.Add<Joint, HingeJoint, ConfigurableJoint>();
}

}  // namespace platform

/*
 * Enters the clip, the animator and the rig in the registry with one call.
 */
#include "platform/Module.h"

#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/core/TypeRegistry.h"

namespace platform {

void RegisterAnimationTypes(TypeRegistry& types) {
    types.Add<AnimationClip, Animator, AnimationRig>();
}

}  // namespace platform

/*
 * Tells the type system which fields a clip and its tracks have; a track must name its target,
 * while its curves and the clip's own fields may be left out.
 */
#include "platform/animation/AnimationClip.h"

namespace platform {

void AnimationTrack::Describe(TypeBuilder<AnimationTrack>& type) {
    type.Field("Target", &AnimationTrack::Target)
        .Required()
        .Field("Pitch", &AnimationTrack::Pitch)
        .Field("Yaw", &AnimationTrack::Yaw)
        .Field("Roll", &AnimationTrack::Roll);
}

void AnimationClip::Describe(TypeBuilder<AnimationClip>& type) {
    type.Field("Length", &AnimationClip::Length)
        .Field("Tracks", &AnimationClip::Tracks)
        .Field("RootVelocity", &AnimationClip::RootVelocity);
}

}  // namespace platform

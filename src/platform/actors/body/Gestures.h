#pragma once

#include "platform/actors/body/Bone.h"
#include "platform/animation/AnimationClip.h"
#include "platform/core/Task.h"

namespace platform {

/// The bones that a gesture may move: {"Bones": ["Spine", "RightUpperArm"]}.
class AvatarMask final : public DataAsset {
public:
    std::vector<Bone> Bones;

    static void Describe(TypeBuilder<AvatarMask>& type) { type.Field("Bones", &AvatarMask::Bones); }
};

enum class BlendMode { Blend, Additive };

/// Times are seconds of the character's clock.
struct ConfigGesture {
    float DelayIn = 0;
    float Duration = 0;
    float Speed = 1;          // at which the clip runs; it does not change the duration
    bool RootMotion = false;  // the clip moves the character, which cannot walk meanwhile
    float TransitionIn = 0;
    float TransitionOut = 0;
};

/// The clips that a character plays once, on top of whatever its body is doing.
class Gestures {
public:
    /// The task completes when the gesture ends, be it interrupted. Without a mask the clip moves all its bones.
    Task<> CrossFade(Ref<AnimationClip> clip, Ref<AvatarMask> mask, BlendMode blendMode, const ConfigGesture& config,
                     bool stopPreviousGestures);
    void StopAll();
    bool IsPlaying() const { return !m_Playing.empty(); }

    void Advance(float step);
    void LayOver(BodyPose& pose) const;
    /// m/s in the character's frame, while a gesture with root motion plays.
    std::optional<Vector3> RootVelocity() const;

private:
    struct Gesture {
        float Weight() const;

        Ref<AnimationClip> Clip;
        Ref<AvatarMask> Mask;
        BlendMode Blend;
        ConfigGesture Config;
        float Elapsed;  // negative during the delay
        TaskSource<> End;
    };

    std::vector<Gesture> m_Playing;
};

}  // namespace platform

/*
 * Plays clips on top of a body pose for a limited time. CrossFade queues a record whose clock
 * Advance moves on, LayOver blends the queued clips into the pose in the order they were started,
 * and a record leaves the list when its duration is over or StopAll is called. Both ways out empty
 * the list before completing tasks, since whoever waits may call back in.
 */
#include "platform/actors/body/Gestures.h"

#include <algorithm>

namespace platform {
namespace {

std::optional<Bone> BoneNamed(std::string_view name) {
    for (const Enumerator& bone : Enumerators<Bone>()) {
        if (bone.Name == name) return static_cast<Bone>(bone.Value);
    }
    return {};
}

// No mask allows every bone, whereas a mask that lists none allows none.
bool Allows(Ref<AvatarMask> mask, Bone bone) {
    return !mask || std::ranges::count(mask->Bones, bone) > 0;
}

// A length of zero means full weight at once, and avoids the division.
float Ramp(float elapsed, float length) {
    return length > 0 ? Clamp01(elapsed / length) : 1;
}

}  // namespace

Task<> Gestures::CrossFade(Ref<AnimationClip> clip, Ref<AvatarMask> mask, BlendMode blendMode,
                           const ConfigGesture& config, bool stopPreviousGestures) {
    // This comes before the check for a clip, so a call without one can still stop what plays.
    if (stopPreviousGestures) StopAll();
    if (!clip) return {};
    // A DelayIn of 0.5 starts the clock at -0.5; a negative delay counts as none.
    m_Playing.push_back({clip, mask, blendMode, config, -Max(config.DelayIn, 0)});
    return m_Playing.back().End.GetTask();
}

void Gestures::StopAll() {
    for (const Gesture& gesture : std::exchange(m_Playing, {})) gesture.End.Complete();
}

void Gestures::Advance(float step) {
    // Whoever waits for a gesture may start the next one at once, so the list is settled first.
    std::vector<TaskSource<>> ended;
    for (Gesture& gesture : m_Playing) gesture.Elapsed += step;
    std::erase_if(m_Playing, [&](const Gesture& gesture) {
        if (gesture.Elapsed < gesture.Config.Duration) return false;
        ended.push_back(gesture.End);
        return true;
    });
    for (const TaskSource<>& end : ended) end.Complete();
}

void Gestures::LayOver(BodyPose& pose) const {
    for (const Gesture& gesture : m_Playing) {
        const float weight = gesture.Weight();
        for (const AnimationTrack& track : gesture.Clip->Tracks) {
            const std::optional<Bone> bone = BoneNamed(track.Target);
            if (!bone || !Allows(gesture.Mask, *bone)) continue;
            // With a Speed of 2 the clip is sampled at 1 s when 0.5 s have elapsed.
            const Vector3 angles = track.AnglesAt(gesture.Elapsed * gesture.Config.Speed);
            if (!angles.IsFinite()) continue;
            Vector3& shown = pose[*bone];
            shown = Lerp(shown, gesture.Blend == BlendMode::Additive ? shown + angles : angles, weight);
        }
    }
}

std::optional<Vector3> Gestures::RootVelocity() const {
    for (const Gesture& gesture : m_Playing) {
        if (gesture.Config.RootMotion && gesture.Elapsed >= 0) return gesture.Clip->RootVelocity * gesture.Config.Speed;
    }
    return {};
}

float Gestures::Gesture::Weight() const {
    if (Elapsed < 0) return 0;
    // The smaller ramp wins: with a duration of 2 and transitions of 0.5, the weight is 0.5 at
    // 0.25 s, 1 at 1 s and 0.5 again at 1.75 s.
    return Min(Ramp(Elapsed, Config.TransitionIn), Ramp(Config.Duration - Elapsed, Config.TransitionOut));
}

}  // namespace platform

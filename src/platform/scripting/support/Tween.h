#pragma once

#include "platform/core/InlineFunction.h"
#include "platform/scripting/Args.h"
#include "platform/scripting/support/Easing.h"
#include "platform/scripting/support/TimeMode.h"

namespace platform {

/// Room for what an update captures, such as an object, two positions and a flag; held inside the tween, so that
/// starting one allocates nothing.
using TweenUpdate = InlineFunction<void(float progress), 64>;

/// A change over time.
struct TweenInput {
    /// An object runs one tween for each key; see `Tween::GetHash`.
    std::int32_t Key = 0;
    float Duration = 0;  // s
    Easing Shape = Easing::Linear;
    TimeMode Clock = TimeMode::GameTime;
    /// Called once a frame with the eased progress, which may leave 0..1 on the way and ends at exactly 1.
    TweenUpdate Update;
};

class Tween {
public:
    /// Starts the tween in place of the object's earlier one with that key. The task finishes when it arrives, is
    /// replaced, or loses its object; `Update` is never called after that. A duration of 0 arrives inside this call.
    static Task<> To(Ref<SceneObject> object, TweenInput input);

    /// The key for one property of one kind of thing: `Tween::GetHash<SceneObject>("position")`.
    template <class Kind>
    static std::int32_t GetHash(std::string_view property) {
        return GetHash(typeid(Kind), property);
    }
    static std::int32_t GetHash(const std::type_info& kind, std::string_view property);
};

/// A designer's settings for a tween.
struct Transition {
    float m_Duration = 0;  // s
    Easing m_Easing = Easing::QuadInOut;
    TimeMode m_Time = TimeMode::GameTime;
    bool m_WaitToComplete = true;

    static void Describe(TypeBuilder<Transition>& type);

    /// Starts the tween and gives the task for an instruction to return: a finished one unless it is to wait.
    /// Cancelling the run ends the wait, not the tween.
    Task<> Play(const Args& args, Ref<SceneObject> object, std::int32_t key, TweenUpdate update) const {
        return Play(args, object, key, m_Duration, std::move(update));
    }
    Task<> Play(const Args& args, Ref<SceneObject> object, std::int32_t key, float duration, TweenUpdate update) const;
};

}  // namespace platform

#pragma once

#include "platform/scene/SceneComponent.h"

namespace platform {

/// The name of an animator's parameter, looked up once. A name converts to it.
class AnimatorParameterId {
public:
    constexpr AnimatorParameterId() = default;
    constexpr AnimatorParameterId(const char* name) {
        for (; *name; ++name) m_Hash = (m_Hash ^ static_cast<unsigned char>(*name)) * 0x100000001B3u;
    }

    constexpr bool operator==(const AnimatorParameterId&) const = default;

private:
    std::uint64_t m_Hash = 0xCBF29CE484222325u;  // FNV-1a
};

/// Holds the flags by which the game tells an object's animation what to show. One that was never set is false.
class Animator final : public SceneComponent {
public:
    void SetBool(AnimatorParameterId parameter, bool value);
    bool GetBool(AnimatorParameterId parameter) const;

private:
    std::vector<AnimatorParameterId> m_Raised;
};

/// Says how strongly the constraints on the objects below it override the animation.
class AnimationRig final : public SceneComponent {
public:
    float Weight = 1;  // 0..1

    static void Describe(TypeBuilder<AnimationRig>& type);
};

}  // namespace platform

#pragma once

#include <optional>

#include "platform/actors/body/Bone.h"
#include "platform/physics/Contact.h"
#include "platform/scene/SceneComponent.h"

namespace platform {

class Figure;
class Rigidbody;

enum class AnimatingMode {
    Off,       ///< The figure animates itself.
    Standing,  ///< The same, as the state that getting up ends in.
    Falling,   ///< The bones are loose bodies.
    Sleep,     ///< They are, and stay down whatever the getting-up says.
};

/// Getting up by itself, once a falling figure has lain still for a while.
struct AutoGetUp {
    bool Enabled = true;
    float Delay = 1.5f;  // s

    static void Describe(TypeBuilder<AutoGetUp>& type);
};

/// Lets the figure below a character's object fall. Its bones have bodies only while it is down, so a standing one
/// costs the physics nothing. Meanwhile the character's collider is a trigger that keeps near the hips.
class Ragdoll final : public SceneComponent, public ContactListener {
public:
    bool IsModeWritable = true;  // false keeps the mode from scripts and blasts
    std::optional<AutoGetUp> GetUp = AutoGetUp{};
    float KnockDownSpeed = 6;  // m/s at which a body as heavy as a vehicle fells it, instead of being stopped

    static void Describe(TypeBuilder<Ragdoll>& type);

    AnimatingMode Mode() const { return m_Mode; }
    /// Does nothing unless the mode is writable. A figure that has lost a bone stays down.
    void SetAnimatingMode(AnimatingMode mode);
    bool IsDown() const { return m_Mode == AnimatingMode::Falling || m_Mode == AnimatingMode::Sleep; }

    /// Fells the figure, and makes that bone, with all that hangs from it, a loose object of the scene.
    /// The hips, the hands and the feet do not come off.
    void TearOff(Bone bone);

private:
    void OnFrame() override;
    void OnDestroy() override;
    void OnContactBegin(const Contact& contact) override;

    void Enter(AnimatingMode mode);
    void Fall();
    void StandUp();
    void KeepNearHips();
    bool WantsToGetUp() const;

    AnimatingMode m_Mode = AnimatingMode::Off;
    Ref<Figure> m_Figure;
    PerBone<Ref<Rigidbody>> m_Bodies;
    std::vector<Ref<SceneObject>> m_TornOff;
    float m_StillFor = 0;  // s
};

/// Tears bones off the ragdoll at or above its object.
class BoneDismember final : public SceneComponent {
public:
    std::vector<Bone> Bones;

    static void Describe(TypeBuilder<BoneDismember>& type);

    /// Harmless twice.
    void Dismember();
};

}  // namespace platform

#pragma once

#include "game/Module.h"
#include "platform/actors/body/Ragdoll.h"
#include "platform/actors/stats/Traits.h"
#include "platform/physics/Physics.h"
#include "platform/scripting/Instruction.h"

namespace game {

/// What rockets and scripted explosions share. A blast works collider by collider, so a character with several is hit
/// several times.
struct Blast {
    AnimatingMode mode = AnimatingMode::Off;  // given to the ragdolls in it
    Ref<SceneObject> sphere;                  // its centre; without one there is no blast
    float radius = 0;                         // m
    float exForce = 0;                        // N at the centre

protected:
    template <class Holder>
    static TypeBuilder<Holder>& ListFields(TypeBuilder<Holder>& type) {
        return type.Field("mode", &Holder::mode)
            .Field("sphere", &Holder::sphere)
            .Field("radius", &Holder::radius)
            .Field("exForce", &Holder::exForce);
    }

    std::vector<Ref<Collider>> CollidersInReach() const;
    void Push(const Collider& collider) const;
    /// `change` is the health lost at 1 m: less further off, and more nearer in.
    template <class Number>
    void Wound(Traits& traits, Number change) const;
    void SetMode(const Collider& collider) const;
    static void Dismember(const Collider& collider);
};

/// Explodes in every frame in which something lies just ahead of the rocket. Ending the rocket is up to its projectile.
class RocketLauncherHit final : public SceneComponent, public Blast {
public:
    float BulletDistance = 0.1f;  // m that it looks ahead
    Ref<SceneObject> RocketObject;
    float m_Change = 0;  // health taken from a character 1 m from the centre

    RayHit hits;

    static void Describe(TypeBuilder<RocketLauncherHit>& type);

    void explode();

private:
    void OnFrame() override;
};

/// A blast for scripts. Unlike a rocket's, it sets the ragdoll's mode before it pushes.
class ExplosiveRagdollMode final : public Instruction, public Blast {
public:
    NumberGetterField m_Change;

    static void Describe(TypeBuilder<ExplosiveRagdollMode>& type);

    Task<> Run(Args args) override;
};

/// Tears the limbs off a character that a blast finds with a health of exactly 0.
class ExplodeDismember final : public SceneComponent {
public:
    Ref<Traits> trait;
    std::vector<Ref<BoneDismember>> dismemberExecutor;

    static void Describe(TypeBuilder<ExplodeDismember>& type);

    void DismemberAllBone();
};

}  // namespace game

#pragma once

#include <deque>

#include "platform/core/LayerMask.h"
#include "platform/core/Random.h"
#include "platform/scene/SceneComponent.h"
#include "vehicles/Module.h"

namespace platform {
class ParticleSystem;
class TrailRenderer;
struct Contact;
}  // namespace platform

namespace vehicles {

class VehicleController;
class Wheel;

/// The particles for one kind of impact.
struct CollissionParticles {
    Ref<ParticleSystem> Particles;
    LayerMask CollisionLayer;         // of what was hit
    float MinMagnitudeCollision = 0;  // m/s along the normal
    float MaxMagnitudeCollision = 0;  // the first speed that is too high

    static void Describe(TypeBuilder<CollissionParticles>& type);
};

/// What the vehicle above it throws up and leaves behind: dust and smoke from the wheels, skid marks, and sparks.
class VehicleVFX : public SceneComponent {
public:
    /// Metres above the wheel's lowest point at which a mark is drawn.
    static constexpr float OffsetHitHeightForTrail = 0.05f;

    struct WheelTrail {
        Ref<vehicles::Wheel> Wheel;
        Ref<TrailRenderer> Trail;  // none while the wheel grips
    };

    float MinTimeBetweenCollisions = 0.1f;  // s
    Ref<ParticleSystem> DefaultCollisionParticles;
    std::vector<CollissionParticles> CollisionParticlesList;  // the first that fits is played
    Ref<TrailRenderer> TrailRef;                              // the original of the skid marks; optional

    static void Describe(TypeBuilder<VehicleVFX>& type);

    Ref<VehicleController> Vehicle() const { return m_Vehicle; }
    /// In the order of the vehicle's wheels.
    const std::vector<WheelTrail>& ActiveTrails() const { return m_ActiveTrails; }

    /// Ends every mark that is being drawn.
    void ResetAllTrails();
    /// Leaves the mark where it is, and takes the trail back once it has faded.
    void SetTrailAsFree(Ref<TrailRenderer> trail);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void EmitFromWheel(const Wheel& wheel, bool isSlipping, float chance) const;
    void UpdateTrail(WheelTrail& entry, bool isSlipping);
    Ref<TrailRenderer> TakeTrail();
    ResumableRoutine RecycleWhenFaded(Ref<TrailRenderer> trail);

    void OnImpact(VehicleController& vehicle, const Contact& contact);
    void OnRubbing(VehicleController& vehicle, const Contact& contact);
    Ref<ParticleSystem> ParticlesFor(const Contact& contact) const;

    Ref<VehicleController> m_Vehicle;
    std::vector<WheelTrail> m_ActiveTrails;
    std::deque<Ref<TrailRenderer>> m_FreeTrails;
    Ref<SceneObject> m_ParentForEffects;  // stands still, and outlives the vehicle as its marks do
    float m_LastCollisionTime = 0;
    RandomStream m_Chance;
};

}  // namespace vehicles

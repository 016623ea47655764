/*
 * Turns the state of a vehicle's wheels and its collisions into particles and skid marks. Each
 * frame walks the wheel entries, emits dust or smoke, and starts, moves or ends the wheel's trail.
 * Trails circulate: from the free list to a wheel, then through a routine that waits for the mark
 * to fade, and back. Impacts and rubbing share one path, which limits their rate and picks a
 * particle system by speed and layer.
 */
#include "vehicles/effects/VehicleVFX.h"

#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/ObjectTemplate.h"
#include "vehicles/VehicleController.h"
#include "vehicles/Wheel.h"

namespace vehicles {
namespace {

constexpr float kFullDustSpeed = 30;       // m/s
constexpr float kMinParticleSize = 1;      // m
constexpr float kMinRubbingSpeed = 1;      // m/s of the vehicle
constexpr float kMinBodyRubbingSpeed = 5;  // m/s between the vehicle and another body
// A turn is 2 pi radians and a minute 60 seconds, so 300 rpm comes to about 31.4 radians a second.
constexpr float kRadiansPerRpmSecond = kPi / 30;

/// The one root under which all vehicles keep their effects.
Ref<SceneObject> EffectsHolder() {
    struct Holder {
        Ref<SceneObject> Object;
    };
    Ref<SceneObject>& holder = Service<Holder>().Object;
    // The reference can outlast its object, so a root that is gone or going is replaced before
    // anything new is hung on it.
    if (!holder || holder->IsDoomed()) holder = SceneObject::Create("Effects Holder");
    return holder;
}

}  // namespace

void CollissionParticles::Describe(TypeBuilder<CollissionParticles>& type) {
    type.Field("Particles", &CollissionParticles::Particles)
        .Field("CollisionLayer", &CollissionParticles::CollisionLayer)
        .Field("MinMagnitudeCollision", &CollissionParticles::MinMagnitudeCollision)
        .Field("MaxMagnitudeCollision", &CollissionParticles::MaxMagnitudeCollision);
}

void VehicleVFX::Describe(TypeBuilder<VehicleVFX>& type) {
    type.Field("MinTimeBetweenCollisions", &VehicleVFX::MinTimeBetweenCollisions)
        .Field("DefaultCollisionParticles", &VehicleVFX::DefaultCollisionParticles)
        .Field("CollisionParticlesList", &VehicleVFX::CollisionParticlesList)
        .Field("TrailRef", &VehicleVFX::TrailRef);
}

void VehicleVFX::OnCreate() {
    // Only copies are meant to draw. TakeTrail switches each one on, as a copy starts out hidden
    // like its original.
    if (TrailRef) TrailRef->Owner().SetActive(false);
    m_Vehicle = GetComponentInParent<VehicleController>();
    if (!m_Vehicle) {
        Log::ErrorAt(this, "[{0}] VehicleVFX without VehicleController in parent", Owner().Name());
        return SetEnabled(false);
    }
    m_Vehicle->BeforeResetVehicleAction.Subscribe(this, &VehicleVFX::ResetAllTrails);
    m_Vehicle->CollisionAction.Subscribe(this, &VehicleVFX::OnImpact);
    m_Vehicle->CollisionStayAction.Subscribe(this, &VehicleVFX::OnRubbing);

    m_ParentForEffects = SceneObject::Create(Format("Effects for {0}", m_Vehicle->Owner().Name()), EffectsHolder());
    // An empty wheel slot gets an entry too, which keeps the indices in step with the vehicle's
    // wheels; OnFrame skips it.
    for (const Ref<Wheel>& wheel : m_Vehicle->Wheels) m_ActiveTrails.push_back({wheel, nullptr});
}

void VehicleVFX::OnFrame() {
    // One draw serves all wheels of the frame, so their puffs vary together.
    const float chance = m_Chance.Value();
    for (WheelTrail& entry : m_ActiveTrails) {
        if (!entry.Wheel || !entry.Wheel->IsInited()) continue;
        const Wheel& wheel = *entry.Wheel;
        const bool isSlipping = wheel.HasForwardSlip() || wheel.HasSideSlip();
        if (!wheel.IsDead() && m_Vehicle->VehicleIsVisible()) EmitFromWheel(wheel, isSlipping, chance);
        // Not tied to visibility, unlike the particles, so a mark has no gap where the vehicle was
        // out of sight.
        if (TrailRef) UpdateTrail(entry, isSlipping);
    }
}

void VehicleVFX::EmitFromWheel(const Wheel& wheel, bool isSlipping, float chance) const {
    const GroundConfig& ground = wheel.CurrentGroundConfig();
    const Ref<ParticleSystem> system = isSlipping ? ground.SlipParticles : ground.IdleParticles;
    // While time is held nothing fades, so each frame's puff would pile up on the last.
    if (!system || Time::Delta() == 0) return;

    const float treadSpeed = wheel.Radius() * wheel.RPM() * kRadiansPerRpmSecond;
    const float heat = ground.TemperatureDependent ? wheel.WheelTemperature() : 1;
    // The greater speed counts, so a wheel that spins on the spot still raises dust: at a
    // standstill, a tread speed of 15 m/s gives 0.5.
    const float pace = ground.SpeedDependent ? Clamp01(Max(m_Vehicle->CurrentSpeed(), treadSpeed) / kFullDustSpeed) : 1;
    const float strength = chance * heat * pace;

    const WheelHit& hit = wheel.GetHit();
    const Vector3 thrown = hit.SidewaysDirection * hit.SidewaysSlip - hit.ForwardDirection * hit.ForwardSlip;
    // The puff starts below the hub, at the height of the contact point. Low strength shortens its
    // life down to nothing, but its size stops at kMinParticleSize.
    system->Emit(Particle{.Position = wheel.Owner().Position().WithY(hit.Point.y),
                          .Velocity = m_Vehicle->RB()->Velocity() + thrown,
                          .StartSize = Max(kMinParticleSize, strength * system->StartSize),
                          .Lifetime = strength * system->StartLifetime,
                          .StartColor = system->StartColor});
}

void VehicleVFX::UpdateTrail(WheelTrail& entry, bool isSlipping) {
    const Wheel& wheel = *entry.Wheel;
    if (!isSlipping || wheel.StopEmitFX() || !wheel.IsGrounded()) {
        // The entry is emptied as the trail is handed over, so the next slip takes another trail
        // and no line joins the two marks. A wheel without a trail passes null, which
        // SetTrailAsFree ignores.
        return SetTrailAsFree(std::exchange(entry.Trail, nullptr));
    }
    if (!entry.Trail) {
        entry.Trail = TakeTrail();
        entry.Trail->Owner().SetParent(wheel.Owner());
    }
    // For a radius of 0.35 m this is -0.3 m along the wheel's up axis, just above its lowest
    // point.
    const Vector3 hubToMark = wheel.Owner().Up() * (OffsetHitHeightForTrail - wheel.Radius());
    entry.Trail->Owner().SetPosition(wheel.WheelView->Position() + hubToMark);
}

Ref<TrailRenderer> VehicleVFX::TakeTrail() {
    Ref<TrailRenderer> trail;
    // The pop also runs after a hit, so the trail taken leaves the list; entries whose trail no
    // longer exists are dropped on the way.
    for (; !trail && !m_FreeTrails.empty(); m_FreeTrails.pop_front()) trail = m_FreeTrails.front();
    if (!trail) trail = Instantiate(TrailRef, {.Parent = m_ParentForEffects});
    trail->Owner().SetActive(true);
    trail->Clear();
    return trail;
}

void VehicleVFX::ResetAllTrails() {
    for (WheelTrail& entry : m_ActiveTrails) SetTrailAsFree(std::exchange(entry.Trail, nullptr));
}

void VehicleVFX::SetTrailAsFree(Ref<TrailRenderer> trail) {
    if (!trail) return;
    trail->Owner().SetParent(m_ParentForEffects);
    StartRoutine(RecycleWhenFaded(trail));
}

// The trail joins the free list only after its full lifetime. If it were reused sooner, TakeTrail
// would wipe a mark that is still in view.
ResumableRoutine VehicleVFX::RecycleWhenFaded(Ref<TrailRenderer> trail) {
    co_await WaitSeconds(trail->Lifetime);
    // The trail may have been destroyed during the wait.
    if (!trail) co_return;
    trail->Clear();
    trail->Owner().SetActive(false);
    m_FreeTrails.push_back(trail);
}

void VehicleVFX::OnImpact(VehicleController& vehicle, const Contact& contact) {
    if (!vehicle.VehicleIsVisible() || Time::Now() - m_LastCollisionTime < MinTimeBetweenCollisions) return;
    // Noted before the checks below, so even a contact that shows nothing starts the interval. At
    // 0.1 s, a hit at 1.00 silences one at 1.05 but not one at 1.15.
    m_LastCollisionTime = Time::Now();
    if (contact.Points.empty()) return;
    const Ref<ParticleSystem> system = ParticlesFor(contact);
    if (!system) return;
    // A system lets out its burst at the end of the frame, so of all the points only the last would show.
    system->Owner().SetPosition(contact.Points.back().Point);
    system->Play();
}

void VehicleVFX::OnRubbing(VehicleController& vehicle, const Contact& contact) {
    if (vehicle.CurrentSpeed() < kMinRubbingSpeed) return;
    const Ref<Rigidbody> other = contact.OtherBody;
    // Speed relative to the other body decides: two vehicles locked together at 20 m/s make no
    // sparks. Against something without a body, the vehicle's own speed is enough.
    if (other && Distance(other->Velocity(), vehicle.RB()->Velocity()) <= kMinBodyRubbingSpeed) return;
    OnImpact(vehicle, contact);
}

Ref<ParticleSystem> VehicleVFX::ParticlesFor(const Contact& contact) const {
    // Needs at least one point, which OnImpact has checked. Only the part along the normal counts:
    // 10 m/s at 30 degrees to a wall is a 5 m/s impact.
    const float speed = Abs(Dot(contact.RelativeVelocity, contact.Points.front().Normal));
    for (const CollissionParticles& entry : CollisionParticlesList) {
        // The upper bound is excluded so that ranges can adjoin: with 0 to 5 and 5 to 10, a speed
        // of 5 fits just the second.
        const bool fitsSpeed = speed >= entry.MinMagnitudeCollision && speed < entry.MaxMagnitudeCollision;
        if (fitsSpeed && entry.CollisionLayer.Contains(contact.Other->Owner().Layer())) return entry.Particles;
    }
    return DefaultCollisionParticles;
}

}  // namespace vehicles

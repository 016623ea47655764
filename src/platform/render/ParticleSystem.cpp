/*
 * Runs one system's particles through a frame in OnAfterFrame: the old ones move and expire, new
 * ones are let out, and then crossings of the trigger volumes are collected. Restart sets the play
 * clock and puts the burst into m_Owed, and EmitWhilePlaying pays out that debt together with the
 * steady rate. Both ways of emitting end in the overload that takes a Particle, so its checks
 * cover them all.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>

#include "platform/physics/Collider.h"
#include "platform/render/RenderFrame.h"

namespace platform {
namespace {

/// Gives each system another sequence, and every run the same ones.
struct ParticleSeeds {
    std::uint64_t Next = 0;
};

}  // namespace

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
    type.Field("StartSize", &ParticleSystem::StartSize)
        .Field("StartLifetime", &ParticleSystem::StartLifetime)
        .Field("StartColor", &ParticleSystem::StartColor)
        .Field("StartSpeed", &ParticleSystem::StartSpeed)
        .Field("Spread", &ParticleSystem::Spread)
        .Field("Variation", &ParticleSystem::Variation)
        .Field("Growth", &ParticleSystem::Growth)
        .Field("Gravity", &ParticleSystem::Gravity)
        .Field("Drag", &ParticleSystem::Drag)
        .Field("Glows", &ParticleSystem::Glows)
        .Field("Burst", &ParticleSystem::Burst)
        .Field("Rate", &ParticleSystem::Rate)
        .Field("Duration", &ParticleSystem::Duration)
        .Field("PlayOnEnable", &ParticleSystem::PlayOnEnable)
        .Field("MaxParticles", &ParticleSystem::MaxParticles)
        .Field("TriggerColliders", &ParticleSystem::TriggerColliders)
        .Operation("Play", &ParticleSystem::Play)
        .Value("ParticleCount", [](const ParticleSystem& system) { return system.m_Particles.size(); });
}

void ParticleSystem::Play() {
    Owner().ForEachComponentInChildren<ParticleSystem>(Search::ActiveOnly,
                                                       [](ParticleSystem& system) { system.Restart(); });
}

// Particles already out live on. The debt is set and not added to, so two plays within one frame
// give one burst.
void ParticleSystem::Restart() {
    if (!IsActiveAndEnabled()) return;
    m_PlayTime = 0;
    m_Owed = static_cast<float>(Burst);
}

void ParticleSystem::Emit(int count) {
    constexpr int kMostAtOnce = 10000;
    for (count = Min(Min(count, MaxParticles), kMostAtOnce); count > 0; --count) {
        // Spread / 180 is how far to turn from forward toward a random direction: with a Spread of
        // 20, a direction 90 degrees off ends up 10 degrees off.
        const Vector3 direction = Slerp(Owner().Forward(), m_Chance.OnUnitSphere(), Spread / 180);
        Emit(Particle{Owner().Position(), direction * Varied(StartSpeed), Varied(StartSize), Varied(StartLifetime),
                      StartColor});
    }
}

void ParticleSystem::Emit(const Particle& particle) {
    // The negated comparison refuses a lifetime of NaN too, which no age would ever reach.
    if (!IsActiveAndEnabled() || MaxParticles <= 0 || !(particle.Lifetime > 0)) return;
    if (!particle.Position.IsFinite() || !particle.Velocity.IsFinite()) return;
    if (std::ssize(m_Particles) >= MaxParticles) m_Particles.erase(m_Particles.begin());
    m_Particles.push_back(particle);
}

int ParticleSystem::ExecutionOrder() const {
    return kEffectsExecutionOrder;
}

void ParticleSystem::OnEnable() {
    ListedComponent::OnEnable();
    m_Chance = RandomStream(Service<ParticleSeeds>().Next++);
    if (PlayOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
    ListedComponent::OnDisable();
    m_PlayTime.reset();
    m_Particles.clear();
    m_Entered.clear();
    m_Exited.clear();
}

void ParticleSystem::OnAfterFrame() {
    Move(Time::Delta());
    if (IsPlaying()) EmitWhilePlaying(Time::Delta());
    ReportTriggers();
}

void ParticleSystem::Move(float step) {
    if (m_Particles.empty()) return;
    const float kept = std::exp(-Drag * step);
    for (Particle& particle : m_Particles) {
        particle.Velocity = particle.Velocity * kept + Vector3::Down * (Gravity * step);
        particle.Position += particle.Velocity * step;
        particle.Age += step;
    }
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
}

void ParticleSystem::EmitWhilePlaying(float step) {
    // Only the part of the step inside the play counts: with 0.05 s left and a step of 0.1 s, a
    // Rate of 10 adds 0.5, not 1.
    m_Owed += Rate * Clamp(Duration - *m_PlayTime, 0, step);
    Emit(ToInt(m_Owed));
    // Keeps the fraction for later frames: at a Rate of 20 and steps of 0.02 s the debt goes 0.4,
    // 0.8, 1.2, then one particle leaves and 0.2 stays.
    m_Owed -= std::floor(m_Owed);
    *m_PlayTime += step;
    // Without a rate nothing follows the burst, so the play ends at once even if Duration is
    // infinite.
    if (*m_PlayTime >= Duration || Rate <= 0) m_PlayTime.reset();
}

void ParticleSystem::ReportTriggers() {
    m_Entered.clear();
    m_Exited.clear();
    if (TriggerColliders.empty()) return;

    for (Particle& particle : m_Particles) {
        // All volumes count as one, so passing between two that overlap reports nothing. The size
        // is the one at the start, whatever the Growth.
        const bool isInside = std::ranges::any_of(TriggerColliders, [&particle](const Ref<Collider>& volume) {
            return volume && volume->OverlapsSphere(particle.Position, particle.StartSize / 2);
        });
        if (std::exchange(particle.IsInTrigger, isInside) != isInside) {
            (isInside ? m_Entered : m_Exited).push_back(particle);
        }
    }
    if (m_Entered.empty() && m_Exited.empty()) return;
    Owner().ForEachComponent<ParticleTriggerListener>(
        [](ParticleTriggerListener& listener) { listener.OnParticleTrigger(); });
}

float ParticleSystem::Varied(float value) {
    return value * (1 - Variation * m_Chance.Value());
}

}  // namespace platform

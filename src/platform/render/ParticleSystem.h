#pragma once

#include "platform/core/Color.h"
#include "platform/core/Random.h"
#include "platform/render/ListedComponent.h"

namespace platform {

class Collider;

/// A soft round puff, in world space.
struct Particle {
    Vector3 Position;
    Vector3 Velocity;
    float StartSize = 1;  // m across
    float Lifetime = 1;   // s
    Color StartColor = Color::White;
    float Age = 0;
    bool IsInTrigger = false;
};

/// For the components beside a particle system.
class ParticleTriggerListener {
public:
    /// Called after an update in which particles entered or left the system's trigger colliders.
    virtual void OnParticleTrigger() = 0;

protected:
    ~ParticleTriggerListener() = default;
};

/// Smoke, dust and sparks. While it plays it lets out its burst and then its steady rate; the game may also emit
/// single particles at any time. Particles fade out as they age, and vanish when the system is disabled.
/// Its chance is its own, so looks never change the course of the game.
class ParticleSystem final : public ListedComponent<ParticleSystem> {
public:
    float StartSize = 0.5f;   // m across
    float StartLifetime = 1;  // s
    Color StartColor = Color::White;
    float StartSpeed = 1;        // m/s along the object's forward axis
    float Spread = 20;           // degrees off that axis at most; 180 is all round
    float Variation = 0.3f;      // the share by which chance lowers speed, size and lifetime
    float Growth = 1;            // the size at the end, over the size at the start
    float Gravity = 0;           // m/s² downward; smoke wants a negative one
    float Drag = 0;              // 1/s
    bool Glows = false;          // gives off light, as fire does, instead of being lit
    int Burst = 0;               // particles at the start of a play
    float Rate = 0;              // particles a second while it plays
    float Duration = kInfinity;  // s that a play lasts
    bool PlayOnEnable = true;
    int MaxParticles = 300;  // beyond it the oldest make room
    /// The trigger module: volumes that particles are reported to enter and leave. Slots may be empty.
    std::vector<Ref<Collider>> TriggerColliders;

    static void Describe(TypeBuilder<ParticleSystem>& type);

    /// Starts this system and those below it over. The burst comes at the end of the frame, where the object is then.
    void Play();
    bool IsPlaying() const { return m_PlayTime.has_value(); }
    /// Emitting does nothing while the system is not active and enabled.
    void Emit(int count = 1);
    void Emit(const Particle& particle);

    const std::vector<Particle>& Particles() const { return m_Particles; }
    /// The particles that entered, and that left, the trigger colliders in the latest update.
    const std::vector<Particle>& Entered() const { return m_Entered; }
    const std::vector<Particle>& Exited() const { return m_Exited; }

    int ExecutionOrder() const override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnAfterFrame() override;

    void Restart();
    void Move(float step);
    void EmitWhilePlaying(float step);
    void ReportTriggers();
    float Varied(float value);

    std::vector<Particle> m_Particles;  // the oldest first
    std::vector<Particle> m_Entered;
    std::vector<Particle> m_Exited;
    std::optional<float> m_PlayTime;
    float m_Owed = 0;  // particles that are due
    RandomStream m_Chance;
};

}  // namespace platform

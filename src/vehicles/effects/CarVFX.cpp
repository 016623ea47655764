/*
 * Drives a car's engine effects on top of the wheel and impact effects of its base class. Exhaust
 * and boost flames follow the car's state frame by frame, while backfires, cranking puffs and
 * damage smoke answer its events. OnCreate has to find the car first, as the rest uses m_Car
 * unchecked.
 */
#include "vehicles/effects/CarVFX.h"

#include "platform/render/ParticleSystem.h"
#include "vehicles/car/CarController.h"
#include "vehicles/damage/DamageableObject.h"

namespace vehicles {
namespace {

constexpr float kMinExhaustLoad = 0.1f;

void EmitOneFromEach(const std::vector<Ref<ParticleSystem>>& systems) {
    for (const Ref<ParticleSystem>& system : systems) {
        if (system) system->Emit();
    }
}

void Show(Ref<ParticleSystem> system, bool isShown) {
    if (system) system->Owner().SetActive(isShown);
}

}  // namespace

void CarVFX::Describe(TypeBuilder<CarVFX>& type) {
    type.Base<VehicleVFX>()
        .Field("ExhaustParticles", &CarVFX::ExhaustParticles)
        .Field("BackFireParticles", &CarVFX::BackFireParticles)
        .Field("BoostParticles", &CarVFX::BoostParticles)
        .Field("EngineHealth75Particles", &CarVFX::EngineHealth75Particles)
        .Field("EngineHealth50Particles", &CarVFX::EngineHealth50Particles)
        .Field("EngineHealth25Particles", &CarVFX::EngineHealth25Particles);
}

void CarVFX::OnCreate() {
    VehicleVFX::OnCreate();
    m_Car = Vehicle().As<CarController>();
    if (!m_Car) {
        Log::ErrorAt(this, "[{0}] CarVFX without CarController in parent", Owner().Name());
        return SetEnabled(false);
    }
    // Full health hides the three smoke systems, whatever state the content left them in, until
    // the first change of health.
    ShowEngineSmoke(1);
    if (const Ref<DamageableObject> engine = m_Car->EngineDamageableObject) {
        // The event's own number is ignored, because the thresholds need health as a share from 0
        // to 1.
        engine->OnChangeHealthAction.Subscribe(this,
                                               [this, engine](float) { ShowEngineSmoke(engine->HealthPercent()); });
    }
    m_Car->BackFireAction.Subscribe(this, [this] { EmitOneFromEach(BackFireParticles); });
    m_Car->OnStartEngineAction.Subscribe(this, [this](float delay) { StartRoutine(PuffWhileCranking(delay)); });
}

void CarVFX::OnFrame() {
    VehicleVFX::OnFrame();
    if (m_Car->EngineLoad() >= kMinExhaustLoad) EmitOneFromEach(ExhaustParticles);
    if (m_Car->InBoost() && m_Car->CurrentAcceleration() > 0) EmitOneFromEach(BoostParticles);
}

// At 0.7 the first system shows alone, at 0.4 the second alone, at 0.2 the second and third
// together.
void CarVFX::ShowEngineSmoke(float health) {
    Show(EngineHealth75Particles, health > 0.5f && health <= 0.75f);
    Show(EngineHealth50Particles, health <= 0.5f);
    Show(EngineHealth25Particles, health <= 0.25f);
}

// A delay of 1 s gives half a second of nothing, then a puff in each frame of the other half.
ResumableRoutine CarVFX::PuffWhileCranking(float startDelay) {
    co_await WaitSeconds(startDelay / 2);
    for (float left = startDelay / 2; left > 0; left -= Time::Delta()) {
        EmitOneFromEach(ExhaustParticles);
        co_await NextFrame();
    }
}

}  // namespace vehicles

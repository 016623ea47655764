#pragma once

#include "vehicles/effects/VehicleVFX.h"

namespace vehicles {

class CarController;

/// Adds what comes out of an engine: exhaust, boost flames, backfires, and the smoke of its damage.
class CarVFX final : public VehicleVFX {
public:
    std::vector<Ref<ParticleSystem>> ExhaustParticles;
    std::vector<Ref<ParticleSystem>> BackFireParticles;
    std::vector<Ref<ParticleSystem>> BoostParticles;
    // Each shows from that percentage of health down. The second replaces the first, and the third joins the second.
    Ref<ParticleSystem> EngineHealth75Particles;
    Ref<ParticleSystem> EngineHealth50Particles;
    Ref<ParticleSystem> EngineHealth25Particles;

    static void Describe(TypeBuilder<CarVFX>& type);

private:
    void OnCreate() override;
    void OnFrame() override;

    void ShowEngineSmoke(float health);
    ResumableRoutine PuffWhileCranking(float startDelay);

    Ref<CarController> m_Car;
};

}  // namespace vehicles

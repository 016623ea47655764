#pragma once

#include "vehicles/sound/VehicleSFX.h"

namespace vehicles {

class CarController;

/// Adds what a car sounds like: engine, turbo, boost, backfire and, for the player, the wind.
class CarSFX final : public VehicleSFX {
public:
    /// On an object of its own, which is copied for each engine clip. Without any, its own clip is the engine.
    Ref<AudioSource> EngineSourceRef;
    Ref<AudioClip> StartEngineClip;
    Ref<AudioClip> StopEngineClip;
    Ref<AudioClip> LowEngineClip;  // these three loops are crossfaded over the engine speed
    Ref<AudioClip> MediumEngineClip;
    Ref<AudioClip> HighEngineClip;
    float MinEnginePitch = 0.5f;
    float MaxEnginePitch = 1.5f;

    Ref<AudioSource> TurboSource;
    Ref<AudioClip> TurboBlowOffClip;
    float MaxBlowOffVolume = 0.5f;
    float MinTimeBetweenBlowOffSounds = 1;  // s
    float MaxTurboVolume = 0.5f;
    float MinTurboPith = 0.5f;
    float MaxTurboPith = 1.5f;

    Ref<AudioSource> BoostSource;
    std::vector<Ref<AudioClip>> BackFireClips;

    Ref<AudioSource> SpeedWindSource;
    float WindSoundStartSpeed = 20;  // m/s
    float WindSoundMaxSpeed = 100;   // m/s
    float WindSoundStartPitch = 0.4f;
    float WindSoundMaxPitch = 1.5f;

    static void Describe(TypeBuilder<CarSFX>& type);

    /// From low to high.
    const std::vector<Ref<AudioSource>>& EngineSources() const { return m_EngineSources; }

private:
    void OnStart() override;

    void StartEngine(float /*startDellay*/) { PlayOneShot(StartEngineClip); }
    void StopEngine() { PlayOneShot(StopEngineClip); }
    void OnBackFire();

    void FollowOrStop(Ref<AudioSource> source, bool carHasIt, void (CarSFX::*update)());
    void UpdateBoost();
    void UpdateTurbo();
    void UpdateWind();

    void CreateEngineSources();
    Ref<AudioSource> EngineSourceFor(Ref<AudioClip> clip) const;
    void UpdateEngine();
    void UpdateStoppedEngine();
    float CrossfadeVolume(std::size_t index, float revs) const;

    Ref<CarController> m_Car;
    std::vector<Ref<AudioSource>> m_EngineSources;
    std::vector<float> m_EngineSourcesRanges;  // the share of the rev range up to which each source is at full volume
    float m_LastBlowOffTime = 0;               // real time
};

}  // namespace vehicles

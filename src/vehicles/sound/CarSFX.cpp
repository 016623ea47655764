/*
 * Drives a car's engine, turbo, boost, wind and backfire sounds from the state of the car. OnStart
 * finds the car, builds one looping engine layer per clip and subscribes only the updates whose
 * sources are in use. From then on, UpdateAction runs those updates, while the car's own signals
 * trigger the single sounds. The engine layers and the upper ends of their rev ranges lie in two
 * parallel lists, ordered from low to high revs, which UpdateEngine crossfades.
 */
#include "vehicles/sound/CarSFX.h"

#include <algorithm>

#include "platform/core/Random.h"
#include "platform/scene/ObjectTemplate.h"
#include "vehicles/car/CarController.h"

namespace vehicles {
namespace {

// Shares of the rev range.
constexpr float kRangeWidth = 0.3f;
// Below the start of its range, a layer rises from silence over this share.
constexpr float kFadeIn = 0.2f;
// Above the end of its range, a layer falls to silence over this share.
constexpr float kFadeOut = 0.3f;

// Turbo pressure must be above this for a blow-off to sound.
constexpr float kBlowOffPressure = 0.2f;
// Acceleration below this counts as a released throttle.
constexpr float kBlowOffThrottle = 0.2f;

}  // namespace

void CarSFX::Describe(TypeBuilder<CarSFX>& type) {
    type.Base<VehicleSFX>()
        .Field("EngineSourceRef", &CarSFX::EngineSourceRef)
        .Field("StartEngineClip", &CarSFX::StartEngineClip)
        .Field("StopEngineClip", &CarSFX::StopEngineClip)
        .Field("LowEngineClip", &CarSFX::LowEngineClip)
        .Field("MediumEngineClip", &CarSFX::MediumEngineClip)
        .Field("HighEngineClip", &CarSFX::HighEngineClip)
        .Field("MinEnginePitch", &CarSFX::MinEnginePitch)
        .Field("MaxEnginePitch", &CarSFX::MaxEnginePitch)
        .Field("TurboSource", &CarSFX::TurboSource)
        .Field("TurboBlowOffClip", &CarSFX::TurboBlowOffClip)
        .Field("MaxBlowOffVolume", &CarSFX::MaxBlowOffVolume)
        .Field("MinTimeBetweenBlowOffSounds", &CarSFX::MinTimeBetweenBlowOffSounds)
        .Field("MaxTurboVolume", &CarSFX::MaxTurboVolume)
        .Field("MinTurboPith", &CarSFX::MinTurboPith)
        .Field("MaxTurboPith", &CarSFX::MaxTurboPith)
        .Field("BoostSource", &CarSFX::BoostSource)
        .Field("BackFireClips", &CarSFX::BackFireClips)
        .Field("SpeedWindSource", &CarSFX::SpeedWindSource)
        .Field("WindSoundStartSpeed", &CarSFX::WindSoundStartSpeed)
        .Field("WindSoundMaxSpeed", &CarSFX::WindSoundMaxSpeed)
        .Field("WindSoundStartPitch", &CarSFX::WindSoundStartPitch)
        .Field("WindSoundMaxPitch", &CarSFX::WindSoundMaxPitch);
}

void CarSFX::OnStart() {
    VehicleSFX::OnStart();
    m_Car = Vehicle().As<CarController>();
    if (!m_Car) {
        Log::Error("[{0}] CarSFX without CarController in parent", Owner().Name());
        // Leaving here skips the subscriptions below, which is why the updates can use m_Car
        // without a check.
        return SetEnabled(false);
    }

    FollowOrStop(BoostSource, m_Car->Engine.EnableBoost, &CarSFX::UpdateBoost);
    FollowOrStop(TurboSource, m_Car->Engine.EnableTurbo, &CarSFX::UpdateTurbo);
    m_Car->BackFireAction.Subscribe(this, &CarSFX::OnBackFire);
    m_Car->OnStartEngineAction.Subscribe(this, &CarSFX::StartEngine);
    m_Car->OnStopEngineAction.Subscribe(this, &CarSFX::StopEngine);
    if (IsActive(EngineSourceRef)) {
        // The layers must exist before the first UpdateEngine, which reads them without checking
        // for an empty list.
        CreateEngineSources();
        UpdateAction.Subscribe(this, &CarSFX::UpdateEngine);
    }
    if (IsActive(SpeedWindSource)) UpdateAction.Subscribe(this, &CarSFX::UpdateWind);
}

void CarSFX::OnBackFire() {
    // An empty list means silence; otherwise each backfire picks a clip at random.
    if (!BackFireClips.empty()) PlayOneShot(BackFireClips[Random::Range(0, int(BackFireClips.size()))]);
}

// The choice is made once, at the start. A source that the car has no use for is stopped, in case
// it is already playing.
void CarSFX::FollowOrStop(Ref<AudioSource> source, bool carHasIt, void (CarSFX::*update)()) {
    if (carHasIt && IsActive(source)) {
        UpdateAction.Subscribe(this, update);
    } else if (source) {
        source->Stop();
    }
}

void CarSFX::UpdateBoost() {
    // The flag and the source are checked again on each update, since either may change after the
    // start.
    if (m_Car->Engine.EnableBoost && IsActive(BoostSource)) SetPlaying(*BoostSource, m_Car->InBoost());
}

void CarSFX::UpdateTurbo() {
    if (!m_Car->Engine.EnableTurbo || !IsActive(TurboSource)) return;
    const float pressure = m_Car->CurrentTurbo();
    TurboSource->Volume = Lerp(0, MaxTurboVolume, pressure);
    TurboSource->Pitch = Lerp(MinTurboPith, MaxTurboPith, pressure);

    // A gear change counts as lifting off, even with the throttle held down.
    const bool isOffLoad = m_Car->CurrentAcceleration() < kBlowOffThrottle || m_Car->InChangeGear();
    // The gap is measured in real time, so slow motion does not stretch it. The volume follows the
    // pressure: at 0.5 and a maximum of 0.8, the clip plays at 0.4.
    if (pressure > kBlowOffPressure && isOffLoad && Time::Real() - m_LastBlowOffTime > MinTimeBetweenBlowOffSounds) {
        PlayOneShot(TurboBlowOffClip, MaxBlowOffVolume * pressure);
        m_LastBlowOffTime = Time::Real();
    }
}

void CarSFX::UpdateWind() {
    // Wind is heard only for the car that the player drives.
    if (!m_Car->IsPlayerVehicle()) return SpeedWindSource->Stop();
    const float strength = InverseLerp(WindSoundStartSpeed, WindSoundMaxSpeed, m_Car->CurrentSpeed());
    // At zero strength the source is not stopped but muted by its volume. With a start at 50 and a
    // maximum at 150, a speed of 100 gives a strength of 0.5.
    if (strength > 0) SetPlaying(*SpeedWindSource, true);
    SpeedWindSource->Volume = strength;
    SpeedWindSource->Pitch = Lerp(WindSoundStartPitch, WindSoundMaxPitch, strength);
}

void CarSFX::CreateEngineSources() {
    for (const Ref<AudioClip>& clip : {LowEngineClip, MediumEngineClip, HighEngineClip}) {
        if (!clip) continue;
        const Ref<AudioSource> source = EngineSourceFor(clip);
        source->Owner().SetName(Format("Engine source ({0})", m_EngineSources.size()));
        m_EngineSources.push_back(source);
        // The size already counts the new layer, so three clips get the upper ends 0.3, 0.6 and
        // 0.9. A missing clip leaves no gap.
        m_EngineSourcesRanges.push_back(kRangeWidth * float(m_EngineSources.size()));
    }

    if (m_EngineSources.empty()) {
        // Without clips, the reference source plays alone with its own clip. The ranges stay
        // empty, which is fine because UpdateEngine returns before it reads them for a single
        // layer.
        m_EngineSources = {EngineSourceRef};
    } else {
        // The last layer reaches the top of the revs, whatever the number of clips.
        m_EngineSourcesRanges.back() = 1;
        // The reference is the template for the copies, so it can go only after the loop, and only
        // if no clip has claimed it.
        if (std::ranges::count(m_EngineSources, EngineSourceRef) == 0) Destroy(EngineSourceRef);
    }
    if (m_Car->EngineIsOn()) return;
    // Starting from zero lets the lowest layer wind up when the engine is first cranked.
    for (const Ref<AudioSource>& source : m_EngineSources) source->Pitch = 0;
}

Ref<AudioSource> CarSFX::EngineSourceFor(Ref<AudioClip> clip) const {
    const Ref<SceneObject> parent = EngineSourceRef->Owner().Parent();
    if (clip == EngineSourceRef->Clip) {
        // Moved to the end, so that the order of the siblings follows the order of the clips.
        if (parent) EngineSourceRef->Owner().SetSiblingIndex(parent->ChildCount() - 1);
        return EngineSourceRef;
    }
    const Ref<AudioSource> copy = Instantiate(EngineSourceRef, {.Parent = parent});
    copy->Clip = clip;
    copy->Play();
    return copy;
}

void CarSFX::UpdateEngine() {
    if (!m_Car->EngineIsOn()) return UpdateStoppedEngine();
    // The share of the rev range, 0 at MinRPM and 1 at MaxRPM. All layers take the same pitch from
    // it and differ only in volume.
    const float revs = InverseLerp(m_Car->MinRPM(), m_Car->MaxRPM(), m_Car->EngineRPM());
    for (std::size_t i = 0; i < m_EngineSources.size(); ++i) {
        AudioSource& source = *m_EngineSources[i];
        source.Pitch = Lerp(MinEnginePitch, MaxEnginePitch, revs);
        // A single layer keeps its own volume and needs no crossfade.
        if (m_EngineSources.size() == 1) return;
        source.Volume = CrossfadeVolume(i, revs);
        SetPlaying(source, source.Volume > 0);
    }
}

/// The lowest source winds down after a stop, and up while the engine is cranked.
void CarSFX::UpdateStoppedEngine() {
    // At half of MinRPM, the target is half of MinEnginePitch.
    const float pitch = MinEnginePitch * InverseLerp(0, m_Car->MinRPM(), m_Car->EngineRPM());
    AudioSource& lowest = *m_EngineSources.front();
    // The pitch moves by at most 1 per second, so a sudden stop still sounds gradual.
    lowest.Pitch = MoveTowards(lowest.Pitch, pitch, Time::Delta());
    for (std::size_t i = 1; i < m_EngineSources.size(); ++i) {
        m_EngineSources[i]->Pitch = pitch;
        m_EngineSources[i]->Stop();
    }
}

// Full volume within the layer's range, with a ramp on either side. For the range 0.3 to 0.6, revs
// of 0.2 give 0.5 on the way in, and revs of 0.75 give 0.5 on the way out. Neighbours overlap: at
// 0.45 this layer is full while the one below, ending at 0.3, is still at 0.5.
float CarSFX::CrossfadeVolume(std::size_t index, float revs) const {
    const float begin = index > 0 ? m_EngineSourcesRanges[index - 1] : 0;
    const float end = m_EngineSourcesRanges[index];
    // The second call passes its bounds in descending order, so the result falls as the revs rise.
    return revs < begin ? InverseLerp(begin - kFadeIn, begin, revs) : InverseLerp(end + kFadeOut, end, revs);
}

}  // namespace vehicles

/*
 * Turns what a vehicle does into sound, along three paths. The start hook subscribes the frame
 * updates and the contact handlers, each depending on its source being active. Each frame, wheel
 * and scraping sources are faded towards what the wheels and the latest contacts call for.
 * Suspension knocks are polled in the physics step instead, and impacts and knocks go out as
 * one-shots through one shared source. Lasting sounds live in maps, by ground or by clip id, and
 * their sources are made on first need after the pattern source.
 */
#include "vehicles/sound/VehicleSFX.h"

#include <algorithm>

#include "platform/physics/Collider.h"
#include "vehicles/VehicleController.h"
#include "vehicles/Wheel.h"
#include "vehicles/sound/SoundHelper.h"

namespace vehicles {
namespace {

constexpr float kFullVolumeSpeed = 30;  // m/s, for rolling and scraping
constexpr float kSettlingTime = 0.5f;   // s in which the vehicles of a new scene drop onto their springs unheard
constexpr float kKnockBaseVolume = 0.4f;
constexpr float kSkidSlip = 0.9f;        // normalized
constexpr float kGroundFadeRate = 10;    // 1/s
constexpr float kInaudible = 1e-4f;      // a fade that only approaches 0 would never let its source stop
constexpr float kMinScrapeSpeed = 1;     // m/s of the vehicle
constexpr float kMinRubbingSpeed = 5;    // m/s between two bodies
constexpr float kMaxImpactDivider = 40;  // m/s
constexpr float kShardsInterval = 0.5f;  // s

const ColissionEvent* FindEvent(const std::vector<ColissionEvent>& events, const Contact& contact, float magnitude) {
    const auto found = std::ranges::find_if(events, [&](const ColissionEvent& event) {
        return event.CollisionMask.Contains(contact.Other->Owner().Layer()) &&
               magnitude >= event.MinMagnitudeCollision && magnitude < event.MaxMagnitudeCollision;
    });
    return found == events.end() ? nullptr : &*found;
}

// The length of the difference of the two velocities: bodies moving side by side at 20 m/s give 0,
// head-on they give 40.
float SpeedBetween(const VehicleController& vehicle, const Rigidbody& other) {
    return Distance(vehicle.RB()->Velocity(), other.Velocity());
}

/// A silent source beside `pattern` that is heard as far.
Ref<AudioSource> AddSourceLike(const AudioSource& pattern, Ref<AudioClip> clip) {
    // Pitch is not taken over, because the frame updates set it, as they do the volume that starts
    // at 0 here.
    return pattern.Owner().AddComponent<AudioSource>([&](AudioSource& source) {
        source.Clip = clip;
        source.Volume = 0;
        source.PlayOnStart = pattern.PlayOnStart;
        source.SpatialBlend = pattern.SpatialBlend;
        source.MinDistance = pattern.MinDistance;
        source.MaxDistance = pattern.MaxDistance;
    });
}

}  // namespace

void GroundSound::Describe(TypeBuilder<GroundSound>& type) {
    type.Field("GroundType", &GroundSound::GroundType)
        .Field("IdleGroundClip", &GroundSound::IdleGroundClip)
        .Field("SlipGroundClip", &GroundSound::SlipGroundClip);
}

void ColissionEvent::Describe(TypeBuilder<ColissionEvent>& type) {
    type.Field("AudioClip", &ColissionEvent::AudioClip)
        .Field("CollisionMask", &ColissionEvent::CollisionMask)
        .Field("MinMagnitudeCollision", &ColissionEvent::MinMagnitudeCollision)
        .Field("MaxMagnitudeCollision", &ColissionEvent::MaxMagnitudeCollision);
}

void VehicleSFX::Describe(TypeBuilder<VehicleSFX>& type) {
    type.Field("LowSuspensionClip", &VehicleSFX::LowSuspensionClip)
        .Field("MediumSuspensionClip", &VehicleSFX::MediumSuspensionClip)
        .Field("HighSuspensionClip", &VehicleSFX::HighSuspensionClip)
        .Field("LowSuspensionForce", &VehicleSFX::LowSuspensionForce)
        .Field("MediumSuspensionForce", &VehicleSFX::MediumSuspensionForce)
        .Field("HighSuspensionForce", &VehicleSFX::HighSuspensionForce)
        .Field("MinTimeBetweenSuspensionSounds", &VehicleSFX::MinTimeBetweenSuspensionSounds)
        .Field("WheelsEffectSourceRef", &VehicleSFX::WheelsEffectSourceRef)
        .Field("GroundSounds", &VehicleSFX::GroundSounds)
        .Field("MinTimeBetweenCollisions", &VehicleSFX::MinTimeBetweenCollisions)
        .Field("DefaultMagnitudeDivider", &VehicleSFX::DefaultMagnitudeDivider)
        .Field("DefaultCollisionClip", &VehicleSFX::DefaultCollisionClip)
        .Field("CollisionEvents", &VehicleSFX::CollisionEvents)
        .Field("FrictionEffectSourceRef", &VehicleSFX::FrictionEffectSourceRef)
        .Field("PlayFrictionTime", &VehicleSFX::PlayFrictionTime)
        .Field("DefaultFrictionClip", &VehicleSFX::DefaultFrictionClip)
        .Field("FrictionEvents", &VehicleSFX::FrictionEvents)
        .Field("EasyShardsClip", &VehicleSFX::EasyShardsClip)
        .Field("MediumShardsClip", &VehicleSFX::MediumShardsClip)
        .Field("HardShardsClip", &VehicleSFX::HardShardsClip)
        .Field("OtherEffectsSource", &VehicleSFX::OtherEffectsSource);
}

void VehicleSFX::AddStudioListiner() {
    // Vehicle() looks the vehicle up if need be, so this does not depend on the start hook having
    // run. A listener that was already there may be disabled, hence the explicit enabling.
    if (Vehicle()) SoundHelper::TryAddAudioListiner(m_Vehicle->Owner())->SetEnabled(true);
}

void VehicleSFX::RemoveStudioListiner() {
    if (Vehicle()) Destroy(m_Vehicle->GetComponent<AudioListener>());
}

void VehicleSFX::PlayGlassShards(GlassShardsType shardsType, Vector3 position) {
    // Each type has its own time: after an easy one at 10.0 s, another easy one at 10.4 s is
    // dropped while a hard one is heard. A dropped request does not prolong the wait, since the
    // time is stored after the check.
    float& lastTime = m_LastShardsTime[shardsType];
    if (Time::Real() - lastTime <= kShardsInterval) return;
    lastTime = Time::Real();
    switch (shardsType) {
        case GlassShardsType::Easy: return PlayClipAt(EasyShardsClip, position);
        case GlassShardsType::Medium: return PlayClipAt(MediumShardsClip, position);
        case GlassShardsType::Hard: return PlayClipAt(HardShardsClip, position);
        case GlassShardsType::None: return;
    }
}

void VehicleSFX::OnStart() {
    // The handlers and updates use m_Vehicle without a check, so nothing may be subscribed unless
    // it was found.
    if (!Vehicle()) {
        Log::Error("[{0}] VehicleSFX without VehicleController in parent", Owner().Name());
        return SetEnabled(false);
    }
    // Whether the sources are active is asked here once; activating a wheel or friction source
    // later does not start its updates.
    if (IsActive(OtherEffectsSource)) m_Vehicle->CollisionAction.Subscribe(this, &VehicleSFX::OnImpact);
    if (IsActive(WheelsEffectSourceRef)) StartWheelSounds();
    if (IsActive(FrictionEffectSourceRef)) StartFrictionSounds();
}

// The sources sit on the pattern's object, which need not be destroyed with this component, so
// they are stopped here.
void VehicleSFX::OnDestroy() {
    const auto stopAll = [](const auto& sounds) {
        for (const auto& [key, sound] : sounds) {
            if (sound.Source) sound.Source->Stop();
        }
    };
    stopAll(m_WheelSounds);
    stopAll(m_FrictionSounds);
}

// Caches the vehicle once found; until then each call searches again.
Ref<VehicleController> VehicleSFX::Vehicle() {
    if (!m_Vehicle) m_Vehicle = GetComponentInParent<VehicleController>();
    return m_Vehicle;
}

void VehicleSFX::PlayOneShot(Ref<AudioClip> clip, float volume) const {
    if (OtherEffectsSource) OtherEffectsSource->PlayOneShot(clip, volume);
}

// Acts on a change only, so that calling it every frame does not issue Play again on a source that
// is already playing.
void VehicleSFX::SetPlaying(AudioSource& source, bool shouldPlay) {
    if (shouldPlay != source.IsPlaying()) shouldPlay ? source.Play() : source.Stop();
}

// At 15 m/s this is 0.5, from 30 m/s on it is 1.
float VehicleSFX::SpeedShare() const {
    return Clamp01(m_Vehicle->CurrentSpeed() / kFullVolumeSpeed);
}

void VehicleSFX::OnPhysicsStep() {
    const float now = Time::SinceSceneLoad();
    if (now < kSettlingTime) return;
    const float strength = HardestKnock();
    const Ref<AudioClip> clip = KnockClip(strength);
    if (!clip) return;

    // A clip that has not been played yet has no entry, so its first knock is not held back.
    // Strengths that share a clip also share its interval.
    const float* lastTime = m_LastPlaySoundTime.Find(clip.InstanceId());
    if (lastTime && now - *lastTime <= MinTimeBetweenSuspensionSounds) return;
    m_LastPlaySoundTime[clip.InstanceId()] = now;
    // The base keeps weak knocks audible: a strength of 0.2 plays at 0.6, and from 0.6 on the
    // volume is full.
    PlayOneShot(clip, Clamp01(strength + kKnockBaseVolume));
}

// Picks the wheel with the largest SuspensionPosDiff and then scales it by that wheel's suspension
// distance: 0.25 over 0.2 m gives 0.5. With no usable wheel the result lies below any finite
// threshold, so no clip is chosen.
float VehicleSFX::HardestKnock() const {
    const Wheel* hardest = nullptr;
    for (const Ref<Wheel>& wheel : m_Vehicle->Wheels) {
        if (wheel->IsDead() || !wheel->Collider()) continue;
        if (!hardest || wheel->SuspensionPosDiff() > hardest->SuspensionPosDiff()) hardest = wheel.Get();
    }
    return hardest ? hardest->SuspensionPosDiff() * hardest->Collider()->SuspensionDistance * 10 : -kInfinity;
}

// Tests from strong to weak, because a strong knock passes the lower thresholds as well. A missing
// clip falls through to the next weaker one: with the default forces, 0.7 without a high clip
// plays the medium one.
Ref<AudioClip> VehicleSFX::KnockClip(float strength) const {
    if (strength >= HighSuspensionForce && HighSuspensionClip) return HighSuspensionClip;
    if (strength >= MediumSuspensionForce && MediumSuspensionClip) return MediumSuspensionClip;
    return strength >= LowSuspensionForce ? LowSuspensionClip : nullptr;
}

/// The pattern itself serves the ground whose rolling sound it has.
void VehicleSFX::StartWheelSounds() {
    AudioSource& pattern = *WheelsEffectSourceRef;
    pattern.Volume = 0;
    // The clip is checked for null below, since an unset clip would match a ground that has no
    // rolling clip.
    const auto served = std::ranges::find(GroundSounds, pattern.Clip, &GroundSound::IdleGroundClip);
    if (pattern.Clip && served != GroundSounds.end()) {
        m_WheelSounds[served->GroundType] = {*served, pattern};
    } else {
        pattern.Stop();
    }
    UpdateAction.Subscribe(this, &VehicleSFX::UpdateWheelSounds);
}

// Works in two passes: the wheels first add their count and greatest slip to their ground, then
// every known ground is updated. Grounds that no wheel touches any more must be included, or their
// sounds would not fade out.
void VehicleSFX::UpdateWheelSounds() {
    for (const Ref<Wheel>& wheel : m_Vehicle->Wheels) {
        if (wheel->IsDead()) continue;
        WheelSound& sound = WheelSoundOf(wheel->CurrentGroundConfig().GroundType);
        ++sound.WheelsCount;
        sound.Slip = Max(sound.Slip, wheel->SlipNormalized());
    }
    for (auto& [ground, sound] : m_WheelSounds) UpdateWheelSound(sound);
}

// Creates the entry and its source when a ground is first touched. The clips are copied into the
// entry, so later changes to GroundSounds do not reach it. With an empty list the entry has no
// clips and stays silent.
VehicleSFX::WheelSound& VehicleSFX::WheelSoundOf(GroundType ground) {
    WheelSound& sound = m_WheelSounds[ground];
    if (sound.Source) return sound;

    const auto listed = std::ranges::find(GroundSounds, ground, &GroundSound::GroundType);
    if (!GroundSounds.empty()) sound.Clips = listed == GroundSounds.end() ? GroundSounds.front() : *listed;
    sound.Source = AddSourceLike(*WheelsEffectSourceRef, nullptr);
    return sound;
}

void VehicleSFX::UpdateWheelSound(WheelSound& sound) const {
    // Reading also resets both values, so that the next frame gathers from zero.
    const float slip = std::exchange(sound.Slip, 0);
    const bool isTouched = std::exchange(sound.WheelsCount, 0) > 0;
    const bool skids = slip >= kSkidSlip;
    const Ref<AudioClip> clip = skids ? sound.Clips.SlipGroundClip : sound.Clips.IdleGroundClip;
    // A skid starts at slip 0.9 with loudness 0.4 and is full from 1.5; rolling follows the speed
    // instead.
    const float loudness = skids ? Clamp01(slip - 0.5f) : SpeedShare();
    const float target = clip && isTouched && SpeedShare() > 0 ? loudness : 0;

    AudioSource& source = *sound.Source;
    // Without a new clip the old one stays, so that it can fade out.
    if (clip) source.Clip = clip;
    // Closes a share of the gap in each frame: at 0.02 s it is a fifth, so from 0 towards 0.5 the
    // first step reaches 0.1.
    source.Volume = Lerp(source.Volume, target, kGroundFadeRate * Time::Delta());
    // The target is part of the test so that a sound that is just fading in is not cut back to 0.
    // The exact 0 is what stops the source below.
    if (Max(source.Volume, target) < kInaudible) source.Volume = 0;
    source.Pitch = Lerp(0.7f, 1.2f, source.Volume);
    SetPlaying(source, source.Volume != 0);
}

void VehicleSFX::StartFrictionSounds() {
    AudioSource& pattern = *FrictionEffectSourceRef;
    // Registered under its clip, the pattern is reused by OnRubbing for that clip instead of a
    // second source being added.
    if (pattern.Clip) m_FrictionSounds[pattern.Clip.InstanceId()] = {pattern, Time::Now()};
    pattern.Stop();
    UpdateAction.Subscribe(this, &VehicleSFX::UpdateFrictionSounds);
    m_Vehicle->CollisionStayAction.Subscribe(this, &VehicleSFX::OnRubbing);
}

void VehicleSFX::UpdateFrictionSounds() {
    for (auto& [clip, sound] : m_FrictionSounds) {
        AudioSource& source = *sound.Source;
        if (!source.IsPlaying()) continue;
        const float elapsed = Time::Now() - sound.LastFrictionTime;
        if (elapsed > PlayFrictionTime) {
            source.Pitch = source.Volume = 0;
            source.Stop();
        } else {
            source.Pitch = Lerp(0.4f, 1.2f, SpeedShare());
            // Fades over the time since the last contact: with 0.5 s to fade, 0.1 s after it at 15
            // m/s the volume is 0.5 × 0.8 = 0.4. A new contact resets the elapsed time and so
            // restores the volume.
            source.Volume = SpeedShare() * InverseLerp(PlayFrictionTime, 0, elapsed);
        }
    }
}

// Runs for lasting contacts and keeps the scraping alive by renewing its time; pitch and volume
// are left to UpdateFrictionSounds. The limit between two bodies keeps vehicles that move along
// together quiet. A matching event without a clip means silence, not the default clip.
void VehicleSFX::OnRubbing(VehicleController& vehicle, const Contact& contact) {
    if (vehicle.CurrentSpeed() < kMinScrapeSpeed) return;
    if (contact.OtherBody && SpeedBetween(vehicle, *contact.OtherBody) <= kMinRubbingSpeed) return;
    const ColissionEvent* event = FindEvent(FrictionEvents, contact, contact.RelativeVelocity.Length());
    const Ref<AudioClip> clip = event ? event->AudioClip : DefaultFrictionClip;
    if (!clip) return;

    FrictionSoundData& sound = m_FrictionSounds[clip.InstanceId()];
    if (!sound.Source) sound.Source = AddSourceLike(*FrictionEffectSourceRef, clip);
    SetPlaying(*sound.Source, true);
    sound.LastFrictionTime = Time::Now();
}

void VehicleSFX::OnImpact(VehicleController& vehicle, const Contact& contact) {
    // Impacts that are skipped do not renew the time, so a steady series of hits is still heard at
    // intervals.
    if (!vehicle.VehicleIsVisible() || Time::Now() - m_LastCollisionTime < MinTimeBetweenCollisions) return;
    m_LastCollisionTime = Time::Now();

    const float magnitude =
        contact.OtherBody ? SpeedBetween(vehicle, *contact.OtherBody) : contact.RelativeVelocity.Length();
    const ColissionEvent* event = FindEvent(CollisionEvents, contact, magnitude);
    const bool hasRangeEnd = event && event->MaxMagnitudeCollision != kInfinity;
    // Volume is the magnitude over this divider. An event for 5..25 m/s plays a 10 m/s hit at 0.4;
    // one without an upper end uses the default. The cap makes 40 m/s full volume even where the
    // range reaches to 100.
    const float divider = Min(hasRangeEnd ? event->MaxMagnitudeCollision : DefaultMagnitudeDivider, kMaxImpactDivider);
    // Comparing before dividing also covers a divider of 0, which gives full volume.
    PlayOneShot(event ? event->AudioClip : DefaultCollisionClip, magnitude < divider ? magnitude / divider : 1);
}

}  // namespace vehicles

#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/LayerMask.h"
#include "platform/core/OrderedMap.h"
#include "vehicles/ground/GroundConfig.h"

namespace platform {
struct Contact;
}

namespace vehicles {

class VehicleController;

enum class GlassShardsType { None, Easy, Medium, Hard };

/// What tyres sound like on one kind of ground.
struct GroundSound {
    vehicles::GroundType GroundType = GroundType::Default;
    Ref<AudioClip> IdleGroundClip;  // rolling
    Ref<AudioClip> SlipGroundClip;  // skidding

    static void Describe(TypeBuilder<GroundSound>& type);
};

/// A clip for contacts with some layers, within a range of speeds.
struct ColissionEvent {
    Ref<platform::AudioClip> AudioClip;
    LayerMask CollisionMask;
    float MinMagnitudeCollision = 0;  // m/s
    float MaxMagnitudeCollision = 0;  // m/s, left out of the range; may be infinite

    static void Describe(TypeBuilder<ColissionEvent>& type);
};

/// The sounds that every vehicle makes, on an object below it. Whatever lacks its clip or its source stays silent.
class VehicleSFX : public SceneComponent {
public:
    // A knock's strength is ten times the metres by which a spring was compressed in one step.
    Ref<AudioClip> LowSuspensionClip;
    Ref<AudioClip> MediumSuspensionClip;
    Ref<AudioClip> HighSuspensionClip;
    float LowSuspensionForce = 0.2f;
    float MediumSuspensionForce = 0.4f;
    float HighSuspensionForce = 0.6f;
    float MinTimeBetweenSuspensionSounds = 0.2f;  // s, for each clip

    Ref<AudioSource> WheelsEffectSourceRef;  // the pattern for the source of each ground
    std::vector<GroundSound> GroundSounds;   // the first stands in for grounds that are not listed

    float MinTimeBetweenCollisions = 0.1f;  // s
    float DefaultMagnitudeDivider = 20;     // m/s of an impact at full volume
    Ref<AudioClip> DefaultCollisionClip;
    std::vector<ColissionEvent> CollisionEvents;

    Ref<AudioSource> FrictionEffectSourceRef;  // the pattern for the source of each scraping clip
    float PlayFrictionTime = 0.5f;             // s over which scraping fades after the last contact
    Ref<AudioClip> DefaultFrictionClip;
    std::vector<ColissionEvent> FrictionEvents;

    Ref<AudioClip> EasyShardsClip;
    Ref<AudioClip> MediumShardsClip;
    Ref<AudioClip> HardShardsClip;

    Ref<AudioSource> OtherEffectsSource;  // plays all one-shots

    /// The work of every frame. The start hook adds what the sources that are active then call for.
    Signal<> UpdateAction;

    static void Describe(TypeBuilder<VehicleSFX>& type);

    /// Puts the player's ears into the vehicle, and takes them out again.
    void AddStudioListiner();
    void RemoveStudioListiner();
    /// Each type is heard at most twice a second.
    void PlayGlassShards(GlassShardsType shardsType, Vector3 position);

protected:
    void OnStart() override;

    Ref<VehicleController> Vehicle();
    void PlayOneShot(Ref<AudioClip> clip, float volume = 1) const;
    static bool IsActive(Ref<AudioSource> source) { return source && source->Owner().IsActiveInHierarchy(); }
    static void SetPlaying(AudioSource& source, bool shouldPlay);

private:
    /// The sound of one ground, with what the wheels on it do in this frame.
    struct WheelSound {
        GroundSound Clips;
        Ref<AudioSource> Source;
        float Slip = 0;
        int WheelsCount = 0;
    };
    struct FrictionSoundData {
        Ref<AudioSource> Source;
        float LastFrictionTime = 0;
    };

    void OnFrame() override { UpdateAction.Raise(); }
    void OnPhysicsStep() override;
    void OnDestroy() override;

    float SpeedShare() const;
    float HardestKnock() const;
    Ref<AudioClip> KnockClip(float strength) const;

    void StartWheelSounds();
    void UpdateWheelSounds();
    WheelSound& WheelSoundOf(GroundType ground);
    void UpdateWheelSound(WheelSound& sound) const;

    void StartFrictionSounds();
    void UpdateFrictionSounds();
    void OnRubbing(VehicleController& vehicle, const Contact& contact);
    void OnImpact(VehicleController& vehicle, const Contact& contact);

    Ref<VehicleController> m_Vehicle;
    OrderedMap<GroundType, WheelSound> m_WheelSounds;
    OrderedMap<std::int32_t, FrictionSoundData> m_FrictionSounds;  // by the clip's id
    OrderedMap<std::int32_t, float> m_LastPlaySoundTime;           // of the knocks, by the clip's id
    OrderedMap<GlassShardsType, float> m_LastShardsTime;           // real time
    float m_LastCollisionTime = 0;
};

}  // namespace vehicles

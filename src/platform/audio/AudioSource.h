#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/render/ListedComponent.h"

namespace platform {

/// Plays one clip, and one-shots on top of it, from where its object is. Disabling it silences both.
/// Sound runs on real time, and takes its course without a sound device too.
class AudioSource final : public SceneComponent {
public:
    Ref<AudioClip> Clip;  // a source that is playing goes over to a new one at the end of the frame
    float Volume = 1;     // 0..1
    float Pitch = 1;      // 1 is the recorded speed; 0 stands still
    bool Loop = true;
    bool PlayOnStart = true;  // whenever it is enabled
    float SpatialBlend = 1;   // 0 is heard alike everywhere, 1 comes from its place
    float MinDistance = 6;    // m within which it is at full volume; twice as far is half as loud
    float MaxDistance = 200;  // m from which it is silent

    static void Describe(TypeBuilder<AudioSource>& type);

    /// Starts the clip from its beginning. Nothing happens without one, or while the source is not enabled.
    void Play();
    /// These two concern the clip, not the one-shots.
    void Stop() { m_VoiceId = 0; }
    bool IsPlaying() const { return m_VoiceId != 0; }

    /// Plays a clip once, at the source's pitch and at `volume` times its volume. None plays nothing.
    void PlayOneShot(Ref<AudioClip> clip, float volume = 1);

private:
    friend class SoundMixer;

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    std::int64_t m_VoiceId = 0;
};

/// Plays a clip once at a place in the world, as a source with the default settings would. None plays nothing.
void PlayClipAt(Ref<AudioClip> clip, Vector3 position, float volume = 1);

/// The player's ears. Of several, the one enabled last hears; without any, the camera on screen does.
class AudioListener final : public ListedComponent<AudioListener> {};

}  // namespace platform

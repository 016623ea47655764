/*
 * Turns requests to play into voices of the SoundMixer service. A source remembers the id of its
 * main voice, and that id alone decides whether it counts as playing.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/SoundMixer.h"

namespace platform {

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    type.Field("Clip", &AudioSource::Clip)
        .Field("Volume", &AudioSource::Volume)
        .Field("Pitch", &AudioSource::Pitch)
        .Field("Loop", &AudioSource::Loop)
        .Field("PlayOnStart", &AudioSource::PlayOnStart)
        .Field("SpatialBlend", &AudioSource::SpatialBlend)
        .Field("MinDistance", &AudioSource::MinDistance)
        .Field("MaxDistance", &AudioSource::MaxDistance)
        .Operation("Play", &AudioSource::Play)
        .Operation("Stop", &AudioSource::Stop)
        .Value("IsPlaying", &AudioSource::IsPlaying);
}

void AudioSource::Play() {
    // Playing again replaces the id with that of the new voice. A call that is turned away leaves
    // the old id as it was.
    if (Clip && IsActiveAndEnabled()) m_VoiceId = Service<SoundMixer>().Start({.Clip = Clip, .Source = this});
}

void AudioSource::PlayOneShot(Ref<AudioClip> clip, float volume) {
    if (clip && IsActiveAndEnabled()) {
        // The returned id is dropped, so Stop and IsPlaying take no notice of one-shots.
        Service<SoundMixer>().Start({.Clip = clip, .Source = this, .IsOneShot = true, .Volume = volume});
    }
}

void AudioSource::OnEnable() {
    if (PlayOnStart) Play();
}

void PlayClipAt(Ref<AudioClip> clip, Vector3 position, float volume) {
    // There is no source to follow, so the place is handed over once and stays fixed for the
    // sound.
    if (clip) Service<SoundMixer>().Start({.Clip = clip, .IsOneShot = true, .Volume = volume, .Position = position});
}

}  // namespace platform

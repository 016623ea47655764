#pragma once

#include "platform/audio/AudioSource.h"

namespace platform {

/// One sound in progress.
struct Voice {
    Ref<AudioClip> Clip;
    Ref<AudioSource> Source;  // none for a clip played at a position
    bool IsOneShot = false;
    float Volume = 1;  // as asked for, before the source's own
    Vector3 Position;

    // How the listener hears it; the mixer keeps these up to date.
    std::int64_t Id = 0;        // new for every start
    std::optional<float> Time;  // s into the clip; none until the end of the frame that started it
    bool Loops = false;
    float Gain = 0;  // 0..1, distance included
    float Pitch = 1;
    Vector3 Direction = Vector3::Forward;  // of unit length, in the listener's own space
};

/// Keeps track of everything that sounds, once a frame: `Service<SoundMixer>().Voices()` is what the window plays.
class SoundMixer {
public:
    float MasterVolume = 1;   // 0..1
    float AmbientVolume = 1;  // 0..1; whoever plays background sound applies it

    SoundMixer();

    /// Gives the voice's id.
    std::int64_t Start(Voice voice);
    /// The oldest first.
    const std::vector<Voice>& Voices() const { return m_Voices; }

private:
    void Update();
    /// Each tells whether the voice goes on.
    bool FollowSource(Voice& voice);
    static bool Advance(Voice& voice);

    std::vector<Voice> m_Voices;
    std::int64_t m_LastId = 0;
};

}  // namespace platform

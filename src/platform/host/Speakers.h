#pragma once

#include <AL/alc.h>

#include <map>

#include "platform/audio/SoundMixer.h"

namespace platform {

/// Makes the game's voices heard. Without a sound device it warns once and stays silent.
class Speakers {
public:
    Speakers();
    /// Takes over a device that is already open, with its context's attributes.
    Speakers(ALCdevice* device, const int* attributes);
    Speakers(const Speakers&) = delete;
    Speakers& operator=(const Speakers&) = delete;
    ~Speakers();

    /// Starts, adjusts and stops sounds so that these are what is heard.
    void Play(const std::vector<Voice>& voices);

private:
    void Start(const Voice& voice);
    unsigned BufferOf(const AudioClip& clip);

    ALCdevice* m_Device;
    ALCcontext* m_Context = nullptr;
    std::map<std::int32_t, unsigned> m_Buffers;  // by clip
    std::map<std::int64_t, unsigned> m_Sources;  // by voice
};

}  // namespace platform

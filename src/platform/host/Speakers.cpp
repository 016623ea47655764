/*
 * Matches OpenAL sources to voices by id, following the list that Play receives: first it drops or
 * adjusts the sources that exist, then it starts what is new. Sample buffers are made on a clip's
 * first use and stay until the destructor. Without a context Play returns at once.
 */
#include "platform/host/Speakers.h"

#include <AL/al.h>

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/host/MutedStandardError.h"

namespace platform {
namespace {

ALCdevice* OpenDefaultDevice() {
    // Standard error comes back when this goes out of scope, right after the attempt to open the
    // device.
    const MutedStandardError muted;
    return alcOpenDevice(nullptr);
}

bool IsAudible(const Voice& voice) {
    return voice.Gain > 0.001f && voice.Pitch > 0.01f;
}

void Adjust(ALuint source, const Voice& voice) {
    alSourcef(source, AL_GAIN, voice.Gain);
    alSourcef(source, AL_PITCH, voice.Pitch);
    alSourcei(source, AL_LOOPING, voice.Loops);
    // OpenAL is right-handed. At a distance of 1 it pans and leaves the volume alone.
    alSource3f(source, AL_POSITION, voice.Direction.x, voice.Direction.y, -voice.Direction.z);
}

}  // namespace

Speakers::Speakers() : Speakers(OpenDefaultDevice(), nullptr) {}

Speakers::Speakers(ALCdevice* device, const int* attributes) : m_Device(device) {
    if (m_Device) m_Context = alcCreateContext(m_Device, attributes);
    if (m_Context) {
        alcMakeContextCurrent(m_Context);
    } else {
        Log::Warning("No sound device: the game plays silently");
    }
}

Speakers::~Speakers() {
    if (m_Context) {
        // An empty list deletes the sources first, since a buffer that a source still uses cannot
        // be deleted.
        Play({});
        for (const auto& [clip, buffer] : m_Buffers) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(m_Context);
    }
    if (m_Device) alcCloseDevice(m_Device);
}

void Speakers::Play(const std::vector<Voice>& voices) {
    if (!m_Context) return;
    // A sound that has run out keeps its source while its voice is listed and audible, so it does
    // not start over. A voice that falls silent loses its source, and starts again from its Time
    // once it is audible.
    std::erase_if(m_Sources, [&voices](const auto& playing) {
        const auto voice = std::ranges::find(voices, playing.first, &Voice::Id);
        const bool goesOn = voice != voices.end() && IsAudible(*voice);
        goesOn ? Adjust(playing.second, *voice) : alDeleteSources(1, &playing.second);
        return !goesOn;
    });
    for (const Voice& voice : voices) {
        if (IsAudible(voice) && !m_Sources.contains(voice.Id)) Start(voice);
    }
}

void Speakers::Start(const Voice& voice) {
    ALuint source = 0;
    alGenSources(1, &source);
    if (source == 0) return;  // all are taken; the next frame tries again
    m_Sources[voice.Id] = source;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(*voice.Clip)));
    alSourcef(source, AL_SEC_OFFSET, voice.Time.value_or(0));
    Adjust(source, voice);
    alSourcePlay(source);
}

unsigned Speakers::BufferOf(const AudioClip& clip) {
    // A new clip gets the entry 0, which stands for no buffer yet.
    ALuint& buffer = m_Buffers[clip.InstanceId()];
    if (buffer != 0) return buffer;
    alGenBuffers(1, &buffer);
    const Waveform& wave = clip.Wave();
    const auto bytes = static_cast<ALsizei>(wave.Samples.size() * sizeof(std::int16_t));
    alBufferData(buffer, AL_FORMAT_MONO16, wave.Samples.data(), bytes, wave.SampleRate);
    return buffer;
}

}  // namespace platform

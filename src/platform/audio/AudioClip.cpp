/*
 * Loads a sound from the bytes of a .wav file.
 */
#include "platform/audio/AudioClip.h"

namespace platform {

void AudioClip::Describe(TypeBuilder<AudioClip>& type) {
    type.Annotate(RawFile{".wav"});
}

void AudioClip::ReadBytes(const std::string& bytes, Reader& reader) {
    try {
        // Bytes that cannot be parsed are reported through the reader, and m_Wave keeps what it
        // held, since the assignment never happens.
        m_Wave = Waveform::FromWav(bytes);
    } catch (const std::runtime_error& fault) {
        reader.Fail(fault.what());
    }
}

}  // namespace platform

#pragma once

#include "platform/audio/Waveform.h"
#include "platform/scene/DataAsset.h"

namespace platform {

/// A sound in the content folder: "sounds/engine" is the file sounds/engine.wav, of 16-bit PCM.
class AudioClip final : public DataAsset {
public:
    AudioClip() = default;
    explicit AudioClip(Waveform wave) : m_Wave(std::move(wave)) {}

    static void Describe(TypeBuilder<AudioClip>& type);

    const Waveform& Wave() const { return m_Wave; }
    /// s
    float Length() const { return m_Wave.Seconds(); }

private:
    void ReadBytes(const std::string& bytes, Reader& reader) override;

    Waveform m_Wave;
};

}  // namespace platform

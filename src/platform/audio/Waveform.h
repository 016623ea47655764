#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

/// One channel of sound.
struct Waveform {
    std::vector<std::int16_t> Samples;
    int SampleRate = 44100;  // Hz

    /// Reads a WAV file of 16-bit PCM and mixes its channels down. Throws `std::runtime_error` for anything else.
    static Waveform FromWav(std::string_view bytes);

    float Seconds() const { return float(Samples.size()) / float(SampleRate); }
};

}  // namespace platform

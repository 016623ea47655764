/*
 * Turns the bytes of a WAV file into one channel of samples. FindChunk walks the RIFF chunks, and
 * LittleEndian reads the numbers in them with a bounds check. The format has to pass its checks
 * before the samples are read, and a failed check throws.
 */
#include "platform/audio/Waveform.h"

#include <stdexcept>
#include <string>

namespace platform {
namespace {

constexpr std::size_t kFileHeaderSize = 12;
constexpr std::size_t kChunkHeaderSize = 8;

std::uint32_t LittleEndian(std::string_view bytes, std::size_t offset, std::size_t size) {
    if (offset + size > bytes.size()) throw std::runtime_error("the WAV file is cut short");
    // Builds the value from the highest byte down: 0x44 0xAC becomes 0xAC44, or 44100. The
    // unsigned cast keeps bytes above 0x7f from being sign-extended.
    std::uint32_t value = 0;
    while (size-- > 0) value = value << 8 | static_cast<unsigned char>(bytes[offset + size]);
    return value;
}

std::string_view FindChunk(std::string_view file, std::string_view name) {
    for (std::size_t at = kFileHeaderSize; at + kChunkHeaderSize <= file.size();) {
        const std::size_t size = LittleEndian(file, at + 4, 4);
        if (file.substr(at, 4) == name) return file.substr(at + kChunkHeaderSize, size);
        // Chunks are padded to an even length, so one of 5 bytes moves on by 8 + 5 + 1 = 14.
        at += kChunkHeaderSize + size + size % 2;
    }
    throw std::runtime_error("the WAV file has no \"" + std::string(name) + "\" chunk");
}

}  // namespace

Waveform Waveform::FromWav(std::string_view bytes) {
    if (bytes.size() < kFileHeaderSize || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE") {
        throw std::runtime_error("not a WAV file");
    }
    const std::string_view format = FindChunk(bytes, "fmt ");
    const bool isPcm16 = LittleEndian(format, 0, 2) == 1 && LittleEndian(format, 14, 2) == 16;
    const int channels = static_cast<int>(LittleEndian(format, 2, 2));
    const std::uint32_t sampleRate = LittleEndian(format, 4, 4);
    if (!isPcm16 || channels < 1 || channels > 2 || sampleRate < 1000 || sampleRate > 192000) {
        throw std::runtime_error("save the WAV file as 16-bit PCM, mono or stereo, at 1 to 192 kHz");
    }

    const std::string_view data = FindChunk(bytes, "data");
    // Rounds down to whole frames: 10 bytes of stereo give 2 samples.
    Waveform wave{std::vector<std::int16_t>(data.size() / 2 / channels), static_cast<int>(sampleRate)};
    std::size_t offset = 0;
    for (std::int16_t& sample : wave.Samples) {
        int sum = 0;
        for (int channel = 0; channel < channels; ++channel, offset += 2) {
            // The cast restores the sign, so 0xFFFF counts as -1; the int sum has room for both
            // channels.
            sum += static_cast<std::int16_t>(LittleEndian(data, offset, 2));
        }
        sample = static_cast<std::int16_t>(sum / channels);
    }
    return wave;
}

}  // namespace platform

/*
 * Builds a WAV file in memory: a header of 44 bytes, then the samples in their stored order, with
 * every number written low byte first.
 */
#include "engine/sound/Recording.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Engine {

namespace {

// The type of the value decides how many bytes are written, so the calls below must pass the exact
// width of each header field. A 32-bit 44100 (0xAC44) becomes 44 AC 00 00.
template <class Integer> void AppendLittleEndian(std::string& bytes, Integer value) {
    for (std::size_t i = 0; i < sizeof(Integer); ++i) bytes += static_cast<char>(value >> (8 * i));
}

// NaN passes through a clamp unchanged and has no integer value, hence the test before it. 1
// becomes 32767 and -1 becomes -32767.
std::int16_t ToPcm(float sample) {
    if (std::isnan(sample)) return 0;
    return static_cast<std::int16_t>(std::lrint(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX));
}

}  // namespace

std::string Recording::ToWav() const {
    // The 36 bytes are "WAVE" (4), the format chunk with its head (8 + 16) and the head of the
    // data chunk (8).
    constexpr std::uint32_t HeaderAfterSize = 36, FormatSize = 16;
    constexpr std::uint16_t IntegerPcm = 1, BitsPerSample = 16, BytesPerFrame = Channels * BitsPerSample / 8;
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));

    std::string bytes = "RIFF";
    AppendLittleEndian(bytes, HeaderAfterSize + dataSize);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, FormatSize);
    AppendLittleEndian(bytes, IntegerPcm);
    AppendLittleEndian<std::uint16_t>(bytes, Channels);
    AppendLittleEndian<std::uint32_t>(bytes, Frequency);
    AppendLittleEndian<std::uint32_t>(bytes, Frequency * BytesPerFrame);
    AppendLittleEndian(bytes, BytesPerFrame);
    AppendLittleEndian(bytes, BitsPerSample);
    bytes += "data";
    AppendLittleEndian(bytes, dataSize);
    for (float sample : samples) AppendLittleEndian(bytes, ToPcm(sample));
    return bytes;
}

}  // namespace Engine

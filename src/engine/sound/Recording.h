#pragma once

#include <string>
#include <vector>

namespace Engine {

/// A stretch of the final stereo mix.
struct Recording {
    static constexpr int Frequency = 44100;  ///< frames a second
    static constexpr int Channels = 2;

    std::vector<float> samples;  ///< left and right in turn, -1..1

    std::size_t FrameCount() const { return samples.size() / Channels; }

    /// The bytes of a 16-bit PCM WAV file.
    std::string ToWav() const;
};

}  // namespace Engine

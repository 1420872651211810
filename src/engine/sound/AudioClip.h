#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

/// A mono sound held in memory as floats in -1..1. It never changes, so any number of sources share it.
class AudioClip {
public:
    static constexpr int DefaultFrequency = 22050;  ///< samples a second

    /// Safe on any thread.
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples,
                                             int frequency = DefaultFrequency);

    /// Every clip that is still in use, oldest first.
    static std::vector<std::shared_ptr<AudioClip>> Loaded();

    const std::string& Name() const { return name; }
    std::span<const float> Samples() const { return samples; }
    int Frequency() const { return frequency; }
    int Channels() const { return 1; }
    float Length() const { return static_cast<float>(samples.size()) / static_cast<float>(frequency); }  ///< seconds
    std::size_t Bytes() const { return samples.size() * sizeof(float); }

private:
    AudioClip(std::string name, std::vector<float> samples, int frequency);

    std::string name;
    std::vector<float> samples;
    int frequency;
};

}  // namespace Engine

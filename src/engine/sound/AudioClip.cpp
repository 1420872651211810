/*
 * Makes clips and remembers them through weak pointers, so that the register can list those in use
 * without keeping them alive. One mutex guards it for both `Create` and `Loaded`.
 */
#include "engine/sound/AudioClip.h"

#include <algorithm>
#include <mutex>

namespace Engine {

namespace {

std::mutex createdLock;
std::vector<std::weak_ptr<AudioClip>> created;

}  // namespace

// A frequency of at least 1 keeps `Length` from dividing by zero.
AudioClip::AudioClip(std::string name, std::vector<float> samples, int frequency)
    : name(std::move(name)), samples(std::move(samples)), frequency(std::max(frequency, 1)) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> samples, int frequency) {
    std::shared_ptr<AudioClip> clip(new AudioClip(std::move(name), std::move(samples), frequency));
    const std::scoped_lock guard(createdLock);
    // Purging at each creation keeps dead entries from piling up; the rest stay oldest first.
    std::erase_if(created, [](const auto& old) { return old.expired(); });
    created.push_back(clip);
    return clip;
}

std::vector<std::shared_ptr<AudioClip>> AudioClip::Loaded() {
    std::vector<std::shared_ptr<AudioClip>> clips;
    const std::scoped_lock guard(createdLock);
    for (const auto& entry : created)
        if (auto clip = entry.lock()) clips.push_back(std::move(clip));
    return clips;
}

}  // namespace Engine

#include "game/audio/LazyClip.h"

#include "engine/base/Workers.h"
#include "game/audio/Waveforms.h"

namespace Railway::Game {
namespace {

/// Complete before `main` begins.
std::vector<const LazyClip*>& AllClips() {
    static std::vector<const LazyClip*> clips;
    return clips;
}

}  // namespace

LazyClip::LazyClip(std::string name, float peak, Recipe recipe)
    : name(std::move(name)), peak(peak), recipe(std::move(recipe)) {
    AllClips().push_back(this);
}

const SharedClip& LazyClip::Get() const {
    std::call_once(made, [this] { clip = Waveforms::Clip(name, recipe(), peak); });
    return clip;
}

void LazyClip::PrepareAll() {
    // One job, so that the other workers stay free for the map.
    Workers::Run([] {
        for (const LazyClip* clip : AllClips()) clip->Get();
    });
}

}  // namespace Railway::Game

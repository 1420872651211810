/*
 * Registers each clip as it is constructed and synthesises it at the first Get().
 */
#include "game/audio/LazyClip.h"

#include "game/audio/Waveforms.h"

namespace Railway::Game {
namespace {

/// Complete before `main` begins.
std::vector<const LazyClip*>& Defined() {
    // A local static exists from the first call, so clips of other source files can register in
    // whatever order their constructors run.
    static std::vector<const LazyClip*> clips;
    return clips;
}

}  // namespace

LazyClip::LazyClip(std::string name, float peak, Recipe recipe)
    : name(std::move(name)), peak(peak), recipe(std::move(recipe)) {
    Defined().push_back(this);
}

const SharedClip& LazyClip::Get() const {
    std::call_once(made, [this] { clip = Waveforms::Clip(name, recipe(), peak); });
    return clip;
}

const std::vector<const LazyClip*>& LazyClip::All() {
    return Defined();
}

}  // namespace Railway::Game

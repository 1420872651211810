#pragma once

#include "game/audio/SharedClip.h"

#include <functional>
#include <mutex>

namespace Railway::Game {

/// A synthesised clip: made by the first call that wants it, in that call, and kept for the life of the process.
///
/// Define each at namespace scope, beside its recipe. A recipe depends on nothing but its own seeds, so the samples
/// are the same on every run. A resource that is loaded in the background may be the first to want it, so making it
/// is guarded.
class LazyClip {
public:
    using Recipe = std::function<std::vector<float>()>;

    /// What the recipe gives is scaled to the peak.
    LazyClip(std::string name, float peak, Recipe recipe);

    /// Makes the clip if nobody has, and waits if somebody is making it.
    const SharedClip& Get() const;
    const std::string& Name() const { return name; }
    float Peak() const { return peak; }

    /// Every clip that the program defines, made or not.
    static const std::vector<const LazyClip*>& All();

private:
    std::string name;
    float peak;
    Recipe recipe;
    mutable std::once_flag made;
    mutable SharedClip clip;
};

}  // namespace Railway::Game

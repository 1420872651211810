#pragma once

#include "game/audio/SharedClip.h"

#include <functional>
#include <mutex>

namespace Railway::Game {

/// A synthesised clip: made once, by whichever thread wants it first, and kept for the life of the process.
///
/// Define each at namespace scope, beside its recipe. A recipe depends on nothing but its own seeds, so the samples
/// are the same whether they were made ahead of time or on demand.
class LazyClip {
public:
    using Recipe = std::function<std::vector<float>()>;

    /// What the recipe gives is scaled to the peak.
    LazyClip(std::string name, float peak, Recipe recipe);

    /// Makes the clip if nobody has, and waits if somebody is making it.
    const SharedClip& Get() const;

    /// Has a worker make every clip of the program, so that no frame has to.
    static void PrepareAll();

private:
    std::string name;
    float peak;
    Recipe recipe;
    mutable std::once_flag made;
    mutable SharedClip clip;
};

}  // namespace Railway::Game

#include "game/audio/LazyClip.h"

#include "engine/base/Workers.h"
#include "game/audio/Waveforms.h"

#include <condition_variable>
#include <cstdlib>
#include <memory>

namespace Railway::Game {
namespace {

/// Complete before `main` begins.
std::vector<const LazyClip*>& AllClips() {
    static std::vector<const LazyClip*> clips;
    return clips;
}

/// Clips being made ahead of time. The clips are static objects, so the exit waits for this rather than destroy them
/// under it; it is never destroyed itself.
struct Preparations {
    static Preparations& Instance() {
        static Preparations& preparations = *new Preparations;
        return preparations;
    }

    static void WaitForAll() {
        Preparations& preparations = Instance();
        std::unique_lock guard(preparations.lock);
        preparations.finished.wait(guard, [&] { return preparations.running == 0; });
    }

    std::mutex lock;
    std::condition_variable finished;
    int running = 0;
};

/// One preparation, counted from the moment it is queued until it ends, however it ends.
class Preparation {
public:
    Preparation() {
        static std::once_flag waitAtExit;
        std::call_once(waitAtExit, [] { std::atexit(Preparations::WaitForAll); });
        const std::scoped_lock guard(preparations.lock);
        ++preparations.running;
    }
    ~Preparation() {
        const std::scoped_lock guard(preparations.lock);
        if (--preparations.running == 0) preparations.finished.notify_all();
    }
    Preparation(const Preparation&) = delete;

private:
    Preparations& preparations = Preparations::Instance();
};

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
    Workers::Run([preparation = std::make_shared<Preparation>()] {
        for (const LazyClip* clip : AllClips()) clip->Get();
    });
}

}  // namespace Railway::Game

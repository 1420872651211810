#include "game/core/FrameHint.h"

#include "game/Prelude.h"

namespace Railway::Game {
namespace {

struct {
    std::string text;
    std::int64_t frame = -10;
} note;

// Frames are counted anew in every scene, so an old note would not age out.
const StartupHook resetHook(StartupHook::Reset, [] { note = {}; });

}  // namespace

void FrameHint::Note(std::string_view what) {
    if (note.frame != Time::Frame()) note.text.clear();
    if (!note.text.empty()) note.text += '+';
    note.text += what;
    note.frame = Time::Frame();
}

std::string FrameHint::Recent() {
    return Time::Frame() - note.frame > 1 ? std::string() : note.text;
}

}  // namespace Railway::Game

#include "game/photo/PhotoTarget.h"

namespace Railway::Game {

namespace {

std::vector<PhotoTarget*> all;

const StartupHook resetHook(StartupHook::Reset, [] { all.clear(); });

}  // namespace

const std::vector<PhotoTarget*>& PhotoTarget::All() {
    return all;
}

void PhotoTarget::OnEnable() {
    all.push_back(this);
}

void PhotoTarget::OnDisable() {
    std::erase(all, this);
}

}  // namespace Railway::Game

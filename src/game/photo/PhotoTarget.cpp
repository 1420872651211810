/*
 * Keeps a list of the targets that are enabled: each component adds itself once and removes
 * itself, so readers of All() need no search of their own.
 */
#include "game/photo/PhotoTarget.h"

#include <algorithm>

namespace Railway::Game {

namespace {

std::vector<PhotoTarget*> all;

const StartupHook resetHook(StartupHook::Reset, &PhotoTarget::ResetStatics);

}  // namespace

const std::vector<PhotoTarget*>& PhotoTarget::All() {
    return all;
}

void PhotoTarget::ResetStatics() {
    all.clear();
}

void PhotoTarget::OnEnable() {
    if (std::ranges::find(all, this) == all.end()) all.push_back(this);
}

void PhotoTarget::OnDisable() {
    std::erase(all, this);
}

}  // namespace Railway::Game

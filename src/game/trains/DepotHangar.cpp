/*
 * Keeps one visibility flag for all hangars and switches their children only when it changes. A
 * hangar that wakes later applies the same flag, so it matches the others.
 */
#include "game/trains/DepotHangar.h"

namespace Railway {

namespace {

bool visible = true;

const StartupHook resetHook(StartupHook::Reset, [] { visible = true; });

}  // namespace

void DepotHangar::SetVisible(bool value) {
    if (visible == value) return;
    visible = value;
    // Inactive hangars are included, or they would come back with a stale state.
    for (DepotHangar* hangar : Scene::FindAll<DepotHangar>(Include::Inactive)) hangar->Apply();
}

void DepotHangar::Apply() {
    if (shown == visible) return;
    shown = visible;
    const std::vector<Object*> children = Owner().Children();
    for (Object* child : children) child->SetActive(shown);
}

}  // namespace Railway

/*
 * Wraps a canvas root's children in one rect and anchors that rect to the safe area. Wrapping
 * happens once; afterwards an enabled fitter polls twice a second and places the rect again only
 * if the safe area, the screen size or the setting has changed. Enabled fitters stand in a shared
 * list, through which a new setting reaches them without waiting for the poll.
 */
#include "game/ui/kit/SafeAreaFitter.h"

#include "engine/canvas/Ui.h"
#include "engine/system/Screen.h"
#include "game/core/GameState.h"
#include "game/core/RailwayGame.h"

namespace Railway::Game {
namespace {

constexpr const char* AreaName = "SafeArea";
constexpr float CheckInterval = 0.5f;  ///< seconds

}  // namespace

SafeAreaFitter* SafeAreaFitter::Attach(const Ref<UiRect>& canvasRoot) {
    if (!canvasRoot) return nullptr;
    auto& fitter = canvasRoot->Owner().GetOrAdd<SafeAreaFitter>();
    if (!fitter.area) fitter.Wrap();
    return &fitter;
}

bool SafeAreaFitter::UseCutout() {
    return RailwayGame::IsReady() && RailwayGame::Instance->State().settings.useCutout;
}

void SafeAreaFitter::SetUseCutout(bool on) {
    if (!RailwayGame::IsReady()) return;
    RailwayGame::Instance->State().settings.useCutout = on;
    RailwayGame::Instance->RequestSave();
    for (const Ref<SafeAreaFitter>& fitter : all)
        if (fitter) fitter->Apply(true);
}

UiRect* SafeAreaFitter::Area() const {
    return area;
}

void SafeAreaFitter::OnEnable() {
    all.emplace_back(this);
}

void SafeAreaFitter::OnDisable() {
    std::erase(all, this);
}

void SafeAreaFitter::OnUpdate() {
    timer -= Time::RealDelta();
    if (timer > 0) return;
    timer = CheckInterval;
    Apply(false);
}

void SafeAreaFitter::Wrap() {
    if (Object* existing = Owner().Find(AreaName)) {
        area = existing->GetOrAdd<UiRect>();
    } else {
        // Listed before the new node exists, or the node would be among the children and become
        // its own parent.
        const std::vector<Object*> children = Owner().Children();
        area = Ui::Node(Owner(), AreaName);
        for (Object* child : children) child->SetParent(&area->Owner(), Keep::LocalPose);
    }
    Apply(true);
}

void SafeAreaFitter::Apply(bool force) {
    if (!area) return;
    const Rect safe = Screen::SafeArea();
    const Vec2 screen = Screen::Size();
    const bool full = UseCutout();
    if (!force && safe == lastSafe && screen == lastScreen && full == lastFull) return;
    lastSafe = safe;
    lastScreen = screen;
    lastFull = full;
    const bool whole = full || screen.x <= 0 || screen.y <= 0;
    // On a 2000 × 1000 screen, a safe area from x 100 to 1900 at full height gives the anchors
    // (0.05, 0) and (0.95, 1).
    area->Place(whole ? At::Fill() : At::Fractions(safe.Min() / screen, safe.Max() / screen));
}

}  // namespace Railway::Game

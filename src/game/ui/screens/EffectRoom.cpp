#include "game/ui/screens/EffectRoom.h"

#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/UiControl.h"
#include "engine/canvas/UiText.h"
#include "engine/system/Screen.h"

#include <algorithm>

namespace Railway::Game {
namespace {

constexpr float ReadableAlpha = 0.05f;  ///< a text fainter than this is as good as gone
constexpr float SolidAlpha = 0.4f;      ///< a box this opaque is a panel that sets what it holds apart
constexpr float MostOfTheScreen = 0.9f;

bool HasArea(const Rect& rect) {
    return rect.width > 0 && rect.height > 0;
}

Rect OnScreen(const PlacedGraphic& placed, const Rect& box) {
    return placed.transform.ToScreen(box).Intersection(placed.clip);
}

/// The control that a press on this graphic reaches, unless something above it takes the press instead. A disabled
/// button counts, as it may be pressed once it is enabled; a press target that is no control counts when it is smaller
/// than a quarter of the screen, for one as large is a veil that stops presses or an area that turns the view.
const Object* PressedThrough(const PlacedGraphic& placed, const Rect& area) {
    if (!placed.graphic->IsHitTarget()) return nullptr;
    const Object* target = PointerRouter::PressTarget(&placed.graphic->Owner());
    if (!target) return nullptr;
    const Vec2 screen = Screen::Size();
    if (!target->Get<UiControl>() && area.width * area.height * 4 >= screen.x * screen.y) return nullptr;
    for (const Vec2 share : {Vec2(0.5f), Vec2(0.15f), Vec2(0.85f), Vec2(0.15f, 0.85f), Vec2(0.85f, 0.15f)}) {
        const UiGraphic* hit = CanvasSystem::Get().HitTest(area.Min() + area.Size() * share);
        if (hit && PointerRouter::PressTarget(&hit->Owner()) == target) return target;
    }
    return nullptr;
}

/// A box that holds texts or controls, as a window does: what lies over it would seem to be a part of it. A veil over
/// the whole screen is none.
bool IsPanel(const PlacedGraphic& placed, const Rect& area) {
    if (ComponentAs<UiText>(*placed.graphic) || placed.graphic->Owner().Children().empty()) return false;
    const Vec2 screen = Screen::Size();
    return placed.alpha * placed.graphic->GetColor().a >= SolidAlpha && area.width < screen.x * MostOfTheScreen;
}

}  // namespace

EffectRoom::EffectRoom(const Object& effects) : screen(Screen::SafeArea()) {
    for (const PlacedGraphic& placed : CanvasSystem::Get().Placed()) {
        const Object& owner = placed.graphic->Owner();
        if (owner.IsWithin(effects) || placed.alpha <= 0) continue;
        const Rect area = OnScreen(placed, placed.box);
        if (!HasArea(area)) continue;
        if (PressedThrough(placed, area)) {
            controls.push_back(area);
        } else if (IsPanel(placed, area)) {
            texts.push_back(area);
        } else if (const auto* text = ComponentAs<UiText>(*placed.graphic);
                   text && placed.alpha * text->GetColor().a >= ReadableAlpha && !text->PlainText().empty()) {
            if (const Rect lines = OnScreen(placed, text->TextBox()); HasArea(lines)) texts.push_back(lines);
        }
    }
}

std::optional<float> EffectRoom::ClearShift(const Rect& way, float step, Spare spare) const {
    if (step <= 0) return std::nullopt;
    // Up and down in turn, so that the first clear place found is the nearest.
    const int steps = static_cast<int>(screen.height / step);
    for (int k = 0; k <= 2 * steps; ++k) {
        const int away = (k + 1) / 2;  // steps: 0, 1, 1, 2, 2, ...
        const float shift = step * static_cast<float>(away) * (k % 2 == 1 ? 1.f : -1.f);
        const Rect at{way.x, way.y + shift, way.width, way.height};
        const bool inside = at.y >= screen.y && at.y + at.height <= screen.y + screen.height;
        if (inside && IsClear(at, spare)) return shift;
    }
    return std::nullopt;
}

bool EffectRoom::IsClear(const Rect& way, Spare spare) const {
    return !Crosses(controls, way) && (spare == Spare::Controls || !Crosses(texts, way));
}

bool EffectRoom::Crosses(const std::vector<Rect>& obstacles, const Rect& way) {
    return std::ranges::any_of(obstacles, [&](const Rect& obstacle) { return HasArea(obstacle.Intersection(way)); });
}

}  // namespace Railway::Game

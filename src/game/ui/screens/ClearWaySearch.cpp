#include "game/ui/screens/ClearWaySearch.h"

#include "engine/canvas/UiRect.h"

namespace Railway::Game {
namespace {

constexpr float SearchStep = 4;  ///< units
/// How much of the rise a banner keeps where the screen has no room for all of it: the last resort, before waiting.
constexpr float Rises[] = {1, 0.75f, 0.5f, 0.25f, 0};

}  // namespace

ClearWaySearch::ClearWaySearch(EffectRoom room, const UiRect& layer)
    : room(std::move(room)), step((layer.ToScreen({0, SearchStep}) - layer.ToScreen({0, 0})).y) {}

std::optional<ClearWaySearch::Place> ClearWaySearch::ForBanners(const std::function<Rect(float rise)>& wayFor) const {
    constexpr EffectRoom::Spare Spare = EffectRoom::Spare::ControlsAndTexts;
    for (const float rise : Rises)
        if (const std::optional<float> shift = room.ClearShift(wayFor(rise), step, Spare))
            return Place{.shift = *shift, .rise = rise, .keepsOff = Spare};
    return std::nullopt;
}

std::optional<ClearWaySearch::Place> ClearWaySearch::ForAmount(const Rect& way, bool othersUnderWay) const {
    if (const std::optional<float> shift = room.ClearShift(way, step, EffectRoom::Spare::ControlsAndTexts))
        return Place{.shift = *shift, .keepsOff = EffectRoom::Spare::ControlsAndTexts};
    if (othersUnderWay) return std::nullopt;
    if (const std::optional<float> shift = room.ClearShift(way, step, EffectRoom::Spare::Controls))
        return Place{.shift = *shift, .keepsOff = EffectRoom::Spare::Controls};
    return Place{};
}

}  // namespace Railway::Game

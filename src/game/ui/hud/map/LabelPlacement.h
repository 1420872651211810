#pragma once

#include "game/Prelude.h"

#include <span>
#include <vector>

namespace Railway::Game {

struct LabelRequest {
    Vec2 center;  ///< of the icon that it names
    Vec2 size;
};

/// Finds each label a box beside its icon, clear of the other icons and labels where that can be done, and otherwise
/// covering as little of them as it can. The most crowded icons choose first. Nothing keeps a label within the map:
/// beside an icon at the edge it hangs over the frame.
std::vector<Rect> PlaceLabels(std::span<const LabelRequest> labels, float iconSize);

}  // namespace Railway::Game

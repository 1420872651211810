#pragma once

#include "game/Prelude.h"

#include <optional>
#include <span>
#include <vector>

namespace Railway::Game {

struct LabelRequest {
    Vec2 center;  ///< of the icon that it names
    Vec2 size;
};

/// Finds each label a box beside its icon, clear of the other icons and labels and of the obstacles where that can be
/// done, and otherwise covering as little of them as it can. The most crowded icons choose first. With `within`, each
/// label keeps inside it, moved in from the edge where no place beside its icon does.
std::vector<Rect> PlaceLabels(std::span<const LabelRequest> labels, float iconSize,
                              std::span<const Rect> obstacles = {}, std::optional<Rect> within = {});

}  // namespace Railway::Game

#pragma once

#include "engine/canvas/UiGraphic.h"
#include "game/Prelude.h"

#include <vector>

namespace Railway::Game {

/// Straight arrows, each in its own colour. Call `InvalidateMesh` after changing a field.
class UiArrows final : public UiGraphic {
public:
    struct Arrow {
        Vec2 from{0};  ///< fractions of the rect, from its bottom left
        Vec2 to{0};
        Color color = Color::White;
    };

    std::vector<Arrow> arrows;
    float thickness = 4;  ///< canvas units
    float headLength = 16;
    float headWidth = 14;

    void BuildMesh(UiMesh& mesh) const override;
};

}  // namespace Railway::Game

#pragma once

#include "engine/canvas/UiGraphic.h"
#include "game/Prelude.h"

#include <memory>
#include <vector>

namespace Railway::Game {

/// A polyline in map coordinates, which knows its extent so that a small view can pass it by at a glance.
struct MapLine {
    explicit MapLine(std::vector<Vec2> linePoints);

    std::vector<Vec2> points;
    Vec2 min{Infinity}, max{-Infinity};
};

using MapLines = std::shared_ptr<const std::vector<MapLine>>;

/// Draws the lines that cross a part of the map. It leaves out what is wholly outside; a mask must clip the rest.
class MapTrackGraphic final : public UiGraphic {
public:
    static constexpr int MaxQuads = 16'000;

    explicit MapTrackGraphic(float lineWidth = 4) : width(lineWidth) {}

    /// The part of the map that fills the rect.
    const Rect& View() const { return view; }
    void SetView(const Rect& value);
    void SetLines(const MapLines& value);

    void BuildMesh(UiMesh& mesh) const override;

private:
    float width;
    Rect view{0, 0, 1, 1};
    MapLines lines;
};

}  // namespace Railway::Game

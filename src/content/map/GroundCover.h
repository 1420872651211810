#pragma once

#include "content/map/Grid.h"
#include "content/map/Place.h"

#include <cstdint>

namespace Railway::Content {

/// The kinds of ground that the terrain is painted with.
enum class Soil : std::uint8_t {
    Wild,  ///< whatever nature and the fields make of the place
    Grass,
    LushGrass,
    DryGrass,
    Flowers,
    Lawn,
    ForestFloor,
    Sand,
    Riverbed,
    Verge,  ///< the trodden strip beside the ballast
    Gravel,
    Earth,
    Cinders,
    Concrete,
    Ore,
    Sawdust,
    PloughlandAlongX,
    PloughlandAlongZ,
    WheatAlongX,
    WheatAlongZ,
    HayAlongX,
    HayAlongZ,
    Count,
};

enum class TreeKind { Spruce, Pine, Oak, Birch, Maple, Poplar, Apple, Bush, Count };

struct Tree {
    Vec2 at;
    TreeKind kind;
    float scale;
};

/// What builders ask of the ground under and around their work. The terrain is made last, and obeys it.
class GroundCover {
public:
    static constexpr float Spacing = 4;  ///< metres; how finely ground is painted and reserved

    explicit GroundCover(Rect extent) : spots(extent, Spacing) {}

    /// No wild tree will grow there. Towns, the grounds of sites and landmarks are spared anyway.
    void Reserve(const Area& area);
    /// Also reserves. Borders come out soft, so paving with straight edges should be a model.
    void Paint(const Area& area, Soil soil);
    /// A tree exactly there, reserved or not. Trees cost no draw calls of their own: prefer them to modelled ones.
    void Plant(Vec2 at, TreeKind kind, float scale = 1) { planted.push_back({at, kind, scale}); }

    bool IsReserved(Vec2 point) const { return spots.Nearest(point).reserved; }
    Soil PaintAt(Vec2 point) const { return spots.Nearest(point).soil; }
    const std::vector<Tree>& Planted() const { return planted; }

private:
    struct Spot {
        Soil soil = Soil::Wild;
        bool reserved = false;
    };

    Grid<Spot> spots;
    std::vector<Tree> planted;
};

}  // namespace Railway::Content

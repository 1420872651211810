#pragma once

#include "engine/canvas/Sprite.h"
#include "game/ui/hud/map/MapSettings.h"
#include "game/ui/hud/map/MapTrackGraphic.h"

namespace Railway::Game {

/// The world as both maps show it, surveyed once: its extent, a picture of the land, and the lines of the track.
///
/// Map coordinates run from 0 to 1 across that extent, u along +x and v along +z.
struct MapPicture {
    /// An optional texture that covers the terrain exactly. Without it the land is shaded by its height.
    static constexpr const char* BakedImageName = "RailwayMapImage";

    explicit MapPicture(const MapSettings& settings);

    Vec2 ToUv(Vec3 world) const { return (OnMap(world) - worldMin) / worldSize; }
    MapLine ToLine(const std::vector<Vec3>& worldPoints) const;

    Vec2 worldMin{0}, worldSize{1};  ///< metres
    std::shared_ptr<Texture> tex;
    MapLines trackLines;
    SpritePtr circle, arrow;  ///< a site's dot and the player's arrow, to be tinted
};

}  // namespace Railway::Game

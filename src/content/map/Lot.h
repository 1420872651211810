#pragma once

#include "content/map/MapBuild.h"

namespace Railway::Content {

/// A spot of the map with its own frame, to be furnished: `yard.At(40, -20, 90).Building(Barn)`.
///
/// A model is drawn round the spot. It is drawn once on the way in, to learn its size.
class Lot {
public:
    Lot(MapBuild& map, const std::string& group, const Place& frame)
        : map(&map), group(map.scenery.Group(group)), frame(frame) {}

    MapBuild& Map() const { return *map; }
    const Place& Frame() const { return frame; }
    /// Where a point of this frame lies in the world.
    Vec3 Point(Vec3 local) const { return frame.At(local.x, local.y, local.z); }

    Lot At(float x, float z, float turn = 0) const { return Placed(frame.Moved(x, 0, z, turn)); }
    Lot Raised(float y) const { return Placed(frame.Moved(0, y, 0)); }
    /// The same spot at the height of the terrain.
    Lot OnGround() const { return Placed({map->country.OnGround(OnMap(frame.position)), frame.yaw}); }
    Lot Placed(const Place& place) const;

    /// Seen from afar, casts a shadow, and stops cameras as the box that holds it.
    void Building(const Recipe& recipe) const;
    /// The same, but an object of its own rather than a part of its cell, so that it can be hidden or moved.
    Object& Apart(std::string name, const Recipe& recipe) const;
    /// The same, but open: nothing collides with it.
    void Structure(const Recipe& recipe) const { Add(WorldCategory::Building, recipe); }
    /// Seen only from nearby.
    void Detail(const Recipe& recipe) const { Add(WorldCategory::BuildingDetail, recipe); }
    /// Lies flat on the terrain.
    void Surface(const Recipe& recipe) const { Add(WorldCategory::Ground, recipe); }
    /// Panes that lie on a building's walls. They are seen and shine from afar, but are not drawn again for shadows.
    void Glazing(const Recipe& recipe) const { Surface(recipe); }

    /// Rectangles are given by their lowest and highest (x, z). Paving of a higher layer covers that of a lower one.
    void Pave(Vec2 low, Vec2 high, Color color, int layer = 0) const;
    void Paint(Vec2 low, Vec2 high, Soil soil) const { map->cover.Paint(Area::Between(frame, low, high), soil); }
    void Plant(TreeKind kind, float scale = 1) const { map->cover.Plant(OnMap(frame.position), kind, scale); }

    void Collider(Vec3 size) const { group.Collider(frame, size); }
    void LightPool(float radius) const { group.LightPool(frame.position, radius); }
    void Smoke(Vec3 chimneyTop) const { map->chimneys.push_back(Point(chimneyTop)); }

    /// A new object on the spot, for components.
    Object& Spawn(std::string name) const;
    /// Gives an object a mesh from `Scenery::Bake`.
    Object& Show(Object& object, const std::shared_ptr<Mesh>& mesh) const;
    /// A moving part that turns about the spot's z axis once in `period` seconds, or nods by `swing` degrees.
    void Turning(const std::shared_ptr<Mesh>& mesh, float period, float swing = 0) const;

private:
    /// Returns the model's box, in this frame.
    Bounds Add(WorldCategory category, const Recipe& recipe) const;

    MapBuild* map;
    SceneryGroup group;
    Place frame;
};

}  // namespace Railway::Content

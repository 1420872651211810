#pragma once

#include "content/map/Place.h"
#include "game/track/LowPolyMesh.h"
#include "game/world/WorldCategory.h"

#include <functional>
#include <map>
#include <memory>

namespace Engine {
class Material;
}

namespace Railway::Content {

class GroundCover;
class SceneryGroup;
using Game::WorldCategory;

/// Draws one model. It runs whenever its cell is streamed in, on a worker thread: capture by value (the `Country` may
/// be captured by reference), leave the scene alone, and take chance from a seed of its own.
using Recipe = std::function<void(LowPolyMesh&)>;

/// A colour for windows and lamps: itself by day, and shining warmly in the evening and at night.
constexpr Color Glowing(Color color, float strength = 1) {
    return color.WithAlpha(1 - strength);
}

enum class Collides { No, Yes };

/// Collects everything that stands still on the map, and merges it into few renderers whose meshes are made only
/// while the camera is near: one for each cell of the map, group and category.
class Scenery {
public:
    Scenery(Object& root, GroundCover& cover);

    /// The same name gives the same group.
    SceneryGroup Group(const std::string& name);

    /// For meshes that must be objects of their own because they move or come and go: a recipe's mesh, made now.
    static std::shared_ptr<Mesh> Bake(std::string name, const Recipe& recipe);
    /// Draws baked meshes, and lights what is `Glowing` in them after dark.
    const std::shared_ptr<Material>& SharedMaterial() const { return material; }

    /// Creates the renderers and the components that stream, cull and light them. Nothing may be added afterwards.
    void Finish();

private:
    friend class SceneryGroup;

    struct Model {
        Mat4 transform;
        Recipe recipe;
    };
    struct Batch {
        Bounds bounds;
        std::vector<Model> models;
    };
    struct CellKey {
        bool near;
        int x, z;
        auto operator<=>(const CellKey&) const = default;
    };
    struct BatchKey {
        std::string group;
        WorldCategory category;
        bool lightPools;
        auto operator<=>(const BatchKey&) const = default;
    };
    using Cell = std::map<BatchKey, Batch>;

    static std::shared_ptr<Mesh> Merge(std::string name, const std::vector<Model>& models, bool lightPools);

    void Add(const BatchKey& key, const Bounds& bounds, Model model);

    Object& root;
    GroundCover& cover;
    std::shared_ptr<Material> material;
    std::map<CellKey, Cell> cells;
};

/// A named part of the scenery, such as "City": the parent object of what is put into it. A cheap handle.
///
/// The category decides how far a model is seen. `Building` and `Station` are drawn at any distance and cast shadows,
/// so they should hold outlines; trim belongs in `BuildingDetail`, `RoadObject`, `Vegetation` or `SmallDecor`.
/// `Ground` is for paving: it is drawn over the terrain that it lies on.
class SceneryGroup {
public:
    Object& Root() const { return *root; }

    /// A model drawn around its own origin, which is the middle of its base; +z is its front. It must fit in `size`.
    /// No tree will grow where it stands. If it collides, it does so as that whole box.
    void Put(WorldCategory category, const Place& place, Vec3 size, Recipe recipe,
             Collides collides = Collides::No) const;
    /// A model drawn in the world's coordinates, for what follows a road or a track. Keep it under about 100 m long.
    void Draw(WorldCategory category, const Bounds& bounds, Recipe recipe) const;

    /// A box that stops cameras, rain and trains; `place` is the middle of its base.
    void Collider(const Place& place, Vec3 size) const;
    /// The patch of light under a lamp, on the surface at `center`. Shown only after dark.
    void LightPool(Vec3 center, float radius) const;

private:
    friend class Scenery;
    SceneryGroup(Scenery& scenery, Object& root) : scenery(&scenery), root(&root) {}

    Scenery* scenery;
    Object* root;
};

}  // namespace Railway::Content

/*
 * Sorts models into cells of the map, and within a cell into batches by group, category and
 * whether they are pools of light. A `SceneryGroup` only files recipes and bounds here, reserves
 * ground and makes colliders; no streamed mesh is drawn yet. `Finish` then gives each batch a
 * renderer without a mesh and registers, under the cell's path, a function that runs the recipes
 * and merges their meshes on demand. It moves the batches into those functions, so everything has
 * to be added before it.
 */
#include "content/map/Scenery.h"

#include "content/map/GroundCover.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/CellStreaming.h"
#include "game/world/NightLights.h"
#include "game/world/WorldRegistry.h"

#include <fmt/format.h>

namespace Railway::Content {

using namespace Game;

namespace {

/// Metres. Small things are culled by the distance to their cell, so theirs are smaller.
constexpr float FarCellSize = 160, NearCellSize = 100;
constexpr float Foundation = 3;  ///< metres by which a model may reach below its place
constexpr float TreeMargin = 2;  ///< metres
constexpr Color WindowLight{1, 0.8f, 0.42f};
constexpr Color PoolLight{0.6f, 0.46f, 0.22f};
constexpr float PoolLift = 0.05f;  ///< metres
constexpr int PoolSides = 12;

// Batches know their group by name alone, so finding the existing child is what leads `Finish`
// back to the same object.
Object& ChildNamed(Object& parent, const std::string& name) {
    Object* child = parent.Find(name);
    return child ? *child : parent.AddChild(name);
}

/// A disc of radius 1 that fades from its middle to its edge.
MeshData UnitPool() {
    MeshData pool{.positions = {Vec3()}, .normals = {Axis::Up}, .colors = {Color::White}};
    for (std::uint32_t i = 0; i < PoolSides; ++i) {
        pool.positions.push_back(Place{{}, 360.f * static_cast<float>(i) / PoolSides}.Forward());
        pool.normals.push_back(Axis::Up);
        pool.colors.push_back(Color::White.WithAlpha(0));
        // Vertex 0 is the middle, so the rim starts at 1. The remainder closes the fan: the last
        // triangle is 0, 12, 1.
        pool.SubMesh().insert(pool.SubMesh().end(), {0, i + 1, (i + 1) % PoolSides + 1});
    }
    return pool;
}

}  // namespace

Scenery::Scenery(Object& root, GroundCover& cover)
    : root(root), cover(cover), material(Material::Lit(Color::White, "Scenery")) {}

SceneryGroup Scenery::Group(const std::string& name) {
    return {*this, ChildNamed(root, name)};
}

std::shared_ptr<Mesh> Scenery::Bake(std::string name, const Recipe& recipe) {
    // Going through `Merge` turns the alpha over here too, so the shared material lights baked and
    // streamed meshes alike.
    return Merge(std::move(name), {{Mat4(1), recipe}}, false);
}

std::shared_ptr<Mesh> Scenery::Merge(std::string name, const std::vector<Model>& models, bool lightPools) {
    MeshData merged;
    merged.SubMesh();
    // Pools have an empty recipe, which would throw if called. Their alpha is the fade towards the
    // rim, so it must not be turned over as it is below.
    if (lightPools) {
        const MeshData pool = UnitPool();
        for (const Model& model : models) merged.Append(pool, model.transform);
    } else {
        LowPolyMesh sketch(LowPolyMesh::Paint::Vertices);
        for (const Model& model : models) {
            // One sketch serves all models; without this, each would be merged again along with
            // the next.
            sketch.Clear();
            model.recipe(sketch);
            merged.Append(sketch.Data(), model.transform);
        }
        // The material glows by the vertex's alpha, and plain colours are opaque.
        for (Color32& color : merged.colors) color.a = 255 - color.a;
    }
    return Mesh::Create(std::move(name), std::move(merged), MeshAccess::DrawOnly);
}

void Scenery::Add(const BatchKey& key, const Bounds& bounds, Model model) {
    const bool near = WorldVisibilityProfile::Distance(key.category, 0) > 0;
    // The centre alone picks the cell, so a model across a border is not split and the batch's
    // bounds may reach outside the cell. Rounding down keeps the two sides of zero apart: in near
    // cells, x = -30 falls in -1 and x = 30 in 0.
    const Vec2 cell = OnMap(bounds.Center()) / (near ? NearCellSize : FarCellSize);
    Batch& batch = cells[{near, FloorToInt(cell.x), FloorToInt(cell.y)}][key];
    batch.bounds.Include(bounds);
    batch.models.push_back(std::move(model));
}

void Scenery::Finish() {
    const auto paving = material->Copy("Paving");
    paving->depthOffset = 1;
    const auto pool = Material::Unlit(PoolLight, "Light pool");
    pool->additive = true;
    pool->depthOffset = 3;

    auto& streaming = root.Add<CellStreaming>();
    auto& registry = root.Add<WorldRegistry>();
    auto& lights = root.Add<NightLights>();
    for (const auto& day : {material, paving}) {
        // Copied after the depth offset is set, so that paving keeps it at night.
        const auto night = day->Copy(day->name + " at night");
        night->emission = WindowLight;
        lights.swaps.push_back({day, night});
    }

    for (auto& [place, batches] : cells) {
        const std::string name = fmt::format("{}_{}_{}", place.near ? "near" : "far", place.x, place.z);
        CellStreaming::Unit& unit = streaming.units.emplace_back();
        unit.path = "Cells/" + name;
        unit.near = place.near;
        for (const auto& [key, batch] : batches) {
            // Pools are tested first because they are filed under `Ground` as well, and would
            // otherwise look like paving.
            const auto& look = key.lightPools ? pool : key.category == WorldCategory::Ground ? paving : material;
            auto& renderer = Group(key.group).Root().AddChild(name).Add<MeshRenderer>(nullptr, look);
            renderer.isStatic = true;
            if (key.lightPools) lights.nightOnly.push_back(&renderer);
            registry.Add(&renderer, key.category);
            unit.bounds.Include(batch.bounds);
            // Filters, bounds and the meshes made later all follow the order of the same map, so
            // equal indices belong to the same batch. Keep the loops in step.
            unit.filters.push_back(&renderer);
            unit.rendererBounds.push_back(batch.bounds);
        }
        // The batches are moved only after the loop above has read them. The function owns its
        // cell and copies the name, so it can outlive this object and make the meshes again.
        Resources::Register<CellMeshSet>(unit.path, [name, cell = std::make_shared<const Cell>(std::move(batches))] {
            auto set = std::make_shared<CellMeshSet>();
            for (const auto& [key, batch] : *cell)
                set->meshes.push_back(Merge("Merged_" + name, batch.models, key.lightPools));
            return set;
        });
    }
    cells.clear();
}

void SceneryGroup::Put(WorldCategory category, const Place& place, Vec3 size, Recipe recipe, Collides collides) const {
    // The origin is at the base, so the box reaches below it to take in foundations on sloping
    // land.
    const Bounds box{{-size.x / 2, -Foundation, -size.z / 2}, {size.x / 2, size.y, size.z / 2}};
    scenery->Add({root->name, category, false}, box.Transformed(place.Matrix()), {place.Matrix(), std::move(recipe)});
    scenery->cover.Reserve(Area{place, OnMap(size)}.Grown(TreeMargin));
    if (collides == Collides::Yes) Collider(place, size);
}

void SceneryGroup::Draw(WorldCategory category, const Bounds& bounds, Recipe recipe) const {
    scenery->Add({root->name, category, false}, bounds, {Mat4(1), std::move(recipe)});
}

void SceneryGroup::Collider(const Place& place, Vec3 size) const {
    ChildNamed(*root, "Colliders")
        .AddChild("Box", place.At(0, size.y / 2, 0), place.Rotation())
        .Add<BoxCollider>(Vec3(), size);
}

void SceneryGroup::LightPool(Vec3 center, float radius) const {
    // The disc has radius 1, so the scale is the radius itself. The small lift keeps it from
    // flickering against the surface.
    scenery->Add({root->name, WorldCategory::Ground, true}, Bounds::Around(center, {2 * radius, 1, 2 * radius}),
                 {Compose(center + Axis::Up * PoolLift, {}, Vec3(radius)), {}});
}

}  // namespace Railway::Content

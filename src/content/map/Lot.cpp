/*
 * Turns recipes into scenery in two passes. The first runs a recipe into a scratch mesh to learn
 * its box in the lot's own frame; the box then gives the bounds, the collider and the ground to
 * reserve. The second draws it for good, either as part of a scenery group or baked into a mesh
 * for an object of its own.
 */
#include "content/map/Lot.h"

#include "content/map/Shapes.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/Rotor.h"

namespace Railway::Content {

namespace {

constexpr float TreeMargin = 2;                           ///< metres
constexpr float PavingHeight = 0.06f, LayerStep = 0.02f;  ///< metres

Bounds Measure(const Recipe& recipe) {
    // One sketch per thread serves every call, so it must be emptied first, and a recipe must not
    // measure another while it runs.
    thread_local LowPolyMesh sketch(LowPolyMesh::Paint::Vertices);
    sketch.Clear();
    recipe(sketch);
    Bounds box;
    for (const Vec3& position : sketch.Data().positions) box.Include(position);
    return box;
}

}  // namespace

Lot Lot::Placed(const Place& place) const {
    Lot lot = *this;
    lot.frame = place;
    return lot;
}

Bounds Lot::Add(WorldCategory category, const Recipe& recipe) const {
    const Bounds box = Measure(recipe);
    const Mat4 matrix = frame.Matrix();
    // Captures copies, so that the drawing does not depend on this lot, which is often a
    // temporary.
    group.Draw(category, box.Transformed(matrix), [matrix, recipe](LowPolyMesh& m) {
        m.xf = matrix;
        recipe(m);
    });
    map->cover.Reserve(Area::Between(frame, OnMap(box.min), OnMap(box.max)).Grown(TreeMargin));
    return box;
}

void Lot::Building(const Recipe& recipe) const {
    const Bounds box = Add(WorldCategory::Building, recipe);
    // The collider stands under the middle of the model, not on the lot's spot: a model from x = 0
    // to 10 gets it at x = 5.
    At(box.Center().x, box.Center().z).Raised(box.min.y).Collider(box.Size());
}

Object& Lot::Apart(std::string name, const Recipe& recipe) const {
    const Bounds box = Measure(recipe);
    map->cover.Reserve(Area::Between(frame, OnMap(box.min), OnMap(box.max)).Grown(TreeMargin));
    Object& object = Show(Spawn(name), Scenery::Bake(name, recipe));
    object.Add<BoxCollider>(box.Center(), box.Size());
    return object;
}

void Lot::Pave(Vec2 low, Vec2 high, Color color, int layer) const {
    const Vec3 center = AtHeight((low + high) / 2.f, PavingHeight + LayerStep * static_cast<float>(layer));
    Surface([=](LowPolyMesh& m) { Patch(m, center, high - low, color); });
    // No grass grows through it; the soft border of the paint stays under the paving.
    const Vec2 inset = glm::min(Vec2(GroundCover::Spacing / 2), (high - low) / 4.f);
    // Paving of 20 by 4 m is inset by 2 and 1 m, which leaves 16 by 2 m to paint. The quarter
    // limit keeps narrow strips from turning inside out.
    Paint(low + inset, high - inset, Soil::Verge);
}

Object& Lot::Spawn(std::string name) const {
    return group.Root().AddChild(std::move(name), frame.position, frame.Rotation());
}

Object& Lot::Show(Object& object, const std::shared_ptr<Mesh>& mesh) const {
    object.Add<MeshRenderer>(mesh, map->scenery.SharedMaterial());
    return object;
}

void Lot::Turning(const std::shared_ptr<Mesh>& mesh, float period, float swing) const {
    // The axle holds the lot's position and heading, so the rotor's own turning starts from a
    // clean local frame.
    auto& rotor = Show(Spawn("Axle").AddChild("Rotor"), mesh).Add<Game::Rotor>();
    rotor.period = period;
    rotor.swing = swing;
    rotor.phase = Repeat(frame.position.x * 0.37f + frame.position.z * 0.11f, 1);  // no two in step
}

}  // namespace Railway::Content

/*
 * Builds the crossings of roads and of station footpaths, each as a LevelCrossing object with its
 * lamps, and for roads also its arms and plates. What stands still goes into the shared "Lineside"
 * scenery; what moves or changes its material becomes a child object, and the crossing gets a
 * pointer to it. One builder serves the whole map, so that all crossings share the same baked
 * meshes and lamp materials. The finished crossings are recorded in the map, road ones in the
 * plan's order and footpath ones under their site's id.
 */
#include "content/map/Shapes.h"
#include "content/map/Sweep.h"
#include "content/map/railway/Railway.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/traffic/LevelCrossing.h"

namespace Railway::Content {

namespace {

constexpr float BarrierSetback = 8.5f;  ///< metres from the line's centre, square to it
constexpr float ArmLength = 4.8f, ArmHeight = 1.05f;
constexpr float LampHeight = 2.5f, LampSpread = 0.36f;
constexpr float FootLampSetback = 6, FootpathWidth = 3;
constexpr Color Red = Color::Hex(0xD8352A), White = Color::Hex(0xF4F2EC), Black = Color::Hex(0x25272B);
constexpr Color Grey = Color::Hex(0x8B9096), Planks = Color::Hex(0xA98657);

/// Along +z from its pivot.
void DrawArm(LowPolyMesh& mesh) {
    // Stripes start at the pivot and alternate from red; an odd number makes the tip red as well.
    constexpr int Stripes = 7;
    constexpr float Stripe = ArmLength / Stripes;
    for (int i = 0; i < Stripes; ++i)
        mesh.Box({0, 0, Stripe * (static_cast<float>(i) + 0.5f)}, {0.07f, 0.17f, Stripe}, i % 2 ? White : Red);
    // The counterweight lies behind the pivot, from z = -0.8 to 0, and so swings down as the arm
    // goes up.
    mesh.Box({0, 0, -0.4f}, {0.14f, 0.34f, 0.8f}, Black);
}

// Hinged at z = 0, with the bright strip along the free edge that rises when the pivot turns.
void DrawPlate(LowPolyMesh& mesh) {
    mesh.Box({0, 0, 0.5f}, {2.8f, 0.05f, 1}, Color::Hex(0x6C7076));
    mesh.Box({0, 0, 1.04f}, {2.8f, 0.07f, 0.1f}, Color::Hex(0xF2C230));
}

void DrawLens(LowPolyMesh& mesh) {
    mesh.Cylinder({}, {0, 0, 0.06f}, 0.17f, Glowing(Color::White));
}

/// The post with its lamp board and cross, facing +z.
void DrawPost(LowPolyMesh& mesh) {
    constexpr float CrossHeight = 3.4f;
    mesh.Cylinder({0, -1, 0}, {0, 3.8f, 0}, 0.07f, Grey, 6);
    mesh.Box({0, LampHeight, 0.08f}, {1.25f, 0.52f, 0.1f}, Black);
    // The roll also shifts each board by 5 mm, to z = 0.085 and 0.095 for the red ones, so that
    // crossing boards never share a plane and flicker.
    for (const float roll : {-35.f, 35.f}) {
        mesh.Box({0, CrossHeight, 0.09f + roll / 7000}, {1.5f, 0.24f, 0.03f}, Red, Euler(0, 0, roll));
        mesh.Box({0, CrossHeight, 0.12f + roll / 7000}, {1.38f, 0.13f, 0.03f}, White, Euler(0, 0, roll));
    }
}

void DrawDrive(LowPolyMesh& mesh) {
    mesh.Box({0, 0.15f, -0.3f}, {0.5f, 2.3f, 0.42f}, White);
}

/// Reaches out along +z.
void DrawFloodlight(LowPolyMesh& mesh) {
    mesh.Taper({0, -1, 0}, {0, 6.4f, 0}, 0.12f, 0.07f, Grey, 5, false);
    Beam(mesh, {0, 6.3f, 0}, {0, 6.7f, 2}, Vec2(0.09f), Grey);
    mesh.Box({0, 6.62f, 2.3f}, {0.4f, 0.18f, 0.8f}, Glowing(White));
}

void DrawKeepersHut(LowPolyMesh& mesh) {
    mesh.Box({0, 0.8f, 0}, {3.2f, 3.6f, 3.6f}, Color::Hex(0xF0D58C));
    // The four-sided cone is turned by 45 degrees to bring its edges parallel to the walls. The
    // transform applies to whatever is drawn next, so it is reset before the remaining boxes.
    mesh.xf = Compose({0, 2.6f, 0}, Euler(0, 45, 0));
    mesh.Taper({}, {0, 1.3f, 0}, 3, 0, Color::Hex(0xB5482F), 4);
    mesh.xf = Mat4(1);
    // Slightly wider than the hut, 3.26 m against 3.2 m, so one box shows as a window on both
    // sides. The door below works the same way along z.
    mesh.Box({0, 1.6f, 0}, {3.26f, 0.9f, 1.6f}, Glowing(Color::Hex(0x46657F)));
    mesh.Box({0, 1, 0}, {0.9f, 2, 3.66f}, Color::Hex(0x5A7A52));
}

class CrossingBuilder {
public:
    explicit CrossingBuilder(MapBuild& map)
        : map(map), group(map.scenery.Group("Lineside")), parent(map.root.AddChild("Level crossings")) {}

    LevelCrossing& ForRoad(const RoadCrossing& planned) {
        const Road& road = map.country.roads[planned.road];
        const Place center = road.PlaceAt(planned.along),
                    line = map.country.railway.PlaceAt(planned.line, planned.chainage);
        // This is 1 where road and line meet squarely and falls toward 0 as they become parallel,
        // where the setback would grow without limit.
        const float skew = std::abs(Dot(center.Forward(), line.Right()));
        // The setback is measured along the road. A square crossing gives 8.5 m; at 60 degrees
        // (skew 0.866) a road 8 m wide gives 9.8 + 2 = 11.8 m. The max keeps rounding from putting
        // a negative number under the root.
        const float setback = BarrierSetback / skew + road.width / 2 * std::sqrt(std::max(1 - Square(skew), 0.f));
        LevelCrossing& crossing = Create(road.id, center);
        crossing.barrierDistance = setback + 2;
        for (const float way : {1.f, -1.f}) {
            // Faces the vehicles that come from this side, whose own right is its left.
            const Place gate = road.PlaceAt(planned.along + way * setback).Moved(0, 0, 0, way > 0 ? 0 : 180);
            // Negative x is the right-hand side of the arriving vehicles, so lamps and arm stand
            // on their side and the floodlight on the opposite one.
            const float verge = -road.width / 2 - 0.8f;
            AddLamps(crossing, gate.Moved(verge, 0, 1.2f));
            group.Put(WorldCategory::RoadObject, gate.Moved(-verge, 0, -0.5f, -90), {1, 7, 5.4f}, DrawFloodlight);
            group.LightPool(gate.position, road.width);
            // Turned by 90 degrees, because the arm is drawn along +z and has to reach across the
            // road. From its pivot 1.1 m outside the road's edge, it covers the nearest 3.7 m of
            // the road.
            const Place drive = gate.Moved(verge, 0, 0, 90);
            group.Put(WorldCategory::RoadObject, drive, {1, 1.5f, 1.5f}, DrawDrive);
            // Arms start at the open angle and plates lie flat, so a new crossing is open to
            // traffic.
            crossing.arms.push_back(
                &AddPivot(crossing, "Arm", drive.Moved(0.3f, ArmHeight, -0.3f), arm, crossing.openAngle));
            crossing.blockers.push_back(
                &AddPivot(crossing, "Plate", gate.Moved(-road.width / 4, 0.03f, -2.2f), plate, 0));
        }
        const Place hut = center.Moved(road.width / 2 + 5, 0, setback + 2);
        // The hut stands beside the road, so it takes its height from the ground there and keeps
        // only its heading.
        group.Put(WorldCategory::BuildingDetail, {map.country.OnGround(OnMap(hut.position)), hut.yaw}, {4.4f, 4, 4.4f},
                  DrawKeepersHut, Collides::Yes);
        return crossing;
    }

    // The site's layout must have a foot crossing, since the optional is read unchecked; the
    // caller tests it. The place is turned by 90 degrees so that +z runs along the path, across
    // the tracks.
    LevelCrossing& ForPath(const Site& site) {
        const Place center = site.frame.Moved(0, 0, *site.Layout().footCrossing, 90);
        LevelCrossing& crossing = Create(site.id, center);
        crossing.pedestrian = crossing.steady = true;
        for (const float turn : {0.f, 180.f})
            AddLamps(crossing, center.Moved(0, 0, 0, turn).Moved(-FootpathWidth / 2 - 0.5f, 0, FootLampSetback));
        group.Put(WorldCategory::RoadObject, center, {FootpathWidth, 1, 16}, [](LowPolyMesh& mesh) {
            constexpr float Top = RailAboveGround - 0.03f;
            // The sweep runs across the path's width, which makes the profile its length: a ramp
            // of 3.8 m, a level top 3 cm below the rails, and a ramp down.
            Sweep(mesh, std::array{Place{{-FootpathWidth / 2, 0, 0}, 90}, Place{{FootpathWidth / 2, 0, 0}, 90}},
                  {{-8, 0, Planks.Shaded(0.9f)}, {-4.2f, Top, Planks}, {4.2f, Top, Planks.Shaded(0.9f)}, {8, 0}});
            for (const float x : {-FootpathWidth / 2, FootpathWidth / 2})
                mesh.Face({{x, 0, -8}, {x, Top, -4.2f}, {x, Top, 4.2f}, {x, 0, 8}}, Axis::Right * x,
                          Planks.Shaded(0.7f));
        });
        return crossing;
    }

private:
    LevelCrossing& Create(const std::string& name, const Place& center) {
        auto& crossing = parent.AddChild(name, center.position, center.Rotation()).Add<LevelCrossing>();
        crossing.lampOn = lampOn;
        crossing.lampOff = lampOff;
        return crossing;
    }

    static Object& AddPart(LevelCrossing& crossing, std::string name, const Place& place) {
        Object& part = crossing.Owner().AddChild(std::move(name));
        part.SetPose(place.position, place.Rotation());
        return part;
    }

    // Two objects are nested: the outer one holds the place and heading, the inner one only the
    // tilt about its right axis. The inner one is returned, so it can be turned without losing the
    // heading.
    Object& AddPivot(LevelCrossing& crossing, std::string name, const Place& place, std::shared_ptr<Mesh> mesh,
                     float angle) {
        Object& pivot = AddPart(crossing, std::move(name), place).AddChild("Pivot", {}, AngleAxis(angle, Axis::Right));
        pivot.Add<MeshRenderer>(std::move(mesh), map.scenery.SharedMaterial());
        return pivot;
    }

    void AddLamps(LevelCrossing& crossing, const Place& post) {
        group.Put(WorldCategory::RoadObject, post, {1.5f, 4, 1}, DrawPost);
        for (const float x : {-LampSpread, LampSpread}) {
            // The lenses sit on the front face of the lamp board, at 0.08 + 0.05 = 0.13. Each is
            // its own object with the unlit material, so that it can be switched apart from the
            // post.
            auto& lamp = AddPart(crossing, "Lamp", post.Moved(x, LampHeight, 0.13f)).Add<MeshRenderer>(lens, lampOff);
            lamp.shadows = ShadowCasting::Off;
            crossing.lamps.push_back(&lamp);
        }
    }

    static std::shared_ptr<Material> BurningLamp() {
        const auto material = Material::Lit(Red, "Crossing lamp on");
        material->emission = {1.6f, 0.12f, 0.05f};
        return material;
    }

    MapBuild& map;
    SceneryGroup group;
    Object& parent;
    std::shared_ptr<Mesh> arm = Scenery::Bake("Crossing arm", DrawArm);
    std::shared_ptr<Mesh> plate = Scenery::Bake("Crossing plate", DrawPlate);
    std::shared_ptr<Mesh> lens = Scenery::Bake("Crossing lens", DrawLens);
    std::shared_ptr<Material> lampOn = BurningLamp();
    std::shared_ptr<Material> lampOff = Material::Lit(Color::Hex(0x4A1512), "Crossing lamp off");
};

}  // namespace

void BuildLevelCrossings(MapBuild& map) {
    CrossingBuilder builder(map);
    for (const RoadCrossing& crossing : map.country.crossings) map.roadCrossings.push_back(&builder.ForRoad(crossing));
    for (const Site& site : map.country.railway.sites)
        if (site.Layout().footCrossing) map.footCrossings[site.id] = &builder.ForPath(site);
}

}  // namespace Railway::Content

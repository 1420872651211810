/*
 * Measures the catalog's vehicles and the road models against what the game expects of them:
 * platform clearance, couplers, seats, doors, the driver's view, lamps and triangle budgets. Look
 * flattens one level of detail into triangles in the model's space, and its Sight casts a ray
 * through them, so many checks ask how far an eye at some point can see. Rolling stock is
 * instantiated inactive; the lamp test alone puts it on a track and runs frames. The tests walk
 * the catalog itself, so a new entry is checked without new code.
 */
#include "content/vehicles/RoadVehicles.h"
#include "content/vehicles/VehicleModels.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/LodGroup.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Prefab.h"
#include "game/core/GameCatalog.h"
#include "game/core/GameData.h"
#include "game/stations/PassengerDoors.h"
#include "game/stations/RearViewMount.h"
#include "game/trains/LocoHeadlights.h"
#include "game/trains/LocomotiveController.h"
#include "game/trains/RailCar.h"
#include "game/trains/RailVehicle.h"
#include "game/trains/VehicleVisuals.h"
#include "support/TrackLayout.h"

#include <gtest/gtest.h>

#include <set>

namespace Railway::Content {
namespace {

using namespace Game;

// Heights count from the model's y = 0, and the edge counts sideways from its middle line.
constexpr float PlatformHeight = 1.2f, PlatformEdge = 1.75f, WireHeight = 6;
/// Passengers board this far in from a platform's edge, and reach this far to either side of their middle.
constexpr float BoardingInset = 0.55f, FigureReach = 0.35f;

/// One level of detail of a model, in the model's own space.
struct Look {
    std::vector<Vec3> opaque;  ///< three corners a triangle
    // Covers the opaque triangles alone, so glass does not widen it.
    Bounds bounds;
    int triangles = 0;
    // A mesh part counts once, however many renderers share it.
    std::set<std::pair<const Mesh*, int>> draws;

    Look(const Object& model, int level) {
        for (const Renderer* renderer : model.Get<LodGroup>()->Levels().at(level).renderers) {
            const Mesh& mesh = *renderer->Owner().Get<MeshRenderer>()->GetMesh();
            // Going through world space and back removes the model's own placement, so the result
            // is the same wherever it stands.
            const Mat4 toModel = model.WorldToLocal() * renderer->Owner().LocalToWorld();
            triangles += mesh.TriangleCount();
            for (int part = 0; part < mesh.SubMeshCount(); ++part) {
                draws.emplace(&mesh, part);
                // Blended parts such as glass cost triangles and a draw, which are already counted
                // here, but they neither block the view nor extend the bounds.
                if (renderer->GetMaterial(part)->IsBlended()) continue;
                // Corners are copied index by index, so shared ones repeat and the winding is
                // kept, which Sight needs to tell front from back.
                for (const std::uint32_t index : mesh.Data().subMeshes[part])
                    bounds.Include(opaque.emplace_back(TransformPoint(toModel, mesh.Data().positions[index])));
            }
        }
    }

    /// Metres to the first thing that an eye would see in that direction.
    float Sight(Vec3 eye, Vec3 direction) const {
        direction = Normalized(direction);
        // Stays infinite when nothing is hit, and the tests compare with exactly that for a free
        // view.
        float nearest = Infinity;
        for (std::size_t i = 0; i < opaque.size(); i += 3) {
            // With the corners taken relative to the eye, the ray starts at the origin.
            const Vec3 a = opaque[i] - eye, b = opaque[i + 1] - eye, c = opaque[i + 2] - eye;
            const Vec3 normal = Cross(b - a, c - a);
            // The ray must pass on the inner side of each edge. The small tolerance keeps it from
            // slipping through the seam between two triangles.
            const auto within = [&](Vec3 from, Vec3 to) { return Dot(Cross(from, to), direction) <= 1e-6f; };
            // A face counts when it is turned toward the eye and lies ahead of it; from behind it
            // is invisible. For a floor 1 m below an eye that looks straight down, both products
            // are -1, so the distance is 1.
            if (Dot(normal, direction) < -1e-6f && Dot(normal, a) < 0 && within(a, b) && within(b, c) && within(c, a))
                nearest = std::min(nearest, Dot(normal, a) / Dot(normal, direction));
        }
        return nearest;
    }
};

class RollingStock : public testing::Test {
protected:
    RollingStock() { RegisterVehicleModels(); }

    static Object& Model(const VehicleDefinition& definition) { return definition.Prefab()->InstantiateInactive(); }

    static void ExpectSoundVehicle(const Object& model, int triangleBudget) {
        const RailVehicle& vehicle = *model.Get<RailVehicle>();
        const Look near(model, 0), far(model, 1);
        EXPECT_LE(near.triangles, triangleBudget);
        EXPECT_LE(near.draws.size(), 8u);
        // The far level may have a quarter of the near one's triangles, so 4400 allow 1100, and
        // must be a single draw.
        EXPECT_LE(far.triangles, near.triangles / 4);
        EXPECT_EQ(far.draws.size(), 1u);
        EXPECT_NEAR(near.bounds.min.y, 0, 0.01f);
        // Vehicles are lined up by their coupler distances, so a model that ends elsewhere would
        // leave a gap or run into its neighbour.
        EXPECT_NEAR(near.bounds.max.z, vehicle.frontCouplerDistance, 0.03f);
        EXPECT_NEAR(near.bounds.min.z, -vehicle.rearCouplerDistance, 0.03f);
        // Both conditions must hold for a corner to offend: above the platform's height the body
        // may be wider than its edge.
        EXPECT_TRUE(std::ranges::none_of(
            near.opaque, [](Vec3 corner) { return corner.y < PlatformHeight && std::abs(corner.x) > PlatformEdge; }));
        EXPECT_TRUE(model.Get<BoxCollider>());
        EXPECT_GE(vehicle.wheels.size(), 4u);
        for (const Object* wheel : vehicle.wheels) {
            // A wheel has to be a direct child for its local height to count from the model's y =
            // 0. At exactly one radius its rim touches that level.
            EXPECT_EQ(wheel->Parent(), &model);
            EXPECT_EQ(wheel->LocalPosition().y, vehicle.wheelRadius);
        }
    }

    static void ExpectRoomForPassengers(const Object& model, float capacity) {
        const auto* doors = model.Get<PassengerDoors>();
        ASSERT_TRUE(doors);
        EXPECT_GE(static_cast<float>(doors->seats.size()), capacity);
        EXPECT_NEAR(doors->aisle.y, PlatformHeight, 0.05f);
        // Look copies the triangles, so this one keeps the doors closed after the leaves are moved
        // below.
        const Look shut(model, 0);
        for (const PassengerDoors::Seat& seat : doors->seats) {
            // From 1 m above the seat's position the first surface must be 1 m down, which puts
            // the position on top of the cushion.
            EXPECT_NEAR(shut.Sight(seat.position + Axis::Up, Axis::Down), 1, 0.01f);
            // Just above the cushion, in the direction the passenger faces, more than 0.8 m must
            // be free.
            EXPECT_GT(shut.Sight(seat.position + Vec3(0, 0.2f, 0), Euler(0, seat.yaw, 0) * Axis::Forward), 0.8f);
        }
        // Entry points are expected in order from rear to front, and there must be at least one.
        const float rear = doors->entryPoints.front(), front = doors->entryPoints.back();
        EXPECT_GT(shut.Sight(doors->Floor(rear) + Vec3(0, 0.2f, 0), Axis::Forward), front - rear) << "the aisle";
        // Halfway between seats 0 and 8, so the check depends on the order of the seats and needs
        // nine of them.
        const float firstBay = (doors->seats[0].position.z + doors->seats[8].position.z) / 2;
        // The ray starts outside and crosses the whole car, so it stays free only if the windows
        // on both sides line up.
        EXPECT_EQ(shut.Sight({5, 2.6f, firstBay}, Axis::Left), Infinity) << "the windows";

        // The leaves of a doorway part along z. Seen from outside, left is +z on the left side and
        // -z on the right, hence the opposite signs.
        for (const auto& [leaves, slide] : {std::pair{&doors->leftSideOpenLeft, 1.f},
                                            {&doors->leftSideOpenRight, -1.f},
                                            {&doors->rightSideOpenLeft, -1.f},
                                            {&doors->rightSideOpenRight, 1.f}})
            for (Object* leaf : *leaves)
                leaf->SetLocalPosition(leaf->LocalPosition() + Vec3(0, 0, slide * doors->openDistance));
        const Look open(model, 0);
        for (const float z : doors->entryPoints) {
            // The eye is at x = 5, so less than 4 m means that the ray is stopped before x = 1, by
            // the near door. It is aimed a little off the middle, where the leaves meet.
            EXPECT_LT(shut.Sight({5, 1.6f, z + 0.2f}, Axis::Left), 4);
            // Both sides are open now, so the view must pass right through, 0.3 m to either side
            // of the middle.
            for (const float aside : {-0.3f, 0.3f}) EXPECT_EQ(open.Sight({5, 1.6f, z + aside}, Axis::Left), Infinity);
        }
    }

    Scene scene;
    std::shared_ptr<const GameCatalog> catalog = GameData::LoadCatalog();
};

TEST_F(RollingStock, EveryLocomotiveOfTheCatalogHasAModelThatSuitsIt) {
    for (const auto& definition : catalog->locomotives) {
        SCOPED_TRACE(definition->id);
        ASSERT_TRUE(definition->Prefab());
        const Object& model = Model(*definition);
        ExpectSoundVehicle(model, 4500);
        // Compares two truths: an electric locomotive must reach the wire to within 5 cm, and any
        // other must not.
        EXPECT_EQ(std::abs(Look(model, 0).bounds.max.y - WireHeight) < 0.05f,
                  definition->type == LocomotiveType::Electric);
        EXPECT_NEAR(model.Get<RailVehicle>()->emptyMass, definition->carriesPassengers ? 55e3 : 130e3, 10e3);
        // The mirror view is taken outside the cab, but short of the passengers who walk by it on the platform.
        const float mirror = -model.Get<RearViewMount>()->Point(-1, 1)->Position().x;
        EXPECT_GT(mirror, 1.6f);
        // The limit comes to 1.75 + 0.55 - 0.35 = 1.95 m from the middle.
        EXPECT_LT(mirror, PlatformEdge + BoardingInset - FigureReach);
        if (definition->carriesPassengers) ExpectRoomForPassengers(model, definition->passengerCapacity);
    }
}

TEST_F(RollingStock, EveryWagonOfTheCatalogHasAModelThatSuitsIt) {
    for (const auto& definition : catalog->wagons) {
        SCOPED_TRACE(definition->id);
        ASSERT_TRUE(definition->Prefab());
        const Object& model = Model(*definition);
        const bool seated = definition->cargoClass == CargoClass::Passengers;
        ExpectSoundVehicle(model, seated ? 1900 : 1600);
        EXPECT_EQ(model.Get<RailCar>()->CarType(), VehicleVisuals::CarTypeFor(definition->cargoClass));
        if (seated) ExpectRoomForPassengers(model, definition->capacity);
    }
}

TEST_F(RollingStock, TheDriverSeesTheTrackAndTheSignalsAboveADesk) {
    for (const auto& definition : catalog->locomotives) {
        SCOPED_TRACE(definition->id);
        const Object& model = Model(*definition);
        const Camera& camera = *model.Get<LocomotiveController>()->cabCamera;
        EXPECT_FALSE(camera.IsEnabled());
        const Look look(model, 0);
        const Vec3 eye = camera.Owner().Position();
        // The targets are points at rail height 0.8 m to either side and points 5 m up and 3.2 m
        // out, where signals stand. The locomotive's own body must not cross any of these lines.
        for (const float ahead : {22.f, 50.f, 400.f})
            for (const Vec2 target : {Vec2(-0.8f, 0), Vec2(0.8f, 0), Vec2(-3.2f, 5), Vec2(3.2f, 5)})
                EXPECT_EQ(look.Sight(eye, Vec3(target, eye.z + ahead) - eye), Infinity) << ahead << " m";
        for (const float yaw : {-70.f, -35.f, 0.f, 35.f, 70.f}) {
            // Inner surfaces must close the cab within 2.5 m. As faces seen from behind do not
            // count, a wall modelled from the outside alone shows up here as a hole.
            EXPECT_LT(look.Sight(eye, Euler(45, yaw, 0) * Axis::Forward), 2.5f) << "no hole below";
            EXPECT_LT(look.Sight(eye, Euler(-50, yaw, 0) * Axis::Forward), 2.5f) << "no hole above";
        }
    }
}

TEST_F(RollingStock, LampsLightUpOnTheLensesOfTheModel) {
    TrackLayout track;
    TrackSegment& line = track.Straight(100);
    for (const auto& definition : catalog->locomotives) {
        SCOPED_TRACE(definition->id);
        Object& model = Model(*definition);
        model.Get<RailVehicle>()->SetStart({line, 50, 1});
        model.SetActive(true);
        // The lamps are looked up after the model has been awake for a few frames, not straight
        // after activation.
        for (int frame = 0; frame < 3; ++frame) scene.RunFrame(0.02f);
        const Look look(model, 0);
        int lamps = 0;
        for (const Object* piece : model.Find(LocoHeadlights::RootName)->Children()) {
            if (piece->name != "Lamp") continue;
            ++lamps;
            const Vec3 outward = piece->LocalRotation() * Axis::Forward;
            // The eye stands 1 m out from the lamp and looks back, so the lens must be met at 1 m,
            // give or take 3 cm. It is raised by 1 cm to keep off the exact centre.
            EXPECT_NEAR(look.Sight(piece->LocalPosition() + outward + Vec3(0, 0.01f, 0), -outward), 1, 0.03f);
        }
        // Without a minimum, a model with no lamps would pass the loop unchecked.
        EXPECT_GE(lamps, 9);
        // Each model takes the same place on the line, so it has to be gone before the next one
        // wakes.
        model.DestroyNow();
    }
}

TEST(RoadModels, StandOnTheRoadAndCarryTheirBodyColourInTheFirstMaterial) {
    const Scene scene;
    const struct {
        RoadVehicles::Models models;
        bool recoloured;
    } kinds[] = {{RoadVehicles::Cars(), true},
                 {RoadVehicles::Trucks(), true},
                 {RoadVehicles::Buses(), false},
                 {{RoadVehicles::TramSection()}, false}};
    for (const auto& [models, recoloured] : kinds) {
        for (const auto& model : models) {
            SCOPED_TRACE(model->Root().name);
            const Mesh& mesh = *model->Root().Get<MeshRenderer>()->GetMesh();
            // Part 0 is what a colour override on slot 0 paints. Cars and trucks must have
            // triangles in it, while buses and trams leave it empty and keep their own colours.
            EXPECT_EQ(!mesh.Data().subMeshes[0].empty(), recoloured);
            EXPECT_LE(mesh.TriangleCount(), 1000);
            EXPECT_NEAR(mesh.LocalBounds().min.y, 0, 0.01f);
            // Centred along z, so that a vehicle can be placed by half its length.
            EXPECT_NEAR(mesh.LocalBounds().Center().z, 0, 0.05f);
            EXPECT_LE(mesh.LocalBounds().Size().x, 2.6f);
            EXPECT_LE(mesh.LocalBounds().Size().z, RoadVehicles::TramSectionPitch + 0.01f);
        }
    }
}

}  // namespace
}  // namespace Railway::Content

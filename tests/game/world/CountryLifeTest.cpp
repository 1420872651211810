/*
 * Checks the life around the line: farm machines, smoke, birds, ducks and sliding water. A test
 * fills a component's public lists with fields, chimneys or ponds, places the camera, sets the
 * time of day and runs the game long enough for the component to choose anew what to show. Shown
 * then finds the visible children by name. Counts that depend on the quality level are taken
 * through ByQuality, so that the expectations follow the level in use.
 */
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "game/world/ByQuality.h"
#include "game/world/FieldMachines.h"
#include "game/world/TimeOfDay.h"
#include "game/world/WaterFlow.h"
#include "game/world/WorldLife.h"
#include "support/LivingWorld.h"

namespace Railway::Game {
namespace {

using CountryLife = LivingWorld;
using testing::IsEmpty;
using testing::SizeIs;

TEST_F(CountryLife, TractorsShareTheirMeshesAndEachWheelTurnsByItsOwnSize) {
    FarmMachines::Rig hauler = FarmMachines::Tractor(camera, Color::White, FarmMachines::Tool::Trailer);
    const FarmMachines::Rig plain = FarmMachines::Tractor(camera, Color::White, FarmMachines::Tool::None);
    const FarmMachines::Rig odd = FarmMachines::Tractor(camera, {0.5f, 0.5f, 0.5f}, FarmMachines::Tool::None);
    const auto body = [](const FarmMachines::Rig& rig) {
        // Compares mesh pointers, so equality means one shared mesh and not merely the same shape.
        return rig.root->Find("Body")->Get<MeshRenderer>()->GetMesh();
    };
    EXPECT_EQ(body(hauler), body(plain));
    EXPECT_NE(body(odd), body(plain));
    // The mesh is named after its paint: 0.5 * 255 rounds to 128, which is 80 in hexadecimal for
    // each channel.
    EXPECT_EQ(body(odd)->name, "tractor 808080");
    EXPECT_FALSE(plain.trailer || plain.trailerBed || plain.reel);
    EXPECT_THAT(plain.wheels, SizeIs(4));
    ASSERT_THAT(hauler.wheels, SizeIs(8));
    // Radii run parallel to the wheels: the tractor's four first, then the trailer's four of 0.5
    // m. Roll depends on this pairing to turn each wheel by its own size.
    EXPECT_EQ(hauler.radii, (std::vector<float>{0.8f, 0.48f, 0.8f, 0.48f, 0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(hauler.wheels.back()->Parent()->Parent(), hauler.trailer.Get());

    hauler.Roll(0.4f);
    // A wheel turns by distance over radius: 0.4 / 0.8 = 0.5 radians here, and 0.4 / 0.5 = 0.8
    // radians for the trailer's last wheel below.
    EXPECT_NEAR(SignedAngle(Axis::Up, hauler.wheels.front()->Up(), Axis::Right), 0.5f * RadToDeg, 0.01f);
    EXPECT_NEAR(hauler.wheels.back()->Up().z, std::sin(0.8f), 1e-4f);

    // Standing still, a combine's reel goes on turning.
    FarmMachines::Rig combine = FarmMachines::Combine(camera, FarmMachines::CombineColors[0]);
    game.Run(0.5f);
    combine.Roll(0);
    // The reel turns by time, 70 degrees a second, and not by the distance rolled, which is 0
    // here.
    EXPECT_NEAR(combine.reelAngle, 70 * Time::Delta(), 1e-4f);
    EXPECT_EQ(combine.wheels.front()->LocalRotation(), Quat());
}

TEST_F(CountryLife, ACombineSweepsItsWholeFieldSmoothlyAndNeverLeavesIt) {
    for (const Rect area : {Rect{50, 20, 90, 50}, Rect{-60, -200, 50, 90}}) {
        auto& machines = Object::Create("Machines").Add<FieldMachines>();
        machines.fields = {{area.Min(), area.Max()}};
        machines.kinds = {FieldMachines::Wheat};
        game.Run(2);
        const Object& combine = *Shown(machines, "Combine").at(0);

        Bounds covered;
        // 6000 steps of 0.1 s make ten minutes, time for the combine to work its way over the
        // field.
        for (int step = 0; step < 6000; ++step) {
            const Vec3 before = combine.Position();
            game.Run(0.1f, 0.1f);
            const Vec3 moved = combine.Position() - before;
            // At most 3 m/s with a little room for rounding, so a jump between lanes would fail
            // here. The next check forbids moving backwards but allows standing still.
            ASSERT_LE(Length(moved), 0.301f);
            ASSERT_GE(Dot(moved, combine.Forward()), 0);
            covered.Include(combine.Position());
        }
        EXPECT_TRUE(area.Contains(OnMap(covered.min)) && area.Contains(OnMap(covered.max)));
        // Staying inside would also be true of a machine that never moves, so the ground covered
        // has to span more than 1320 square metres.
        EXPECT_GT(covered.Size().x * covered.Size().z, 66 * 20);
    }
}

TEST_F(CountryLife, AMachineSwingsRoundIntoItsFirstRunInsteadOfSnapping) {
    auto& machines = Object::Create("Machines").Add<FieldMachines>();
    machines.fields = {{-500, 10, 500, 50}};
    machines.kinds = {FieldMachines::Wheat};
    game.Run(Time::FixedStep);
    const Object& combine = *Shown(machines, "Combine").at(0);
    // After one step the combine still faces across the field, along z. Ten steps later it faces
    // along x, the long side of this 1000 by 40 m field, so the turn is spread over several steps.
    EXPECT_GT(combine.Forward().z, 0.5f);
    game.Run(10 * Time::FixedStep);
    EXPECT_GT(std::abs(combine.Forward().x), 0.9f);
}

TEST(FieldMachines, AnEndTurnGoesAtSixTenthsOfTheSpeedButNeitherCrawlsNorJumps) {
    // The turn is a half circle with the lane step as its diameter, whichever its sign. A step of
    // 6 at speed 3 is 9.42 m at 1.8 m/s, about 5.2 s. Speed 0 is raised to 0.5 m/s, and a step of
    // 0.5 at speed 4 would take 0.33 s but is held at one second.
    const struct {
        float laneStep, speed, seconds;
    } cases[] = {{6, 3, 6 * Pi / 2 / 1.8f}, {-4, 4, 4 * Pi / 2 / 2.4f}, {4, 0, 4 * Pi / 2 / 0.5f}, {0.5f, 4, 1}};
    for (const auto& [laneStep, speed, seconds] : cases)
        EXPECT_FLOAT_EQ(FieldMachines::TurnSeconds(laneStep, speed), seconds) << laneStep << ' ' << speed;
}

TEST_F(CountryLife, MachinesFollowTheCameraAndRestAtNight) {
    auto& machines = Object::Create("Machines").Add<FieldMachines>();
    // Fields 100 m wide, one every 200 m, reach from 0 to 7900 m. The nearest few to any camera
    // place on them therefore lie within 200 m times their number, the tolerance used below.
    for (int i = 0; i < 40; ++i) machines.fields.emplace_back(200.f * i, 0, 200.f * i + 100, 100);
    const int count = ByQuality(machines.count);
    for (const float x : {0.f, 6000.f}) {
        camera.SetPosition({x, 0, 0});
        game.Run(2.1f);
        EXPECT_THAT(Shown(machines, "Tractor"), SizeIs(count));
        for (const Object* tractor : Shown(machines, "Tractor")) EXPECT_NEAR(tractor->Position().x, x, 200 * count);
    }
    // Still the same number of children after a move of 6 km, so machines do not pile up as the
    // camera travels.
    EXPECT_THAT(machines.Owner().Children(), SizeIs(count));

    TimeOfDay::Set(TimeOfDay::Night);
    game.Run(2.1f);
    EXPECT_THAT(Shown(machines, "Tractor"), IsEmpty());
}

TEST_F(CountryLife, AFieldKeepsItsMachineAQuarterBeyondTheRadiusAndWheatAlwaysGetsACombine) {
    auto& machines = Object::Create("Machines").Add<FieldMachines>();
    machines.fields = {{850, 0, 950, 100}, {0, -300, 100, -200}};
    machines.kinds = {FieldMachines::Wheat};  // the second field has no entry: ploughland
    game.Run(2.1f);
    ASSERT_THAT(Shown(machines, "Combine"), SizeIs(1));
    EXPECT_THAT(Shown(machines, "Tractor"), SizeIs(1));
    const Object* combine = Shown(machines, "Combine").front();
    EXPECT_GT(combine->Position().x, 850);

    camera.SetPosition({-200, 0, 0});  // 1,050 m from the wheat
    game.Run(2.1f);
    // Matches the pointer, so it is the same combine that was kept and not a new one in its place.
    EXPECT_THAT(Shown(machines, "Combine"), testing::ElementsAre(combine));
    camera.SetPosition({-300, 0, 0});  // 1,150 m
    game.Run(2.1f);
    EXPECT_THAT(Shown(machines, "Combine"), IsEmpty());
    camera.SetPosition({-200, 0, 0});  // in reach of keeping it, but not of a new machine
    game.Run(2.1f);
    // The camera stands where the combine was kept a moment ago, yet none appears. Keeping reaches
    // farther than choosing, which stops machines from flickering when the camera hovers at the
    // limit.
    EXPECT_THAT(Shown(machines, "Combine"), IsEmpty());
}

TEST_F(CountryLife, SmokeGoesToTheNearestChimneysInTheirListAndFlocksKeepToTheirBand) {
    auto& life = Object::Create("Life").Add<WorldLife>();
    life.smokeCount = {2};
    life.chimneys = {{100, 6, 0}, {50, 6, 0}, {30, 6, 0}, {500, 6, 0}};
    life.fields = {{60, 0, 0}};
    TimeOfDay::Set(TimeOfDay::Evening);
    game.Run(2.1f);

    // The first two in range fill the list; the third takes the place of the farther of them.
    const std::vector<Object*> plumes = Shown(life, "Chimney smoke");
    ASSERT_THAT(plumes, SizeIs(2));
    // The chimney at 30 m takes over the slot of the one at 100 m, so it comes before the one at
    // 50 m. The order is that of the slots and not of distance alone.
    EXPECT_EQ(plumes[0]->Position(), Vec3(30, 6, 0));
    EXPECT_EQ(plumes[1]->Position(), Vec3(50, 6, 0));
    const Material& smoke = *plumes[0]->Get<ParticleSystem>()->GetMaterial();
    EXPECT_EQ(smoke.color, Color(0.75f, 0.75f, 0.77f, 0.5f));
    EXPECT_TRUE(smoke.IsBlended());

    // A field nearer than 120 m is not chosen; one at 300 m is, and is kept however near the camera comes.
    EXPECT_THAT(Shown(life, "Bird flock"), IsEmpty());
    life.fields = {{300, 0, 0}};
    game.Run(1.6f);
    const std::vector<Object*> flocks = Shown(life, "Bird flock");
    ASSERT_FALSE(flocks.empty());
    camera.SetPosition({290, 0, 0});
    game.Run(1.6f);
    EXPECT_EQ(Shown(life, "Bird flock"), flocks);
    // The sum is 86.5 m, measured on the map from the field's middle. The bird keeps to its field
    // and does not follow the camera.
    EXPECT_LT(Distance(OnMap(flocks[0]->Find("Bird")->Position()), {300, 0}), 75 + 9 + 1.5f + 1);

    const Object& bird = *flocks[0]->Find("Bird");
    // The left wing is mirrored by a negative scale on x.
    EXPECT_EQ(bird.Find("L")->LocalScale(), Vec3(-1, 1, 1));
    EXPECT_EQ(bird.Find("R")->LocalScale(), Vec3(1, 1, 1));
}

TEST_F(CountryLife, SmokeDucksAndBirdsKeepTheirHoursAndStayNearTheCamera) {
    auto& life = Object::Create("Life").Add<WorldLife>();
    // Listed from 600 m down to 20 m, so the nearest come last and simply taking the first entries
    // would fail. The nearest n stand at 20 to 20 * n metres, which is the bound checked for each
    // plume.
    for (int i = 30; i > 0; --i) life.chimneys.emplace_back(20 * i, 6, 0);
    life.ponds = {{100, -1, 0, 30}, {2000, 3, 0, 10}};
    life.fields = {{0, 0, 300}};
    const int plumes = ByQuality(life.smokeCount), flocks = ByQuality({2, 2, 3});

    struct Case {
        int time;
        float x;
        int plumes, ducks, flocks;
    };
    // At 1000 m nothing is in reach; at 2000 m only the small pond is, with 3 ducks against the
    // larger one's 5. That case must stay last, because the duck checked after the loop swims on
    // the small pond.
    for (const Case expected : {Case{TimeOfDay::Day, 0, 0, 5, flocks},
                                {TimeOfDay::Evening, 0, plumes, 5, flocks},
                                {TimeOfDay::Night, 0, plumes, 0, 0},
                                {TimeOfDay::Morning, 1000, 0, 0, 0},
                                {TimeOfDay::Morning, 2000, 0, 3, 0}}) {
        TimeOfDay::Set(expected.time);
        camera.SetPosition({expected.x, 0, 0});
        game.Run(2.1f);
        EXPECT_THAT(Shown(life, "Chimney smoke"), SizeIs(expected.plumes));
        EXPECT_THAT(Shown(life, "Duck"), SizeIs(expected.ducks));
        EXPECT_THAT(Shown(life, "Bird flock"), SizeIs(expected.flocks));
        for (const Object* plume : Shown(life, "Chimney smoke")) EXPECT_LE(plume->Position().x, 20 * plumes);
    }

    const Object& duck = *Shown(life, "Duck").at(0);
    const Vec3 before = duck.Position();
    game.Run(2);
    EXPECT_LT(Distance(duck.Position(), {2000, 3, 0}), 10);
    // The duck moves the way it faces, by more than 0.3 m in two seconds.
    EXPECT_GT(Dot(duck.Position() - before, duck.Forward()), 0.3f);
}

TEST_F(CountryLife, WaterInViewSlidesFromItsMaterialsOwnOffsetAndWraps) {
    const auto water = [](Vec3 at, const Shader& shader) -> MeshRenderer& {
        auto& renderer =
            Object::Create("Water").Add<MeshRenderer>(Primitives::Get(Primitive::Quad), Material::Create(shader));
        renderer.Owner().SetPosition(at);
        // The first two numbers are the scale and the last two the offset, which is where the
        // sliding starts.
        renderer.GetMaterial()->tiling = {2, 3, 0.25f, 0.5f};
        return renderer;
    };
    MeshRenderer& river = water({0, 0, 10}, Shader::Water);
    MeshRenderer& pool = water({2, 0, 10}, Shader::Water);
    MeshRenderer& plain = water({-2, 0, 10}, Shader::Grass);  // a shader without a base map
    MeshRenderer& behind = water({0, 0, -10}, Shader::Water);
    auto& flow = Object::Create("Flow").Add<WaterFlow>();
    flow.Add(river, {0, -0.2f});
    flow.Add(pool, {0, 0});
    flow.Add(plain, {0.1f, 0});
    flow.Add(behind, {0, -0.2f});
    game.Run(4);

    EXPECT_EQ(Vec3(river.overrides.tiling.value()), Vec3(2, 3, 0.25f));
    // Starts from the material's 0.5 and loses 0.2 a second, wrapped into 0..1: at 4 s, 0.5 - 0.8
    // = -0.3 becomes 0.7.
    EXPECT_NEAR(river.overrides.tiling->w, Repeat(0.5f - 0.2f * Time::Now(), 1), 1e-4f);
    EXPECT_EQ(pool.overrides.tiling, Vec4(2, 3, 0.25f, 0.5f));
    EXPECT_NEAR(plain.overrides.tiling.value().z, Repeat(0.1f * Time::Now(), 1), 1e-4f);
    // Without a base map the material's own tiling is not used: the scale is 1 and the offset
    // starts at 0.
    EXPECT_EQ(Vec2(plain.overrides.tiling.value()), Vec2(1, 1));
    // Water out of view is skipped, so no override is ever written to it.
    EXPECT_FALSE(behind.overrides.tiling);
}

}  // namespace
}  // namespace Railway::Game

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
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
    EXPECT_EQ(hauler.root->GetInChildren<MeshRenderer>()->GetMesh(),
              plain.root->GetInChildren<MeshRenderer>()->GetMesh());
    EXPECT_FALSE(plain.trailerBed);
    ASSERT_THAT(hauler.wheels, SizeIs(8));

    hauler.Roll(0.4f);
    EXPECT_NEAR(SignedAngle(Axis::Up, hauler.wheels.front().spin->Up(), Axis::Right), 0.5f * RadToDeg, 0.01f);
    EXPECT_NEAR(hauler.wheels.back().spin->Up().z, std::sin(0.8f), 1e-4f);
}

TEST_F(CountryLife, ACombineSweepsItsWholeFieldSmoothlyAndNeverLeavesIt) {
    for (const Rect area : {Rect{50, 20, 90, 50}, Rect{-60, -200, 50, 90}}) {
        auto& machines = Object::Create("Machines").Add<FieldMachines>();
        machines.fields = {{area, FieldMachines::Kind::Wheat}};
        game.Run(2);
        const Object& combine = *Shown(machines, "Combine").at(0);

        Bounds covered;
        for (int step = 0; step < 6000; ++step) {
            const Vec3 before = combine.Position();
            game.Run(0.1f, 0.1f);
            const Vec3 moved = combine.Position() - before;
            ASSERT_LE(Length(moved), 0.301f);
            ASSERT_GE(Dot(moved, combine.Forward()), 0);
            covered.Include(combine.Position());
        }
        EXPECT_TRUE(area.Contains(OnMap(covered.min)) && area.Contains(OnMap(covered.max)));
        EXPECT_GT(covered.Size().x * covered.Size().z, 66 * 20);
    }
}

TEST_F(CountryLife, AMachineSwingsRoundIntoItsFirstRunInsteadOfSnapping) {
    auto& machines = Object::Create("Machines").Add<FieldMachines>();
    machines.fields = {{Rect{-500, 10, 1000, 40}, FieldMachines::Kind::Wheat}};
    game.Run(Time::FixedStep);
    const Object& combine = *Shown(machines, "Combine").at(0);
    EXPECT_GT(combine.Forward().z, 0.5f);
    game.Run(10 * Time::FixedStep);
    EXPECT_GT(std::abs(combine.Forward().x), 0.9f);
}

TEST(FieldMachines, AnEndTurnGoesAtSixTenthsOfTheSpeedButNeitherCrawlsNorJumps) {
    const struct {
        float laneStep, speed, seconds;
    } cases[] = {{6, 3, 6 * Pi / 2 / 1.8f}, {-4, 4, 4 * Pi / 2 / 2.4f}, {4, 0, 4 * Pi / 2 / 0.5f}, {0.5f, 4, 1}};
    for (const auto& [laneStep, speed, seconds] : cases)
        EXPECT_FLOAT_EQ(FieldMachines::TurnSeconds(laneStep, speed), seconds) << laneStep << ' ' << speed;
}

TEST_F(CountryLife, MachinesFollowTheCameraAndRestAtNight) {
    auto& machines = Object::Create("Machines").Add<FieldMachines>();
    for (int i = 0; i < 40; ++i) machines.fields.push_back({{200.f * i, 0, 100, 100}});
    const int count = ByQuality(machines.count);
    for (const float x : {0.f, 6000.f}) {
        camera.SetPosition({x, 0, 0});
        game.Run(2.1f);
        EXPECT_THAT(Shown(machines, "Tractor"), SizeIs(count));
        for (const Object* tractor : Shown(machines, "Tractor")) EXPECT_NEAR(tractor->Position().x, x, 200 * count);
    }
    EXPECT_THAT(machines.Owner().Children(), SizeIs(count));

    TimeOfDay::Set(TimeOfDay::Night);
    game.Run(2.1f);
    EXPECT_THAT(Shown(machines, "Tractor"), IsEmpty());
}

TEST_F(CountryLife, SmokeDucksAndBirdsKeepTheirHoursAndStayNearTheCamera) {
    auto& life = Object::Create("Life").Add<WorldLife>();
    for (int i = 30; i > 0; --i) life.chimneys.emplace_back(20 * i, 6, 0);
    life.ponds = {{100, -1, 0, 30}, {2000, 3, 0, 10}};
    life.fields = {{0, 0, 300}};
    const int plumes = ByQuality(life.smokeCount), flocks = ByQuality({2, 2, 3});

    struct Case {
        int time;
        float x;
        int plumes, ducks, flocks;
    };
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
    EXPECT_GT(Dot(duck.Position() - before, duck.Forward()), 0.3f);
}

TEST_F(CountryLife, WaterSlidesFromItsMaterialsOwnOffsetAndWraps) {
    auto& river = Object::Create("River").Add<MeshRenderer>(nullptr, Material::Create(Shader::Water));
    river.GetMaterial()->tiling = {2, 3, 0.25f, 0.5f};
    Object::Create("Flow").Add<WaterFlow>().Add(river, {0, -0.2f});
    game.Run(4);
    EXPECT_EQ(Vec3(river.overrides.tiling.value()), Vec3(2, 3, 0.25f));
    EXPECT_NEAR(river.overrides.tiling->w, Repeat(0.5f - 0.2f * Time::Now(), 1), 1e-4f);
}

}  // namespace
}  // namespace Railway::Game

/*
 * Times a physics step with fourteen moving wagons and a short sphere cast, both among a grid of
 * static houses. The step runs with no houses and with 20,000, so that the two times can be
 * compared.
 */
#include "engine/physics/Physics.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

namespace Engine {
namespace {

// Rows of 140 houses, 50 apart along x and 42 along z: house 141 stands at x 70, z 42.
void ScatterHouses(std::int64_t count) {
    for (int i = 0; i < count; ++i)
        Object::Create("House").Add<BoxCollider>(Vec3(i % 140 * 50 + 20, 3, i / 140 * 42), Vec3(10, 6, 12));
    Physics::Raycast({{}, Axis::Up}, 1);
}

/// The cost must not depend on the number of houses.
void StepWithAWreck(benchmark::State& state) {
    Scene scene;
    Object::Create("Ground").Add<BoxCollider>(Vec3(0, -0.5f, 0), Vec3(300, 1, 300));
    ScatterHouses(state.range(0));
    std::vector<RigidBody*> wagons;
    for (int i = 0; i < 14; ++i) {
        Object& wagon = Object::Create("Wagon");
        // Centres 14 apart and boxes 13 long leave a gap of 1 between wagons.
        wagon.SetPosition({0, 0, i * 14 - 90});
        wagon.Add<BoxCollider>(Vec3(0, 2, 0), Vec3(3, 4, 13));
        wagons.push_back(&wagon.Add<RigidBody>());
        wagons.back()->SetKinematic(false);
    }
    for (auto _ : state) {
        for (RigidBody* wagon : wagons) wagon->SetLinearVelocity({});  // keeps them awake
        scene.RunFrame(Time::FixedStep);
    }
}
BENCHMARK(StepWithAWreck)->Arg(0)->Arg(20'000)->Unit(benchmark::kMicrosecond);

// The casts start at x 3500, between the houses at 3470 and 3520, and z steps by 5 through 1,000
// places before it repeats.
void ObstacleProbe(benchmark::State& state) {
    Scene scene;
    ScatterHouses(20'000);
    int chord = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(Physics::SphereCast({{3500, 1.5f, ++chord % 1000 * 5}, Axis::Forward}, 1.3f, 5));
}
BENCHMARK(ObstacleProbe);

}  // namespace
}  // namespace Engine

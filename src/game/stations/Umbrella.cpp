/*
 * Creates a figure's umbrella when it first has to open one, and from then on switches that same
 * object on and off. Meshes are built on demand, one for each colour, and shared by the figures
 * whose variants lead to the same colour.
 */
#include "game/stations/Umbrella.h"

#include "engine/base/Random.h"
#include "engine/render/MeshRenderer.h"
#include "game/track/LowPolyMesh.h"
#include "game/track/LowPolyPalette.h"

#include <array>

namespace Railway::Game {

namespace {

constexpr std::array<Color, 6> UmbrellaColors{{
    {0.08f, 0.08f, 0.09f},
    {0.72f, 0.12f, 0.12f},
    {0.16f, 0.30f, 0.62f},
    {0.20f, 0.45f, 0.28f},
    {0.78f, 0.62f, 0.20f},
    {0.55f, 0.25f, 0.55f},
}};

std::array<std::shared_ptr<Mesh>, UmbrellaColors.size()> umbrellaMeshes;

// Drops the cached meshes, so that the next request after a reset builds them anew.
const StartupHook resetHook(StartupHook::Reset, [] { umbrellaMeshes = {}; });

const std::shared_ptr<Mesh>& UmbrellaMesh(int variant) {
    // The variant becomes unsigned here, so even a negative one gives an index within the array;
    // variant 8 gives 2.
    const size_t index = variant % UmbrellaColors.size();
    if (!umbrellaMeshes[index]) {
        constexpr Vec3 Grip{0.16f, 1.2f, 0.2f};
        constexpr int Sides = 6;
        const Color color = UmbrellaColors[index];
        LowPolyMesh mb;
        mb.Blob({0.04f, 2.13f, 0.06f}, {0.58f, 0.15f, 0.58f}, color);
        mb.Cylinder({0.04f, 2.27f, 0.06f}, {0.04f, 2.35f, 0.06f}, 0.012f, color * 0.7f, Sides);
        mb.Cylinder(Grip, {0.04f, 2.1f, 0.06f}, 0.012f, {0.25f, 0.25f, 0.27f}, Sides);
        mb.Cylinder(Grip, {0.17f, 1.1f, 0.22f}, 0.022f, {0.15f, 0.10f, 0.08f}, Sides);
        umbrellaMeshes[index] = mb.ToMesh("Umbrella " + std::to_string(index));
    }
    return umbrellaMeshes[index];
}

}  // namespace

void SetUmbrella(PlatformCrowd::Person& person, bool rain) {
    const bool open = rain && person.umbrellaOwner && person.t;
    if (open && !person.umbrella) {
        person.umbrella = LowPolyPalette::Spawn(*person.t, "Umbrella", UmbrellaMesh(person.variant)).Owner();
        // The tilt is drawn once at creation, so closing and reopening the umbrella does not
        // change it.
        person.umbrella->SetLocalRotation(Euler(Vec3{Random::Range(-8.f, 8.f), 0, Random::Range(-10.f, 4.f)}));
    }
    if (person.umbrella) person.umbrella->SetActive(open);
}

}  // namespace Railway::Game

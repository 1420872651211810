/*
 * Works out each axis's aspect from the game clock alone and repaints the lamps only when that
 * aspect changes. State keeps no phase of its own, so callers may ask at any time and in any
 * order.
 */
#include "game/traffic/CityTrafficLights.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Profiler.h"
#include "engine/scene/StartupHook.h"
#include "game/track/RuntimeMaterials.h"

namespace Railway::Game {

CityTrafficLights::Aspect CityTrafficLights::State(int axis) {
    if (!active) return Aspect::Green;
    const float start = axis == 0 ? 0 : Green0 + Yellow + AllRed, green = axis == 0 ? Green0 : Green1;
    // Adding a cycle first keeps the argument from going negative, since fmod keeps the sign. The
    // streets start at 27 s of a 48 s cycle: at 10 s they get 31, past their 19 s of green and
    // yellow, so red.
    const double sinceGreen = std::fmod(Time::PreciseNow() + Cycle - start, Cycle);
    return sinceGreen < green ? Aspect::Green : sinceGreen < green + Yellow ? Aspect::Yellow : Aspect::Red;
}

void CityTrafficLights::OnStart() {
    if (!offMaterial) offMaterial = RuntimeMaterials::Lit({0.16f, 0.16f, 0.17f}, "Traffic light off");
}

// A restart inside one process begins with no lights.
const StartupHook resetHook(StartupHook::Reset, [] { CityTrafficLights::ResetStatics(); });

const ProfilerMarker ProfMarker("Railway.CityTrafficLights");

void CityTrafficLights::OnUpdate() {
    const ProfilerMarker::Scope timed = ProfMarker.Time();
    for (const int axis : {0, 1}) {
        const Aspect aspect = State(axis);
        // Both entries start empty, which differs from every aspect, so the first update paints
        // all lamps.
        if (std::exchange(shown[axis], aspect) != aspect) Show(axis, aspect);
    }
}

void CityTrafficLights::Show(int axis, Aspect aspect) const {
    constexpr Aspect Colors[] = {Aspect::Red, Aspect::Yellow, Aspect::Green};
    // Must match the order of onMaterials: green on axis 1 is 3 * 1 + 2 = 5.
    const std::array lamps{&red0, &yellow0, &green0, &red1, &yellow1, &green1};
    for (int color = 0; color < 3; ++color) {
        const int list = 3 * axis + color;
        const std::shared_ptr<Material>& material =
            Colors[color] == aspect && onMaterials[list] ? onMaterials[list] : offMaterial;
        if (!material) continue;
        for (Renderer* lamp : *lamps[list])
            if (lamp && lamp->GetMaterial() != material) lamp->SetMaterial(material);
    }
}

}  // namespace Railway::Game

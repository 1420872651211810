/*
 * Swaps day materials for night ones, and switches the night-only renderers, when it turns dark or
 * light. `OnStart` notes in `slots` which material slots have a swap; from then on `OnUpdate`
 * polls twice a second and `Show` applies a change. The slots hold indices into `swaps`, so that
 * list must keep its order after the start.
 */
#include "game/world/NightLights.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Profiler.h"
#include "game/world/TimeOfDay.h"

namespace Railway::Game {

namespace {

constexpr float PollEvery = 0.5f;  ///< real seconds
constexpr std::string_view InstanceSuffix = " (Instance)";

}  // namespace

bool NightLights::IsDark() {
    // Relies on the order of the enumerators: Evening and whatever follows it count as dark.
    return TimeOfDay::Current() >= TimeOfDay::Evening;
}

void NightLights::OnStart() {
    for (Renderer* renderer : Scene::FindAll<Renderer>(Include::Inactive)) {
        for (int index = 0; index < std::ssize(renderer->materials); ++index) {
            const auto& material = renderer->materials[index];
            if (const auto swap = material ? SwapFor(*material) : std::nullopt)
                slots.push_back({renderer, index, *swap});
        }
    }
    Show(IsDark());
}

const ProfilerMarker ProfMarker("Railway.NightLights");

void NightLights::OnUpdate() {
    const ProfilerMarker::Scope timed = ProfMarker.Time();
    timer -= Time::RealDelta();
    if (timer > 0) return;
    timer = PollEvery;
    Show(IsDark());
}

std::optional<size_t> NightLights::SwapFor(const Material& material) const {
    std::string_view name = material.name;
    while (name.ends_with(InstanceSuffix)) name.remove_suffix(InstanceSuffix.size());

    // The very same material wins over one that shares its name. "Window (Instance) (Instance)" is
    // looked up as "Window".
    std::optional<size_t> same, namesake;
    for (size_t i = 0; i < swaps.size(); ++i) {
        if (!swaps[i].day || !swaps[i].night) continue;
        if (swaps[i].day.get() == &material) same = i;
        if (!name.empty() && swaps[i].day->name == name) namesake = i;
    }
    return same ? same : namesake;
}

void NightLights::Show(bool dark) {
    // `shown` starts empty, which equals neither true nor false, so the first call goes through
    // even by day.
    if (std::exchange(shown, dark) == dark) return;
    for (const Slot& slot : slots)
        if (slot.renderer) slot.renderer->SetMaterial(dark ? swaps[slot.swap].night : swaps[slot.swap].day, slot.index);
    for (const Ref<Renderer>& renderer : nightOnly)
        if (renderer) renderer->SetEnabled(dark);
}

}  // namespace Railway::Game

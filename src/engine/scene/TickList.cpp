/*
 * Keeps the list of one callback in order without changing it during a pass: `Add` only queues,
 * and `Tidy` merges the queue and drops the departed as the next pass begins. The `listed` flag
 * keeps a component from being entered twice.
 */
#include "engine/scene/TickList.h"

#include <algorithm>

namespace Engine {

void TickList::Add(Component& component) {
    if (std::exchange(component.listed[tick], true)) return;
    newcomers.push_back({component.Type().priority, component});
}

// Leaves the newcomers alone; `Scene::RunStarts` loops until there are none.
void TickList::Clear() {
    for (const Entry& entry : entries)
        if (entry.component) entry.component->listed[tick] = false;
    entries.clear();
}

void TickList::Tidy() {
    if (!newcomers.empty()) {
        std::sort(newcomers.begin(), newcomers.end());
        const auto first = entries.insert(entries.end(), newcomers.begin(), newcomers.end());
        std::inplace_merge(entries.begin(), first, entries.end());
        newcomers.clear();
    }
    if (!std::exchange(hasDeparted, false)) return;
    std::erase_if(entries, [this](const Entry& entry) {
        Component* component = entry.component;
        // One that stopped and ran again since the last pass keeps its entry, because `Add` saw it
        // still listed.
        if (component) component->listed[tick] = component->running;
        return !component || !component->running;
    });
}

}  // namespace Engine

#pragma once

#include "engine/base/Log.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine {

/// The running components that have one per-frame callback, by priority and then by age.
///
/// Newcomers join and the departed leave only as a pass begins, so callbacks may do as they like to the scene.
class TickList {
public:
    explicit TickList(ComponentType::Tick tick) : tick(tick) {}

    void Add(Component& component);
    bool HasNewcomers() const { return !newcomers.empty(); }
    void NoteDeparture() { hasDeparted = true; }

    /// Calls a member of every component that was on the list when the pass began and is still running.
    template <class Call> void Run(Call call) {
        Tidy();
        for (const Entry& entry : entries)
            if (Component* component = entry.component; component && component->running)
                Log::Guarded([&] { call(*component); });
    }

    /// Empties the list; for the callback that comes only once.
    void Clear();

private:
    struct Entry {
        int priority;
        Ref<Component> component;

        auto operator<=>(const Entry&) const = default;
    };

    void Tidy();

    ComponentType::Tick tick;
    std::vector<Entry> entries, newcomers;
    bool hasDeparted = false;
};

}  // namespace Engine

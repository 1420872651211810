#pragma once

#include "engine/scene/Component.h"

#include <unordered_map>
#include <vector>

namespace Engine {

/// Every component of the scene by its class, so that a search by type never walks the tree.
class ComponentIndex {
public:
    void Add(Component& component) {
        std::vector<Component*>& peers = byType[component.type];
        component.indexSlot = static_cast<std::uint32_t>(peers.size());
        peers.push_back(&component);
    }

    void Remove(Component& component) {
        std::vector<Component*>& peers = byType[component.type];
        peers.back()->indexSlot = component.indexSlot;
        peers[component.indexSlot] = peers.back();
        peers.pop_back();
    }

    /// In no particular order. `matches` is asked about one component of each class.
    std::vector<Component*> Select(bool (*matches)(Component&)) const {
        std::vector<Component*> found;
        for (const auto& [type, peers] : byType)
            if (!peers.empty() && matches(*peers.front())) found.insert(found.end(), peers.begin(), peers.end());
        return found;
    }

private:
    std::unordered_map<const ComponentType*, std::vector<Component*>> byType;
};

}  // namespace Engine

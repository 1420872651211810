#pragma once

#include <optional>
#include <vector>

#include "engine/physics/internal/Solid.h"
#include "engine/scene/SceneSystem.h"

namespace Engine {

/// A part of a line, in metres from its origin.
struct Stretch {
    float from = 0, to = 0;
};

/// Every running collider of the scene in a tree of boxes.
///
/// A move only leaves a note, and the notes are worked off by the next search. So searches are always current, and
/// a frame with no search pays for no move.
class ColliderIndex final : public SceneSystem {
public:
    void MarkStale(Solid& solid);
    void Remove(Solid& solid);
    void Refresh();

    template <class Visit> void ForEachWithin(const Bounds& bounds, Visit&& visit) {
        Descend([&](const Bounds& box) { return box.Intersects(bounds); },
                [&](Solid& solid) {
                    if (solid.bounds.Intersects(bounds)) visit(solid);
                });
    }

    /// Visits the solids whose bounds a moving sphere crosses, each with the stretch where it does. The visitor may
    /// shorten `reach` meanwhile.
    template <class Visit> void ForEachAlong(const Ray& ray, float radius, const float& reach, Visit&& visit) {
        const auto crossing = [&](const Bounds& box) { return Crossing(ray, reach, box.Grown(radius + Slack)); };
        Descend(crossing, [&](Solid& solid) {
            if (const auto within = crossing(solid.bounds)) visit(solid, *within);
        });
    }

private:
    /// Metres. A stretch must begin clear of the shape, or the cast would start inside it.
    static constexpr float Slack = 0.1f;

    static std::optional<Stretch> Crossing(const Ray& ray, float reach, const Bounds& box);
    void Reindex(Solid& solid);
    void Unindex(Solid& solid);

    template <class Enters, class Visit> void Descend(const Enters& enters, const Visit& visit) {
        Refresh();
        if (tree.m_root) Descend(*tree.m_root, enters, visit);
    }
    template <class Enters, class Visit>
    static void Descend(const btDbvtNode& node, const Enters& enters, const Visit& visit) {
        if (node.isleaf()) return visit(*static_cast<Solid*>(node.data));
        if (!enters(Bounds{FromBullet(node.volume.Mins()), FromBullet(node.volume.Maxs())})) return;
        Descend(*node.childs[0], enters, visit);
        Descend(*node.childs[1], enters, visit);
    }

    btDbvt tree;
    std::vector<Solid*> stale;
    int insertedSinceBalancing = 0;
};

}  // namespace Engine

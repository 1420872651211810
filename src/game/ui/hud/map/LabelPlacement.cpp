#include "game/ui/hud/map/LabelPlacement.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace Railway::Game {
namespace {

constexpr float IconMargin = 3, LabelGap = 4;
constexpr float RankCost = 0.01f;  ///< decides between places that are equally free
constexpr float LabelWeight = 2;   ///< covering a label is so much worse than covering an icon
constexpr float GoodEnough = 0.5f;

Rect Around(Vec2 center, Vec2 size) {
    return Rect::Between(center - size / 2.f, center + size / 2.f);
}

float Overlap(const Rect& a, const Rect& b) {
    const Vec2 shared = glm::min(a.Max(), b.Max()) - glm::max(a.Min(), b.Min());
    return shared.x > 0 && shared.y > 0 ? shared.x * shared.y : 0;
}

/// The squared distance from one icon to its closest neighbour.
float Nearest(std::span<const LabelRequest> labels, std::size_t index) {
    float nearest = Infinity;
    for (std::size_t other = 0; other < labels.size(); ++other)
        if (other != index) nearest = std::min(nearest, LengthSquared(labels[other].center - labels[index].center));
    return nearest;
}

/// From the icon's centre to the label's, the best liked first.
std::array<Vec2, 12> Candidates(Vec2 size, float reach) {
    const float beside = reach + size.x / 2, above = reach + size.y / 2;
    const float raised = 0.6f * size.y, shifted = reach / 2 + size.x / 2;
    return {{{beside, 0},
             {-beside, 0},
             {0, above},
             {0, -above},
             {beside, raised},
             {beside, -raised},
             {-beside, raised},
             {-beside, -raised},
             {shifted, above},
             {shifted, -above},
             {-shifted, above},
             {-shifted, -above}}};
}

}  // namespace

std::vector<Rect> PlaceLabels(std::span<const LabelRequest> labels, float iconSize) {
    const Vec2 iconBox(iconSize + 2 * IconMargin);
    std::vector<std::size_t> order(labels.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](std::size_t index) { return Nearest(labels, index); });

    // A label that is still to be placed has no area, and so is in nobody's way.
    std::vector<Rect> boxes(labels.size());
    const auto covered = [&](const Rect& box, std::size_t own) {
        float area = 0;
        for (std::size_t other = 0; other < labels.size(); ++other)
            if (other != own)
                area += LabelWeight * Overlap(box, boxes[other]) + Overlap(box, Around(labels[other].center, iconBox));
        return area;
    };

    for (const std::size_t index : order) {
        const LabelRequest& label = labels[index];
        const auto offsets = Candidates(label.size, iconBox.x / 2 + LabelGap);
        float best = Infinity;
        for (std::size_t rank = 0; rank < offsets.size() && best >= GoodEnough; ++rank) {
            const Rect box = Around(label.center + offsets[rank], label.size);
            const float score = RankCost * static_cast<float>(rank) + covered(box, index);
            if (score >= best) continue;
            best = score;
            boxes[index] = box;
        }
    }
    return boxes;
}

}  // namespace Railway::Game

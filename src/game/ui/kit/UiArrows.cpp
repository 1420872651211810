#include "game/ui/kit/UiArrows.h"

namespace Railway::Game {
namespace {

constexpr float ShortestArrow = 2;

}  // namespace

void UiArrows::BuildMesh(UiMesh& mesh) const {
    const Rect box = Frame().LocalRect();
    const auto point = [&](Vec2 share) { return box.Min() + box.Size() * glm::clamp(share, 0.f, 1.f); };
    for (const Arrow& arrow : arrows) {
        const Vec2 start = point(arrow.from), end = point(arrow.to);
        const float length = Distance(start, end);
        if (length < ShortestArrow) continue;
        const Vec2 along = (end - start) / length;
        const Vec2 barb = Vec2(-along.y, along.x) * (headWidth / 2);
        const Vec2 base = end - along * std::min(headLength, length / 2);
        mesh.AddLine(start, base, thickness, arrow.color);
        mesh.AddSmoothTriangle(end, base + barb, base - barb, arrow.color);
    }
}

}  // namespace Railway::Game

/*
 * Turns each arrow into a quad for the shaft and a triangle for the head, after scaling its ends
 * from fractions to the rect's size.
 */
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
        // This also keeps a zero length out of the division below.
        if (length < ShortestArrow) continue;
        const Vec2 along = (end - start) / length;
        const Vec2 across(-along.y, along.x);
        // The head takes at most half the arrow: at length 20, a head of 16 is cut to 10.
        const Vec2 base = end - along * std::min(headLength, length / 2);
        const Vec2 shaft = across * (thickness / 2), barb = across * (headWidth / 2);
        mesh.AddQuad(start + shaft, base + shaft, base - shaft, start - shaft, arrow.color);
        mesh.AddTriangle(end, base + barb, base - barb, arrow.color);
    }
}

}  // namespace Railway::Game

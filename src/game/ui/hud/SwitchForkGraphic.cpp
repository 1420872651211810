/*
 * Draws a switch as line and triangle meshes from a small stored picture: which branches exist,
 * which is set, and two colours. `Show` and `ShowExample` change the picture and invalidate the
 * mesh; `BuildMesh` then reads the picture without touching it. The fork is laid out in units of
 * its own, which `Pen` scales and moves into the rect, while the frame is drawn straight in the
 * rect's units.
 */
#include "game/ui/hud/SwitchForkGraphic.h"

namespace Railway::Game {
namespace {

using enum BranchDirection;

constexpr Color IdleBranchColor{0.5f, 0.56f, 0.64f, 1};
constexpr Color ExampleColor{0.36f, 0.88f, 0.48f, 1};

// The fork is drawn in a box 100 units high, about its middle.
constexpr Vec2 Foot{0, -44}, Junction{0, -12};
constexpr float TipHeight = 39, TipSpread = 35;
constexpr float SetWidth = 10, IdleWidth = 6;
constexpr float HeadLength = 19, HeadHalfWidth = 12, HeadOvershoot = 5;

constexpr float ForkInset = 57;  ///< from the rect's left edge to the fork's axis
constexpr float ForkMargins = 24, TallestFork = 94;
constexpr float CornerInset = 18, CornerRadius = 16, FrameWidth = 3.4f;
constexpr int CornerSegments = 8;
constexpr float SameColorSquared = 9.9999994e-11f;  ///< summed over the four channels

constexpr int Bit(BranchDirection direction) {
    // Each direction gets its own bit, so two branches with the same direction merge into one
    // line.
    return 1 << static_cast<int>(direction);
}

Vec2 Tip(BranchDirection direction) {
    return {direction == Left ? -TipSpread : direction == Right ? TipSpread : 0, TipHeight};
}

/// Draws in the fork's own units.
struct Pen {
    UiMesh& mesh;
    Vec2 origin;
    float scale;

    Vec2 At(Vec2 point) const { return origin + point * scale; }
    void Segment(Vec2 from, Vec2 to, float width, Color tint) const {
        mesh.AddLine(At(from), At(to), width * scale, tint);
    }

    void Arrow(BranchDirection direction, Color tint) const {
        // For the straight branch `along` is (0, 1): the apex lies at 39 + 5 = 44, the head's base
        // at 25, and its corners 12 to either side.
        const Vec2 along = Normalized(Tip(direction) - Junction);
        const Vec2 across = Vec2(-along.y, along.x) * HeadHalfWidth;
        const Vec2 apex = Tip(direction) + along * HeadOvershoot;
        const Vec2 base = apex - along * HeadLength;
        // The pieces overlap a little, so that no crack opens at their joints.
        Segment(Foot, Junction + Vec2(0, SetWidth / 2), SetWidth, tint);
        Segment(Junction, base + along, SetWidth, tint);
        mesh.AddSmoothTriangle(At(base + across), At(base - across), At(apex), tint);
    }
};

bool SameColor(Color a, Color b) {
    const float r = a.r - b.r, g = a.g - b.g, blue = a.b - b.b, alpha = a.a - b.a;
    return r * r + g * g + blue * blue + alpha * alpha < SameColorSquared;
}

void DrawFrame(UiMesh& mesh, const Rect& box, Color tint) {
    const Vec2 min = box.Min() + CornerInset, max = box.Max() - CornerInset;
    const Vec2 centers[] = {max, {min.x, max.y}, min, {max.x, min.y}};
    // Starting where the last arc ends, at 360 degrees, lets the first line close the outline
    // along the right edge.
    Vec2 previous = centers[3] + Vec2(CornerRadius, 0);
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= CornerSegments; ++step) {
            // Each corner covers a quarter turn: step 4 of corner 1 gives 12 / 8 of 90, or 135
            // degrees. Moving on to the next centre draws the straight edge between them.
            const float angle = static_cast<float>(corner * CornerSegments + step) / CornerSegments * Pi / 2;
            const Vec2 point = centers[corner] + Vec2(std::cos(angle), std::sin(angle)) * CornerRadius;
            mesh.AddLine(previous, point, FrameWidth, tint);
            previous = point;
        }
    }
}

}  // namespace

bool SwitchForkGraphic::Picture::operator==(const Picture& other) const {
    return branches == other.branches && selected == other.selected && SameColor(highlight, other.highlight) &&
           SameColor(border, other.border);
}

void SwitchForkGraphic::Show(const RailSwitch& railSwitch, BranchDirection direction, Color tint, Color frame) {
    // The set direction goes in first, so the mask is not empty even for a switch that reports no
    // branches, and `BuildMesh` still draws the arrow.
    int branches = Bit(direction);
    for (int i = 0; i < railSwitch.BranchCount(); ++i) branches |= Bit(railSwitch.GetDirection(i));
    Show({branches, direction, tint, frame});
}

void SwitchForkGraphic::ShowExample() {
    picture = {Bit(Straight) | Bit(Right), Right, ExampleColor, Color::Clear};
    InvalidateMesh();
}

void SwitchForkGraphic::Show(const Picture& value) {
    if (Change(picture, value)) InvalidateMesh();
}

void SwitchForkGraphic::BuildMesh(UiMesh& mesh) const {
    // A new graphic has an empty mask and stays blank, without a frame, until something is shown.
    if (picture.branches == 0) return;
    const Rect box = Frame().LocalRect();
    if (picture.border.a > 0) DrawFrame(mesh, box, picture.border);

    // A rect 84 high gives a scale of (84 - 24) / 100 = 0.6; from 118 on it stays at 0.94.
    const Pen pen{mesh, {box.x + ForkInset, box.Center().y}, std::min(box.height - ForkMargins, TallestFork) / 100};
    for (const BranchDirection direction : {Straight, Left, Right})
        if ((picture.branches & Bit(direction)) != 0 && direction != picture.selected)
            pen.Segment(Junction, Tip(direction), IdleWidth, IdleBranchColor);
    // The arrow comes last, so that it covers the ends of the grey branches at the junction.
    pen.Arrow(picture.selected, picture.highlight);
}

}  // namespace Railway::Game

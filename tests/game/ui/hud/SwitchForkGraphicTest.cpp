/*
 * Checks a turnout pictogram vertex by vertex, and when its mesh is built anew. The fixture lays a
 * track with a left turnout, puts the graphic on a test canvas and passes the switch to Show with
 * a direction, a tint and a frame colour. The geometry tests then read a mesh filled by BuildMesh,
 * while the last test goes through RefreshMesh, whose result tells whether anything was redrawn.
 * The fixed vertex indices rest on the drawing order without a frame: idle branches, stem, set
 * branch, head.
 */
#include "game/ui/hud/SwitchForkGraphic.h"

#include "engine/canvas/Atlas.h"
#include "engine/support/CanvasFixture.h"
#include "support/TrackLayout.h"

namespace Railway::Game {
namespace {

using enum BranchDirection;

constexpr Color Tint{0.3f, 0.9f, 0.4f, 1};
constexpr Color Idle{0.5f, 0.56f, 0.64f, 1};

class ForkPictogram : public CanvasFixture {
protected:
    /// A turnout to the left, set straight.
    RailSwitch& LeftTurnout() { return track.Fork(*track.Straight(100).EndNode(), 60, -8).railSwitch; }
    SwitchForkGraphic& Fork(Vec2 size) { return Ui::Make<SwitchForkGraphic>(canvas, "Fork", At::Center({}, size)); }
    static UiMesh Built(const SwitchForkGraphic& fork) {
        UiMesh mesh;
        fork.BuildMesh(mesh);
        return mesh;
    }
    // The first two vertices of a stroke span its start and the last two its end, so the midpoint
    // of either pair lies on the centre line whatever the width.
    static Vec2 Middle(const UiVertex& a, const UiVertex& b) { return (a.position + b.position) / 2.f; }

    TrackLayout track;
};

TEST_F(ForkPictogram, DrawsTheIdleBranchesUnderTheSetOneWithItsStemAndHeadAtItsScale) {
    RailSwitch& turnout = LeftTurnout();
    // A rect of 118 or more draws at 0.94; a lower one at (height - 24) / 100.
    for (const auto& [height, scale] : {std::pair{140.f, 0.94f}, {118.f, 0.94f}, {74.f, 0.5f}}) {
        SCOPED_TRACE(height);
        SwitchForkGraphic& fork = Fork({200, height});
        fork.Show(turnout, Straight, Tint, Color::Clear);
        const UiMesh mesh = Built(fork);
        ASSERT_EQ(mesh.VertexCount(), 4 + 4 + 4 + 3) << "no frame: the grey branch, the stem, the set branch, its head";
        const Rect box = fork.Frame().LocalRect();
        // Units count from a point 57 right of the left edge at mid-height, and the 57 itself is
        // not scaled. At scale 0.5 the unit point (0, -44) lies 22 below the middle.
        const auto at = [&](Vec2 units) { return Vec2(box.x + 57, box.Center().y) + units * scale; };
        const auto expectNear = [](Vec2 actual, Vec2 expected) {
            EXPECT_NEAR(actual.x, expected.x, 1e-3f);
            EXPECT_NEAR(actual.y, expected.y, 1e-3f);
        };

        EXPECT_EQ(mesh.vertices[0].color, Color32(Idle));
        expectNear(Middle(mesh.vertices[0], mesh.vertices[1]), at({0, -12}));
        expectNear(Middle(mesh.vertices[2], mesh.vertices[3]), at({-35, 39}));  // up to the left
        EXPECT_NEAR(Distance(mesh.vertices[0].position, mesh.vertices[1].position), 6 * scale, 1e-3f);

        for (int i = 4; i < mesh.VertexCount(); ++i) EXPECT_EQ(mesh.vertices[i].color, Color32(Tint)) << i;
        expectNear(Middle(mesh.vertices[4], mesh.vertices[5]), at({0, -44}));  // the stem's foot
        expectNear(Middle(mesh.vertices[6], mesh.vertices[7]), at({0, -7}));   // into the junction by half a width
        EXPECT_NEAR(Distance(mesh.vertices[4].position, mesh.vertices[5].position), 10 * scale, 1e-3f);
        // The head's base is at 25, so ending the branch at 26 makes the two overlap and leaves no
        // seam.
        expectNear(Middle(mesh.vertices[10], mesh.vertices[11]), at({0, 26}));  // a unit into the head
        expectNear(mesh.vertices[12].position, at({-12, 25}));
        expectNear(mesh.vertices[13].position, at({12, 25}));
        expectNear(mesh.vertices[14].position, at({0, 44}));  // 5 beyond the tip
    }
}

TEST_F(ForkPictogram, AFrameOfThirtySixPiecesAndADirectionOffTheSwitchAreDrawnToo) {
    RailSwitch& turnout = LeftTurnout();
    SwitchForkGraphic& fork = Fork({300, 120});
    fork.Show(turnout, Straight, Tint, Color::White);
    // The 15 are three quads and the head's triangle, 3 * 4 + 3.
    EXPECT_EQ(Built(fork).VertexCount(), 36 * 4 + 15);
    fork.Show(turnout, Straight, Tint, Color::White.WithAlpha(0));
    EXPECT_EQ(Built(fork).VertexCount(), 15) << "a clear frame is none";

    fork.Show(turnout, Right, Tint, Color::Clear);
    const UiMesh mesh = Built(fork);
    // The 11 are the stem (4), the set branch (4) and its head (3). With two grey branches in
    // front, index 8 is the stem's first vertex and the last vertex is the head's tip.
    ASSERT_EQ(mesh.VertexCount(), 2 * 4 + 11) << "the switch's two branches grey, and the set one beside them";
    EXPECT_GT(mesh.vertices.back().position.x, mesh.vertices[8].position.x) << "its head off to the right";
}

TEST_F(ForkPictogram, ShowingWhatItShowsAlreadyDrawsNothingAgain) {
    RailSwitch& turnout = LeftTurnout();
    SwitchForkGraphic& fork = Fork({200, 120});
    Atlas atlas(256);
    const Rect box = fork.Frame().LocalRect();
    const auto rebuilt = [&] { return fork.RefreshMesh(box, 1, atlas); };

    fork.Show(turnout, Straight, Tint, Color::Clear);
    EXPECT_TRUE(rebuilt());
    fork.Show(turnout, Straight, Tint, Color::Clear);
    EXPECT_FALSE(rebuilt());
    // Red moves by 0.7 * 1e-6 here and by 0.007 in the loop below, so the tolerance of the
    // comparison has to lie between the two.
    fork.Show(turnout, Straight, Lerp(Tint, Color::White, 1e-6f), Color::Clear);
    EXPECT_FALSE(rebuilt()) << "a colour that differs by rounding is the same colour";
    // Going back to Tint has to redraw as well, because the comparison is with the colour shown
    // last.
    for (const Color tint : {Lerp(Tint, Color::White, 0.01f), Tint}) {
        fork.Show(turnout, Straight, tint, Color::Clear);
        EXPECT_TRUE(rebuilt());
    }
    fork.Show(turnout, Left, Tint, Color::Clear);
    EXPECT_TRUE(rebuilt());
    fork.ShowExample();
    EXPECT_TRUE(rebuilt());
    fork.ShowExample();
    EXPECT_TRUE(rebuilt()) << "the sample is drawn anew whenever it is asked for";
}

}  // namespace
}  // namespace Railway::Game

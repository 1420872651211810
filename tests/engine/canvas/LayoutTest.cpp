/*
 * Checks the canvas layout in numbers, from scaling and anchors through rows, columns and grids to
 * the amount of work redone. Rectangles are measured on the screen with y pointing up. Moving or
 * resizing a plain rectangle shows at once, whereas the tests of layout groups first run Step or
 * LayOutNow before they measure.
 */
#include "engine/canvas/CanvasSystem.h"
#include "engine/support/CanvasFixture.h"

namespace Engine {
namespace {

using Layout = CanvasFixture;

// A wish lists minimum, preferred size and weight in that order; the row test below depends on it.
UiRect& Cell(UiParent parent, LayoutWish width, LayoutWish height = {}) {
    return Ui::Make<LayoutElement>(parent, "Cell").SetWidth(width).SetHeight(height).Frame();
}

TEST_F(Layout, ACanvasScalesByTheGeometricMeanOrExpands) {
    Screen::SetSize(1024, 768);
    EXPECT_NEAR(canvas.ScaleFactor(), std::sqrt(1024.f / 1920 * 768 / 1080), 1e-5);
    canvas.SetScaling({.mode = CanvasScaling::Expand});
    const UiRect& corner = Ui::Node(canvas, "Corner", At::TopRight({-30, -30}, {150, 75}));
    // Expand takes the smaller ratio, 1024 / 1920 = 0.5333, and the height grows to 768 / 0.5333 =
    // 1440. The corner of 150 by 75 then measures 80 by 40 pixels, 16 away from the edges.
    EXPECT_NEAR(canvas.Frame().Height(), 1440, 0.01);
    EXPECT_TRUE(SameRect(corner.ScreenRect(), {928, 712, 80, 40}));
}

TEST_F(Layout, OffsetsAreDerivedAndSizesAreCurrentAtOnce) {
    UiRect& outer = Ui::Node(canvas, "Outer", At::BottomLeft({100, 100}, {400, 200}));
    UiRect& inner = Ui::Node(outer, "Inner", At::Fill({10, 20, 30, 40}));
    // The insets run left, bottom, right, top: the width is 400 - 10 - 30 and the height 200 - 20
    // - 40.
    EXPECT_TRUE(SameRect(inner.ScreenRect(), {110, 120, 360, 140}));
    outer.SetWidth(600);
    EXPECT_EQ(inner.Width(), 560);

    // A new pivot keeps the position, and so moves the offsets.
    inner.SetPivot({0, 0});
    // With insets of 10 and 30, then 20 and 40, the centre sits at (-10, -10) from the middle of
    // the parent. That position now belongs to the lower left corner.
    EXPECT_EQ(inner.OffsetMin(), Vec2(-10, -10));
    inner.SetOffsets({5, 5}, {-5, -5});
    EXPECT_TRUE(SameRect(inner.ScreenRect(), {105, 105, 590, 190}));

    inner.MoveUnder(canvas.Frame());
    // Changing the parent must leave the rectangle where it was on the screen.
    EXPECT_TRUE(SameRect(inner.ScreenRect(), {105, 105, 590, 190}));
}

TEST_F(Layout, ScaleAndRotationActAboutThePivotInHitTestsOnly) {
    // The pivot is the middle of the left edge, so the bar reaches from x = 500 to 600. Turned by
    // 90 degrees it stands from y = 500 to 600, and doubled it reaches 700, which is why y = 690
    // is hit only at the end.
    UiImage& bar = Ui::Box(canvas, "Bar", At::Point({0, 0}, {0, 0.5f}, {500, 500}, {100, 10}), {});
    EXPECT_EQ(Canvas::HitTest({590, 500}), &bar);
    bar.Frame().SetRotation(90);
    EXPECT_EQ(Canvas::HitTest({590, 500}), nullptr);
    EXPECT_EQ(Canvas::HitTest({500, 690}), nullptr);
    bar.Frame().SetScale(2);
    EXPECT_EQ(Canvas::HitTest({500, 690}), &bar);
    EXPECT_EQ(bar.Frame().Size(), Vec2(100, 10));
}

TEST_F(Layout, ARowGivesMinimumThenPreferredThenTheRestByWeight) {
    auto& row =
        Ui::Row(canvas, "Row", At::BottomLeft({}, {0, 50}), {.spacing = 10, .padding = 5, .expandHeight = true});
    const UiRect& a = Cell(row, {50, 150, 1});
    // An inactive child takes up neither width nor a gap.
    Cell(row, {500}).Owner().SetActive(false);
    const UiRect& b = Cell(row, {100, 200, 3});
    // Padding and gap take 20. A row of 100 leaves 80, less than the minimums, which still hold.
    // At 270 there are 250, and the 100 above the minimums is split evenly as both want 100 more.
    // At 770 the 400 beyond the preferred sizes go 1 to 3, giving 250 and 500.
    const struct { float row, a, b; } cases[] = {{100, 50, 100}, {270, 100, 150}, {370, 150, 200}, {770, 250, 500}};
    for (const auto& expected : cases) {
        row.Frame().SetWidth(expected.row);
        Step();
        EXPECT_TRUE(SameRect(a.ScreenRect(), {5, 5, expected.a, 40})) << expected.row;
        EXPECT_TRUE(SameRect(b.ScreenRect(), {15 + expected.a, 5, expected.b, 40})) << expected.row;
    }
}

TEST_F(Layout, SpareRoomAlignsChildrenThatKeepTheirOwnSize) {
    auto& column = Ui::Column(canvas, "Column", At::BottomLeft({}, {300, 300}),
                              {.align = Anchor::LowerRight, .controlWidth = false, .controlHeight = false});
    const UiRect& first = Ui::Node(column, "First", At::Center({}, {80, 40}));
    Ui::Node(column, "Second", At::Center({}, {100, 60}));
    const UiRect& ignored = Ui::Make<LayoutElement>(column, "Ignored").SetIgnored().Frame();
    column.Frame().LayOutNow();
    // The second child takes the lowest 60 units, so the first begins at y = 60, and its right
    // edge at 300 puts x at 220.
    EXPECT_TRUE(SameRect(first.ScreenRect(), {220, 60, 80, 40}));
    EXPECT_TRUE(SameRect(ignored.ScreenRect(), {0, 0, 300, 300}));
}

TEST_F(Layout, WidthsAreSettledBeforeHeightsSoThatOnePassFitsWrappedText) {
    auto& column = Ui::Column(canvas, "Column", At::TopLeft({}, {300, 0}), {.expandWidth = true});
    column.Owner().Add<SizeFitter>();
    auto& row = Ui::Row(column, "Row", {}, {.padding = 10});
    Cell(row, {100, 100});
    UiText& text = Ui::Label(row, "Text", {}, "several words that need more than one line", {.size = 20});
    column.Frame().LayOutNow();
    // Of the 300 units, padding takes 20 and the cell 100. The text wraps into three lines of 23
    // at that width, so its height can only be known once the width is.
    EXPECT_NEAR(text.Frame().Width(), 180, 0.01);
    EXPECT_NEAR(column.Frame().Height(), 3 * 23 + 20, 0.01);

    text.SetText("short");
    Step();
    EXPECT_NEAR(column.Frame().Height(), 23 + 20, 0.01);
}

TEST_F(Layout, AGridWrapsItsCellsAndAnAspectFitterFitsItsParent) {
    UiRect& grid = Ui::Node(canvas, "Grid", At::BottomLeft({}, {350, 0}));
    // Three columns need 320 of the 350 units; a fourth would need 430. The block is centred as a
    // whole, starting at x = 15, and the shorter second row fills it from the left, so the fifth
    // cell lies at 125 and not at 180.
    grid.Owner().Add<GridLayout>(
        GridSettings{.cellSize = {100, 50}, .spacing = {10, 10}, .align = Anchor::UpperCenter});
    grid.Owner().Add<SizeFitter>();
    for (int i = 0; i < 4; ++i) Ui::Node(grid, "Cell");
    const UiRect& fifth = Ui::Node(grid, "Cell");
    const UiRect& square = Ui::Make<AspectFitter>(fifth, "Square").Frame();
    Step();
    EXPECT_EQ(grid.Height(), 110);
    EXPECT_TRUE(SameRect(fifth.ScreenRect(), {125, 0, 100, 50}));
    // The largest square in a cell of 100 by 50 has sides of 50 and is centred, 25 units in.
    EXPECT_TRUE(SameRect(square.ScreenRect(), {150, 0, 50, 50}));
}

TEST_F(Layout, OnlyWhatChangedIsRedone) {
    UiText* texts[2];
    // Each text has a row of its own, so that changing one gives no reason to lay out the other.
    for (UiText*& text : texts) text = &Ui::Label(Ui::Row(canvas, "Row", At::Fill()), "Text", {}, "same");
    CanvasSystem& system = CanvasSystem::Get();
    system.Compose();
    // Taken after a first Compose, so the initial building is not counted.
    const CanvasSystem::Work before = system.WorkDone();

    // Setting values that are already in force must not mark anything as changed, and neither must
    // idle frames.
    texts[0]->SetText("same").SetColor(Color::White);
    Step(3);
    system.Compose();
    EXPECT_EQ(system.WorkDone(), before);

    texts[0]->SetText("other");
    system.Compose();
    EXPECT_EQ(system.WorkDone().blocksLaidOut, before.blocksLaidOut + 1);
    EXPECT_EQ(system.WorkDone().meshesBuilt, before.meshesBuilt + 1);
}

}  // namespace
}  // namespace Engine

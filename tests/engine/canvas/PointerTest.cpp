/*
 * Feeds simulated touches, mouse moves, wheel turns and keys to canvas controls and checks which
 * control answers. Buttons made by Counted push their names into one list held by the fixture, so
 * a single comparison shows which clicks came, in what order, and that there were no others.
 * Positions count from the bottom left, and a vertical scroll position runs from 1 at the top to 0
 * at the bottom. The last two tests ask CanvasQuery what can be seen, tapped or faulted.
 */
#include "engine/canvas/UiInputField.h"
#include "engine/support/CanvasFixture.h"
#include "engine/support/LogCapture.h"
#include "engine/system/Device.h"

namespace Engine {
namespace {

struct Pointer : CanvasFixture {
    UiButton& Counted(UiParent parent, const Placement& at, const std::string& name = "Button") {
        UiButton& button = Ui::Button(parent, name, at, {}, name);
        // The handler keeps its own copy of the name, as the argument may be a temporary that is
        // gone before the click.
        button.Clicked.Add([this, name] { clicks.push_back(name); });
        return button;
    }

    /// 400 × 400 at the bottom left, with ten rows of 100.
    UiScrollView& List() {
        // The content is 1000 high in a view of 400, so the scroll range is 600. At the top, Row0
        // covers y from 300 to 400 and Row3 ends at 0.
        UiScrollView& view = Ui::ScrollColumn(canvas, "List", At::BottomLeft({}, {400, 400}));
        for (int i = 0; i < 10; ++i) Ui::Element(Counted(view.content, {}, "Row" + std::to_string(i))).FixHeight(100);
        return view;
    }

    using Names = std::vector<std::string>;
    Names clicks;
};

TEST_F(Pointer, AClickClimbsToTheButtonAndMustEndOnIt) {
    UiButton& button = Counted(canvas, At::BottomLeft({}, {200, 100}));
    Ui::Box(button, "Icon", At::Fill(), {});
    Tap({50, 50});
    // Neither a press inside that is lifted outside nor the reverse is a click, so only the first
    // Tap counts.
    Touch({50, 50});
    Lift({500, 50});
    Touch({500, 50});
    Lift({50, 50});
    button.SetInteractable(false);
    Tap({50, 50});
    EXPECT_EQ(clicks, Names{"Button"});
    // Frames must pass before the tint is compared, and it must then equal the disabled colour
    // exactly.
    Step(20);
    EXPECT_EQ(button.targetGraphic->Tint(), button.colors.disabled);
}

TEST_F(Pointer, OrderGroupsAndDisabledCanvasesDecideWhatIsOnTop) {
    UiButton& low = Counted(canvas, At::Fill(), "Low");
    Canvas& upper = Canvas::Create("Upper", 10);
    UiButton& high = Counted(upper, At::Fill(), "High");
    // Both buttons fill the screen, so sorting order decides: High wins with 10 until its group
    // lets the pointer through or its canvas is off. At the end Low gets a canvas of its own with
    // order 11 and beats it.
    Tap(low);
    high.Owner().Add<CanvasGroup>().SetBlocksPointer(false);
    Tap(low);
    high.Owner().Get<CanvasGroup>()->SetBlocksPointer(true);
    upper.SetEnabled(false);
    Tap(low);
    upper.SetEnabled(true);
    Tap(low);
    low.Owner().Add<Canvas>().SetSortingOrder(11);
    Tap(low);
    EXPECT_EQ(clicks, (Names{"High", "Low", "Low", "High", "Low"}));
}

TEST_F(Pointer, AButtonMayDestroyItselfWhenClicked) {
    const LogCapture errors;
    const Ref<UiButton> button = Counted(canvas, At::Fill());
    button->Clicked.Add([&] { button->Owner().DestroyNow(); });
    // Finger 1 still holds the button when the tap of another finger destroys it. The late Lift
    // must find nothing to click and log no error.
    Touch({10, 10}, 1);
    Tap({20, 20});
    Lift({10, 10}, 1);
    EXPECT_FALSE(button);
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_TRUE(errors.lines.empty());
}

TEST_F(Pointer, FingersAndTheMouseAreRoutedApart) {
    Counted(canvas, At::BottomLeft({}, {100, 100}), "Left");
    Counted(canvas, At::BottomLeft({200, 0}, {100, 100}), "Right");
    Touch({50, 50}, 1);
    InputFeed::MoveMouse({250, 50});
    // Press and release each get a frame of their own. The mouse clicks Right while finger 1 holds
    // Left, so Right comes first in the list.
    for (const bool down : {true, false}) {
        InputFeed::SetMouseButton(MouseButton::Left, down);
        Step();
    }
    Lift({50, 50}, 1);
    // ReleaseAll drops this press without a click, so Left is not listed twice.
    Touch({50, 50});
    InputFeed::ReleaseAll();
    Step(2);
    EXPECT_EQ(clicks, (Names{"Right", "Left"}));
}

TEST_F(Pointer, AScrollViewTakesTheDragCancelsTheClickAndMasksHits) {
    UiScrollView& view = List();
    Drag({200, 10}, {200, 60});
    // The content follows the finger up by 50 of its 600, which gives about 0.917.
    EXPECT_NEAR(view.VerticalPosition(), 1 - 50.f / 600, 0.001);
    // Row0 now covers y from 350 to 450, but the mask ends at 400: a point at 420 hits nothing,
    // while the tap at 390 still reaches the row.
    EXPECT_EQ(Canvas::HitTest({200, 420}), nullptr);
    Tap({200, 390});
    // A drag of 990 is more than the 550 left, so the position stops at exactly 0 and Row9 lies at
    // the bottom.
    Drag({200, 10}, {200, 1000});
    EXPECT_EQ(view.VerticalPosition(), 0);
    Tap({200, 50});
    EXPECT_EQ(clicks, (Names{"Row0", "Row9"}));

    InputFeed::MoveMouse({200, 200});
    InputFeed::Scroll(2);
    Step();
    // Two notches of the wheel move the content by 180, back towards the top.
    EXPECT_NEAR(view.VerticalPosition(), 180.f / 600, 0.001);
}

TEST_F(Pointer, AFlingCoastsToAStop) {
    UiScrollView& view = List();
    for (float y = 10; y <= 100; y += 10) Touch({200, y});
    Lift({200, 100});
    const float released = view.VerticalPosition();
    Step(300);
    const float stopped = view.VerticalPosition();
    Step(10);
    // The fling must carry on for more than 0.2 × 600 = 120 after the release, yet stop before the
    // end, so that it is slowing and not the limit that halts it.
    EXPECT_LT(stopped, released - 0.2f);
    EXPECT_GT(stopped, 0);
    EXPECT_EQ(view.VerticalPosition(), stopped);
}

TEST_F(Pointer, NestedScrollViewsEachTakeTheirOwnDirection) {
    UiScrollView& outer = List();
    UiScrollView& inner = Ui::ScrollRow(outer.content, "Strip", {});
    Ui::Element(inner).FixHeight(200);
    // As first row the strip covers y from 200 to 400, where both drags begin. It makes the outer
    // content 1200 high, with a range of 800.
    inner.Owner().SetAsFirstSibling();
    Ui::Element(Counted(inner.content, {})).FixWidth(800);
    // Mostly sideways: 100 of the inner range of 800 - 400 gives 0.25, and the 10 downwards must
    // not reach the outer view.
    Drag({300, 300}, {200, 290});
    EXPECT_NEAR(inner.HorizontalPosition(), 0.25, 0.001);
    EXPECT_EQ(outer.VerticalPosition(), 1);
    // Mostly upwards: the outer view moves by 80 of 800, to 0.9, though the finger is on the
    // strip.
    Drag({300, 250}, {290, 330});
    EXPECT_NEAR(inner.HorizontalPosition(), 0.25, 0.001);
    EXPECT_NEAR(outer.VerticalPosition(), 0.9, 0.001);
}

TEST_F(Pointer, AScrollbarFollowsMovesAndHides) {
    UiScrollView& view = List();
    const UiScrollbar& bar = Ui::Scrollbar(canvas, "Bar", At::BottomLeft({400, 0}, {20, 400}), view);
    Step();
    // The view shows 400 of 1000, so the handle takes 160 of the bar's 400 and rests at its top.
    EXPECT_TRUE(SameRect(bar.handle->ScreenRect(), {400, 240, 20, 160}));
    // The handle has 400 - 160 = 240 to travel, so 120 down is half way.
    Drag({410, 300}, {410, 180});
    EXPECT_NEAR(view.VerticalPosition(), 0.5, 0.001);

    while (view.content->Owner().Children().size() > 2) view.content->Owner().Children().back()->DestroyNow();
    // The two rows left are shorter than the view: the bar hides, and the content stays at the
    // top.
    Step();
    EXPECT_FALSE(bar.Owner().IsActive());
    EXPECT_TRUE(SameRect(view.content->ScreenRect(), {0, 200, 400, 200}));
}

TEST_F(Pointer, ASliderFollowsTheFingerAndCanBeSetSilently) {
    UiSlider& slider = Ui::Slider(canvas, "Slider", At::BottomLeft({}, {440, 60}), Color::White, 40);
    std::vector<float> values;
    slider.Changed.Add([&](float value) { values.push_back(value); });
    slider.SetValueSilently(0.9f);
    // A handle 40 wide leaves 400 of travel, from x = 20 to 420, so 120 gives 0.25. The slider
    // keeps the finger when it strays to y = 500, and 900 is clamped to 1. The silent 0.9 is not
    // in the list.
    Touch({120, 30});
    Touch({220, 500});
    Touch({900, 30});
    EXPECT_EQ(values, (std::vector{0.25f, 0.5f, 1.f}));
}

TEST_F(Pointer, AnInputFieldHasTheKeyboardUntilAPressElsewhere) {
    UiInputField& field = Ui::InputField(canvas, "Field", At::BottomLeft({}, {300, 60}), {}, "Name");
    field.characterLimit = 4;
    Tap(field);
    // Five letters meet a limit of four, and Backspace then takes the fourth, which leaves three.
    // Each letter is two bytes in UTF-8, so both must count characters.
    InputFeed::Type("Поезд");
    Step();
    InputFeed::SetKey(Key::Backspace, true);
    Step();
    EXPECT_EQ(UiInputField::Focused(), &field);
    EXPECT_FALSE(CanvasQuery::ShowsText("Name"));
    Tap({900, 900});
    InputFeed::Type("x");
    Step();
    EXPECT_EQ(UiInputField::Focused(), nullptr);
    EXPECT_EQ(field.Text(), "Пое");
}

TEST_F(Pointer, TheQueryFindsOnlyWhatAPlayerCouldTap) {
    List();
    Counted(canvas, At::Center({}, {300, 100}), "<b>Row1</b>0");
    // The text must match as a whole, or the button that reads Row10 once its tags are stripped
    // could be taken for Row1.
    Tap(CanvasQuery::FindTapByText("Row1").value());
    Tap(CanvasQuery::FindTapByName("Content/Row2").value());
    EXPECT_EQ(clicks, (Names{"Row1", "Row2"}));
    EXPECT_TRUE(CanvasQuery::ShowsText("Row10"));
    // Row7 exists but lies below the view's mask.
    EXPECT_FALSE(CanvasQuery::ShowsText("Row7"));
    EXPECT_FALSE(CanvasQuery::FindTapByName("Row7"));

    // Added last, the box lies above everything and takes each tap.
    Ui::Box(canvas, "Backdrop", At::Fill(), {});
    EXPECT_FALSE(CanvasQuery::FindTapByText("Row1"));
    EXPECT_FALSE(CanvasQuery::FindTapByName("Row1"));
}

TEST_F(Pointer, TheQueryFindsControlsThatAFingerWouldMiss) {
    using Fault = CanvasQuery::ControlFault;
    const auto kinds = [] {
        std::vector<Fault::Kind> found;
        for (const Fault& fault : CanvasQuery::ControlFaults()) found.push_back(fault.kind);
        return found;
    };
    // Rows cut by the mask, a slim scrollbar, a button with a wider reach than its face, one on a card.
    Ui::Scrollbar(canvas, "Bar", At::BottomLeft({400, 0}, {8, 400}), List());
    UiButton& wide = Counted(canvas, At::TopRight({}, {300, 40}), "Slim");
    // The clear box adds 12 above and 12 below, so a face 40 high can be pressed over 64.
    Ui::Box(wide, "Reach", At::Fill({0, -12}), {.color = Color::Clear});
    Counted(Ui::Box(canvas, "Card", At::Center({}, {300, 300}), {}), At::Fill(20), "OnCard");
    ASSERT_EQ(kinds(), std::vector<Fault::Kind>{});

    Object& small = Counted(canvas, At::Top({0, -200}, {200, 40}), "Small").Owner();
    EXPECT_EQ(kinds(), std::vector{Fault::Small});
    small.DestroyNow();
    // One that pulses to be noticed is pressed at the size it rests at; one shrunk for good is too small.
    UiRect& pulsing = Counted(canvas, At::Top({0, -200}, {200, 64}), "Pulsing").Frame().SetScale(0.92f);
    EXPECT_EQ(kinds(), std::vector<Fault::Kind>{});
    pulsing.SetSize({200, 40});
    EXPECT_EQ(kinds(), std::vector{Fault::Small});
    pulsing.Owner().DestroyNow();
    // It spans x from -50 to 250 about the centre and so cuts into OnCard.
    Counted(canvas, At::Center({100, 0}, {300, 100}), "Over");
    EXPECT_EQ(kinds(), std::vector{Fault::Overlapping});

    // A page over the whole screen leaves nothing else to press, and only its own button counts.
    Canvas& page = Canvas::Create("Page", 10);
    Ui::Box(page, "Backdrop", At::Fill(), {});
    Counted(page, At::Left({}, {200, 100}), "Edge");
    EXPECT_EQ(kinds(), std::vector<Fault::Kind>{});
    Device::Facts.notch = 0.05f;
    EXPECT_EQ(kinds(), std::vector{Fault::OutOfReach});
    // The facts are shared by the whole program, so the notch must not leak into other tests.
    Device::Facts.notch = 0;
}

}  // namespace
}  // namespace Engine

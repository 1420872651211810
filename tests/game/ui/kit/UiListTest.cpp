/*
 * Exercises a keyed list whose rows are declared again on each fill, and the window that hosts
 * such a list. A fill emits rows between Begin and End; a row whose key was there before keeps its
 * object, and one not emitted again is dropped. The tests therefore fill the same list several
 * times and compare the children of the scroll content, which the lists share. Some lists build
 * their rows in code, others clone them from templates, and the two kinds differ in button colours
 * and in support for cards.
 */
#include "engine/render/Texture.h"
#include "engine/support/CanvasFixture.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/UiWindow.h"

namespace Railway::Game {
namespace {

using Names = std::vector<std::string>;

Names ChildrenOf(UiParent parent) {
    Names names;
    for (const Object* child : parent.Get().Children()) names.push_back(child->name);
    return names;
}

struct List : CanvasFixture {
    // The step after End lets a frame run, so the tests read sizes and positions after layout.
    template <class Rows> void Fill(UiList& target, Rows rows) {
        target.Begin();
        rows();
        target.End();
        Step();
    }
    // The path starts at the list's content. Its first part is the row's name, made of a prefix
    // for the kind, the key and, for button rows, the number of buttons, as in b:a:1.
    template <class T> T& Part(std::string_view path) {
        return *Ref<T>(Ref<Object>(content.Owner().Find(path))->Get<T>());
    }

    UiRowTemplates& MakeTemplates() {
        UiRect& shelf = Ui::Node(canvas, "Templates");
        // The templates hang under an inactive shelf, so they do not show or take taps themselves.
        shelf.Owner().SetActive(false);
        auto& templates = shelf.Owner().Add<UiRowTemplates>();
        templates.line = Ui::Node(shelf, "Line");
        Ui::Label(templates.line, "Label", At::Fill({8, 0}), "");
        templates.action = Ui::Row(shelf, "Action", {}, {.expandHeight = true}).Frame();
        Ui::Element(Ui::Label(templates.action, "Caption", {}, "")).FlexWidth();
        Ui::Element(Ui::Button(templates.action, "Button", {}, {.color = Color::Gray}, "")).FixWidth(200);
        templates.grid = Ui::Make<GridLayout>(shelf, "Grid").Frame();
        ProductCard& card = *(templates.card = Ui::Make<ProductCard>(shelf, "Card"));
        card.photo = Ui::Make<UiRawImage>(card, "Photo");
        card.icon = Ui::Picture(card, "Icon", At::Fill(), nullptr);
        card.button = Ui::Button(card, "Buy", At::BottomBand(50), {}, "");
        card.button2 = Ui::Button(card, "Sell", At::TopBand(50), {}, "");
        return templates;
    }

    // These three are initialised in the order they are declared: content is taken from scroll,
    // and list from content, so they cannot be reordered.
    UiScrollView& scroll = UiKit::ScrollArea(Ui::Node(canvas, "Window", At::Center({}, {800, 600})), {}, {0, -130});
    UiRect& content = *scroll.content;
    UiList list{content, UiKit::DefaultFont()};
};

TEST_F(List, RowsAreKeptByKeyOrderedAsEmittedAndDroppedWhenNot) {
    Fill(list, [&] {
        list.Header("a", "");
        for (const char* key : {"a", "b", "c"}) list.Line(key, key);
        list.Buttons("d", "", {"1", "2"}, {}, {});
    });
    const Ref<Object> a = content.Owner().Find("l:a");
    Fill(list, [&] {
        // A key emitted twice gives one row, placed where it came last: a, b, a ends as b, a.
        for (const char* key : {"a", "b", "a"}) list.Line(key, key);
        // The number of buttons is part of the row's name, so going from two to three replaces the
        // row instead of changing it.
        list.Buttons("d", "", {"1", "2", "3"}, {}, {});
    });
    EXPECT_EQ(ChildrenOf(content), (Names{"l:b", "l:a", "b:d:3"}));
    EXPECT_EQ(content.Owner().Find("l:a"), a);

    list.Clear();
    Fill(list, [&] { list.Line("a", ""); });
    // Clear destroys the rows, so the line made afterwards under the same key is a new object and
    // the old reference reads as empty.
    EXPECT_FALSE(a);
    Fill(list, [] {});
    EXPECT_TRUE(ChildrenOf(content).empty());
}

TEST_F(List, ALineGrowsToItsTextFromTheSecondFill) {
    const auto rows = [&] { list.Line("a", "one\ntwo\nthree"); };
    Fill(list, rows);
    // The text's height is not yet used in the first fill, which leaves the line at 40; the second
    // one takes three lines of text plus 10.
    EXPECT_EQ(Part<UiRect>("l:a").Height(), 40);
    Fill(list, rows);
    EXPECT_NEAR(Part<UiRect>("l:a").Height(), 3 * 24 * Font::LineHeight + 10, 0.01);
}

TEST_F(List, AButtonRunsTheLatestActionWhichMayClearTheListAndThenRaisesClicked) {
    Names log;
    list.Clicked.Add([&] { log.push_back("clicked"); });
    for (const std::string name : {"old", "new"}) {
        // The name is captured by value because the action runs after the loop variable is gone.
        const auto action = [&, name] {
            list.Clear();
            log.push_back(name);
        };
        Fill(list, [&] { list.Buttons("a", "Text", {"None", "Go"}, {}, {nullptr, action}); });
    }
    EXPECT_EQ(list.LastButton(2), nullptr);
    EXPECT_EQ(list.LastButton(-1), nullptr);
    // The first button has no action and raises Clicked alone. The second runs the action of the
    // latest fill, which destroys the very row being pressed, and Clicked must still follow.
    Tap(list.LastButton(0));
    Tap(list.LastButton(1));
    EXPECT_EQ(log, (Names{"clicked", "new", "clicked"}));
    EXPECT_EQ(list.LastButton(0), nullptr);
}

TEST_F(List, ButtonColoursFollowTheKindOfList) {
    UiList cloned(content, MakeTemplates());
    const Color given{0.2f, 0.6f, 1, 1};
    // The order of the cases matters, since the row with key "a" is kept between fills. The
    // disabled template button is asked for black but still has the colour given in the case
    // before it. For a button built in code, disabling halves each channel, alpha included: 0.6
    // becomes 0.3 and 1 becomes 0.5.
    const struct {
        UiList& target;
        bool enabled;
        std::optional<Color> color;
        Color expected;
    } cases[] = {{list, true, {}, list.buttonColor},
                 {list, false, {}, list.disabledColor},
                 {list, false, given, {0.1f, 0.3f, 0.5f, 0.5f}},
                 {cloned, true, given, given},
                 // A template button that cannot be pressed is not recoloured: its own tint for that shows.
                 {cloned, false, Color::Black, given},
                 {cloned, true, {}, Color::Gray}};
    for (const auto& row : cases) {
        Fill(row.target, [&] { row.target.ActionRow("a", "Text", "Go", row.enabled, {}, 64, row.color); });
        EXPECT_EQ(row.target.LastButton()->Get<UiImage>()->GetColor(), row.expected);
    }
    Fill(cloned, [&] { cloned.Buttons("b", "Text", {"1", "2", "3"}, {}, {}, {}, 64, 150); });
    // The first and third buttons are two widths apart, 2 * 150, so the width passed in replaces
    // the template's 200.
    EXPECT_EQ(ScreenRectOf(cloned.LastButton(2)).x - ScreenRectOf(cloned.LastButton(0)).x, 300);
    EXPECT_EQ(Part<UiText>("b:b:3/Caption").Text(), "Text");
}

TEST_F(List, ASliderIsSetSilentlyAndReportsThePlayersMoves) {
    std::vector<float> moves;
    list.Clicked.Add([] { ADD_FAILURE(); });
    const auto show = [&](float value) {
        Fill(list, [&] { list.SliderRow("s", "Music", value, [&](float moved) { moves.push_back(moved); }); });
        return Part<UiText>("s:s/Value").Text();
    };
    // Halves round to the even number: 12.5 gives 12 here, and 37.5 gives 38 below.
    EXPECT_EQ(show(0.125f), "12%");
    EXPECT_EQ(Part<UiRect>("s:s/Slider").Width(), 420);
    EXPECT_EQ(Part<UiRect>("s:s/Value").Width(), 80);
    EXPECT_EQ(show(0.375f), "38%");
    // A change of 0.0004 is too small to move the slider, which stays at 0.375.
    show(0.3754f);
    EXPECT_EQ(Part<UiSlider>("s:s/Slider").Value(), 0.375f);
    // A tap hits the middle of the slider, hence 0.5. The two values set by the fills before it
    // must not show up among the moves.
    Tap(Part<UiSlider>("s:s/Slider"));
    EXPECT_EQ(moves, std::vector{0.5f});
    EXPECT_EQ(Part<UiText>("s:s/Value").Text(), "50%");
}

TEST_F(List, AnIconStandsBeforeTheLabelAndACustomRowIsBuiltOnce) {
    int builds = 0;
    // Icon applies to the row emitted just before it. The second pass goes over kept rows, where
    // it must not add a second icon or build the custom row again.
    for (int fill = 0; fill < 2; ++fill) {
        Fill(list, [&] {
            list.ActionRow("a", "Text", "Go", true, {});
            list.Icon(Sprite::Circle());
            list.Line("b", "");
            list.Icon(nullptr);
            list.Custom("c", 90, [&](UiRect&) { ++builds; });
            list.Icon(Sprite::Circle());
        });
    }
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(ChildrenOf(Part<UiRect>("b:a:1")), (Names{"Icon", "Label", "Button0"}));
    EXPECT_EQ(Part<UiRect>("b:a:1/Icon").Width(), 52);
    EXPECT_EQ(ChildrenOf(Part<UiRect>("l:b")), Names{"Label"});

    UiList cloned(content, MakeTemplates());
    // The label starts at the template's margin of 8, and an icon pushes it by 34 plus a gap of
    // 10. The second pass takes the icon off the same row, and the label has to move back.
    for (const auto& [sprite, left] : {std::pair(Sprite::Circle(), 8 + 34 + 10), std::pair(SpritePtr(), 8)}) {
        Fill(cloned, [&] {
            cloned.Line("t", "Text");
            cloned.Icon(sprite);
        });
        EXPECT_NEAR(Part<UiRect>("l:t/Label").OffsetMin().x, left, 0.01);
    }
}

TEST_F(List, CardsLiveInGridsAndShowAFittedPhotoOrAnIcon) {
    // A list without templates has nothing to clone a card from and returns null, so callers have
    // to check.
    EXPECT_EQ(list.Card("g", "x", {200, 200}), nullptr);
    UiList cloned(content, MakeTemplates());
    int bought = 0;
    Fill(cloned, [&] {
        for (const char* key : {"x", "y", "z"}) cloned.Card("one", key, {200, 200});
    });
    ProductCard* card = nullptr;
    Fill(cloned, [&] {
        cloned.Line("top", "");
        card = cloned.Card("one", "y", {400, 400});
        card->Set(Texture::Create("Photo", 160, 90), Sprite::Circle(), "", "", "Buy", true, [&] { ++bought; });
        cloned.Card("two", "x", {});
    });
    Step();
    EXPECT_EQ(ChildrenOf(content), (Names{"l:top", "g:one", "g:two"}));
    EXPECT_EQ(ChildrenOf(Part<UiRect>("g:one")), (Names{"x", "y"}));
    // The photo is 16:9 in a square, so the rect is 160 / 90 = 1.77778 high and starts at (1 -
    // 1.77778) / 2 = -0.38889.
    EXPECT_TRUE(SameRect(card->photo->UvRect(), {0, -0.38889f, 1, 1.77778f}, 1e-4f));
    EXPECT_FALSE(card->icon->Owner().IsActive() || card->button2->Owner().IsActive());
    scroll.Reveal(card->button->Frame());
    Tap(card->button);
    EXPECT_EQ(bought, 1);

    card->photo->SetTexture(Texture::Create("Tall", 50, 100));
    Step();
    EXPECT_TRUE(SameRect(card->photo->UvRect(), {-0.5f, 0, 2, 1}));
}

TEST_F(List, AWindowSwitchesTabsKeepsItsExtraBlockFirstAndClearsItsFooter) {
    Object& frame = *scroll.Owner().Parent();
    auto& window = frame.AddWith<UiWindow>([&](UiWindow& made) {
        made.scroll = scroll;
        made.content = content;
        made.extra = Ui::Node(frame, "Extra", At::TopBand(120));
        made.footer = Ui::Label(frame, "Footer", At::BottomBand(30), "");
        for (const float x : {0.f, 100.f, 200.f})
            made.tabs.emplace_back(Ui::Button(canvas, "Tab", At::BottomLeft({x, 0}, {90, 60}), {}));
    });
    window.list = std::make_shared<UiList>(content, UiKit::DefaultFont());
    Fill(*window.list, [&] { window.list->Line("a", "", 2000); });
    // The scroll area was made 130 shorter than its window. The extra block now scrolls as the
    // first child of the content, so the area takes the full 600.
    EXPECT_EQ(scroll.Frame().Height(), 600);
    EXPECT_EQ(ChildrenOf(content), (Names{"Extra", "l:a"}));
    EXPECT_EQ(window.extra->Height(), 120);

    std::vector<int> tabs;
    window.TabChanged.Add([&](int tab) { tabs.push_back(tab); });
    scroll.SetVerticalPosition(0);
    // Tab numbers are clamped to the three tabs: 5 becomes 2 and -1 becomes 0.
    window.SetTab(5);
    window.SetTab(-1);
    Tap(window.tabs[1]);
    EXPECT_EQ(tabs, (std::vector{2, 0, 1}));
    EXPECT_EQ(window.tabs[1]->targetGraphic->GetColor(), window.tabActiveColor);
    EXPECT_EQ(window.tabs[0]->targetGraphic->GetColor(), window.tabColor);
    EXPECT_EQ(ChildrenOf(content), Names{"Extra"});
    EXPECT_EQ(content.Position().y, 0);

    // With game time stopped, the footer still has to expire, so its timer cannot depend on the
    // time scale.
    Time::Scale = 0;
    window.Say("first");
    Step(180);
    window.Say("second");
    // This is 410 steps after the first message and 230 after the second. The text is still there,
    // so a new message starts its own full time and the earlier timer does not cut it short.
    Step(230);
    EXPECT_EQ(window.footer->Text(), "second");
    Step(20);
    EXPECT_EQ(window.footer->Text(), "");
}

}  // namespace
}  // namespace Railway::Game

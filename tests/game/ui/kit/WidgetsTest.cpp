/*
 * Covers the small widgets and helpers of the interface kit, mostly on a bare test canvas: theme
 * font, buttons, photo fitting, fades, the safe area, icons, locks, hold and drag input, bars and
 * arrows. Tests act through the public calls or simulated fingers, step frames where a widget
 * works over time, and then read rects, colours, alpha or vertices. Font, icon set, time scale,
 * screen and device facts are state shared beyond a single widget, so the order of lines within a
 * test often matters. The safe area test runs with a whole game, because the cutout choice is kept
 * in its settings.
 */
#include "engine/canvas/Atlas.h"
#include "engine/render/Texture.h"
#include "engine/support/CanvasFixture.h"
#include "engine/system/Device.h"
#include "game/core/BalanceDefinitions.h"
#include "game/localisation/Loc.h"
#include "game/ui/kit/GameIcons.h"
#include "game/ui/kit/HoldButton.h"
#include "game/ui/kit/LockOverlay.h"
#include "game/ui/kit/MenuButton.h"
#include "game/ui/kit/SafeAreaFitter.h"
#include "game/ui/kit/UiArrows.h"
#include "game/ui/kit/UiBar.h"
#include "game/ui/kit/UiDragArea.h"
#include "game/ui/kit/UiFade.h"
#include "game/ui/kit/UiKit.h"
#include "support/TestGame.h"

namespace Railway::Game {
namespace {

using Widgets = CanvasFixture;

TEST_F(Widgets, TheThemeFontIsSearchedForOnceAFrameAlsoOnInactiveObjects) {
    // This first lookup matters: its answer is kept for the rest of the frame, so the theme added
    // next is not seen until after a step.
    EXPECT_EQ(UiKit::DefaultFont(), Font::Builtin());
    const auto theme = std::make_shared<Font>("Inter-Bold.otf", "Inter-Bold.otf");
    Object& holder = Object::CreateInactive("Theme");
    holder.Add<UiFontApplier>(theme);
    const UiText& early = UiKit::MakeText(holder, "Early", nullptr, 20, Anchor::MiddleLeft);
    EXPECT_EQ(early.GetFont(), Font::Builtin());
    Step();
    EXPECT_EQ(UiKit::DefaultFont(), theme);
    // Activating the holder lets the applier pass its font to the text below it, which was made
    // with the builtin one.
    holder.SetActive(true);
    EXPECT_EQ(early.GetFont(), theme);

    EXPECT_EQ(UiKit::CreateCanvas("Large", 1, 2).Scaling().reference, Vec2(960, 540));
    // The reference is 1920 x 1080 divided by the scale, so 2 gives 960 x 540. The result for 0.05
    // is that of 0.1, the lowest scale used.
    EXPECT_EQ(UiKit::CreateCanvas("Tiny", 1, 0.05f).Scaling().reference, Vec2(19200, 10800));
}

TEST_F(Widgets, AKitButtonIsAPlainImageOfItsColourWithItsLabelInset) {
    int clicks = 0;
    UiButton& button =
        UiKit::MakeButton(canvas, "Go", nullptr, "Go", Color(0.5f, 0.18f, 0.18f, 1), 26, [&] { ++clicks; });
    const UiImage& face = *button.Owner().Get<UiImage>();
    EXPECT_EQ(face.GetColor(), Color(0.5f, 0.18f, 0.18f, 1));
    EXPECT_FALSE(face.GetSprite()) << "square corners";
    const UiText& label = *button.Owner().Find("Text")->Get<UiText>();
    EXPECT_EQ(label.Text(), "Go");
    EXPECT_EQ(label.Frame().OffsetMin(), Vec2(6, 3));
    EXPECT_EQ(label.Frame().OffsetMax(), Vec2(-6, -3));
    button.Click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, APhotoIsShownWholeCentredAndUndistorted) {
    struct Case {
        Vec2 photo, place;
        Rect shown;
    };
    // The rect grows past 0..1 along the axis where the place has room to spare, which shows the
    // photo whole with bands beside it. For 800 x 600 in 1000 x 500 the ratios are 1.333 and 2, so
    // the width is 2 / 1.333 = 1.5 and x is (1 - 1.5) / 2 = -0.25.
    for (const auto& [photo, place, shown] : {Case{{1600, 900}, {400, 400}, {0, -0.388889f, 1, 1.777778f}},
                                              {{800, 600}, {1000, 500}, {-0.25f, 0, 1.5f, 1}},
                                              {{320, 220}, {640, 440}, {0, 0, 1, 1}}}) {
        UiRawImage& image = Ui::Make<UiRawImage>(canvas, "Photo", At::TopLeft({0, 0}, place));
        image.SetTexture(Texture::Create("Photo", static_cast<int>(photo.x), static_cast<int>(photo.y)));
        UiKit::FitPhoto(image);
        EXPECT_TRUE(SameRect(image.UvRect(), shown, 1e-5f)) << photo.x << " x " << photo.y << " in " << place.x;
        // The fitter stays on the object, which is what lets a later change of size or photo be
        // fitted too.
        EXPECT_TRUE(image.Owner().Get<PhotoFit>());
    }
    UiRawImage& bare = Ui::Make<UiRawImage>(canvas, "Bare", At::TopLeft({0, 0}, {400, 400}));
    // Starting from a partial rect shows that the call resets it, and did not merely leave a
    // default alone.
    bare.SetUvRect({0.2f, 0.2f, 0.5f, 0.5f});
    UiKit::FitPhoto(bare);
    EXPECT_EQ(bare.UvRect(), Rect(0, 0, 1, 1)) << "without a texture the whole of it";
}

TEST_F(Widgets, APhotoIsFittedOnceItsPlaceHasASizeAndAgainWhenThePhotoChanges) {
    // A place without a size has no ratio to fit to, so the rect set by hand has to survive until
    // the size is known.
    UiRect& place = Ui::Node(canvas, "Place", At::TopLeft({0, 0}, {0, 0}));
    UiRawImage& image = Ui::Make<UiRawImage>(place, "Photo", At::Fill());
    image.SetTexture(Texture::Create("Wide", 1600, 900)).SetUvRect({0.2f, 0.2f, 0.5f, 0.5f});
    UiKit::FitPhoto(image);
    Step();
    EXPECT_EQ(image.UvRect(), Rect(0.2f, 0.2f, 0.5f, 0.5f)) << "no size yet";

    place.SetSize({400, 400});
    Step();
    EXPECT_TRUE(SameRect(image.UvRect(), {0, -0.388889f, 1, 1.777778f}, 1e-5f));
    image.SetTexture(Texture::Create("Tall", 900, 1600));
    Step();
    EXPECT_TRUE(SameRect(image.UvRect(), {-0.388889f, 0, 1.777778f, 1}, 1e-5f));
}

// Time is stopped for these tests, so the fades have to run on unscaled time, as they would over a
// paused game.
struct Fade : CanvasFixture {
    Fade() {
        window.SetActive(false);
        Time::Scale = 0;
    }
    float Alpha() const { return window.Get<CanvasGroup>()->Alpha(); }

    // The window is declared before the panel because the panel is made as its child.
    Object& window = UiKit::Panel(canvas, "Popup", Color::White).Owner();
    UiRect& panel = Ui::Node(window, "Panel");
    std::string log;
};

TEST_F(Fade, PopsInLetsThePointerThroughWhileHidingAndThenRunsItsCallbacks) {
    UiFade::Show(window);
    EXPECT_EQ(Alpha(), 0);
    EXPECT_FLOAT_EQ(panel.Scale(), 0.85f);
    scene.RunFrame(0.0625f);
    // Showing a window that is already fading in must not start over: alpha stays at 0.578 and
    // does not return to 0. That value is 1 - 0.75 cubed, a cubic ease-out a quarter of the way
    // through.
    UiFade::Show(window);
    EXPECT_NEAR(Alpha(), 0.578, 0.001);
    EXPECT_NEAR(panel.Scale(), 0.973, 0.001);
    Step(15);
    EXPECT_TRUE(Canvas::IsOverInterface({960, 540}));

    // The question mark would be logged if the callback ran before the window was switched off. A
    // second Hide during the fade adds its callback behind the first.
    UiFade::Hide(window, [&] { log += window.IsActive() ? "?" : "a"; });
    UiFade::Hide(window, [&] { log += "b"; });
    // The pointer passes through as soon as hiding starts, while the window is still visible, so a
    // closing popup does not swallow taps.
    EXPECT_FALSE(Canvas::IsOverInterface({960, 540}));
    // The fade out takes ten steps: nothing has run after nine, and both callbacks run on the
    // next.
    Step(9);
    EXPECT_EQ(log, "");
    Step();
    EXPECT_EQ(log, "ab");
    EXPECT_EQ(panel.Scale(), 1);
    // The window is hidden already, so there is no fade to wait for and the callback runs within
    // the call.
    UiFade::Hide(window, [&] { log += "c"; });
    EXPECT_EQ(log, "abc");
}

TEST_F(Fade, ShowingAgainTurnsBackAndDropsTheCallbacks) {
    UiFade::Show(window);
    Step(20);
    UiFade::Hide(window, [&] { log += "dropped"; });
    Step(5);
    const float halfGone = Alpha();
    // Fading in goes on from the alpha reached so far, and the callback of the abandoned Hide is
    // forgotten. The later Hide does complete, yet the log stays empty.
    UiFade::Show(window);
    Step();
    EXPECT_GT(Alpha(), halfGone);
    UiFade::Hide(window);
    Step(20);
    EXPECT_FALSE(window.IsActive());
    EXPECT_EQ(log, "");
}

TEST(SafeArea, HoldsThePresentChildrenAndFollowsTheScreenAndTheSetting) {
    TestGame game;
    Screen::SetSize(2400, 1080);
    UiRect& root = UiKit::CreateCanvas("Overlay", 0).Frame();
    // Attach takes over the children present at that moment. What is added to the root afterwards,
    // like Outside, keeps the full screen, so backgrounds and controls are told apart by the order
    // of creation.
    const UiRect& inside = Ui::Node(root, "Inside");
    SafeAreaFitter* fitter = SafeAreaFitter::Attach(root);
    const UiRect& outside = Ui::Node(root, "Outside");
    EXPECT_EQ(SafeAreaFitter::Attach(root), fitter);

    // Device facts and screen size outlive the test and are put back at its end. The checks
    // between are EXPECT and not ASSERT, as a failed ASSERT would return before the restoring
    // lines.
    const float notchBefore = std::exchange(Device::Facts.notch, 0.05f);
    game.Run(0.6f);
    // The notch is a share of the width: 0.05 * 2400 = 120 is taken from the left, leaving 2280.
    EXPECT_TRUE(SameRect(inside.ScreenRect(), {120, 0, 2280, 1080}));
    EXPECT_TRUE(SameRect(outside.ScreenRect(), {0, 0, 2400, 1080}));
    SafeAreaFitter::SetUseCutout(true);
    // No frame is run in between, so the setting has to take effect within the call.
    EXPECT_TRUE(SameRect(inside.ScreenRect(), {0, 0, 2400, 1080}));
    EXPECT_TRUE(game->State().settings.useCutout);
    Device::Facts.notch = notchBefore;
    Screen::Reset();
}

TEST_F(Widgets, IconsFallBackFromOwnToNamedToGeneral) {
    // This has to come before the set is loaded, as it checks the answer without one.
    EXPECT_EQ(GameIcons::Good("wood"), nullptr);
    GameIcons::Set = UiIconSet::LoadShipped();
    const auto factory = [](const char* id, FactoryKind kind, const char* icon = "") {
        FactoryDefinition site;
        site.id = id, site.kind = kind, site.icon = icon;
        return GameIcons::Factory(&site);
    };
    const auto achievement = [](const char* statistic) {
        AchievementDef definition;
        definition.statKey = statistic;
        return GameIcons::Achievement(&definition);
    };
    const TaskTemplate anyCargo{.kind = TaskKind::Cargo};
    // The factory cases step down the order of choice: an icon named by the definition, one named
    // after the id, one for the id's prefix, then one for the kind. A null definition gets the
    // processor's icon.
    const std::pair<SpritePtr, const char*> cases[] = {
        {GameIcons::Good("unheard_of"), "good_default"},
        {factory("forest", FactoryKind::Extractor, "ach_money"), "ach_money"},
        {factory("forest", FactoryKind::Extractor), "factory_forest"},
        {factory("stop_x", FactoryKind::Extractor), "factory_stop"},
        {factory("x", FactoryKind::Extractor), "factory_mine"},
        {GameIcons::Factory(nullptr), "factory_processor"},
        {achievement("cargo_wood"), "ach_cargo"},
        {achievement("passengers"), "ach_passengers"},
        {achievement("runs_done"), "ach_runs"},
        {achievement("unheard_of"), "ach_default"},
        {GameIcons::Task(&anyCargo), "ach_cargo"},
    };
    // The sprite is tested first because two missing icons would compare equal as null and pass.
    for (const auto& [sprite, key] : cases) EXPECT_TRUE(sprite && sprite == GameIcons::Get(key)) << key;

    GameIcons::Set->icons.insert(GameIcons::Set->icons.end(), {{"ach_runs", Sprite::Circle()}, {"", Sprite::Circle()}});
    // The added entry repeats a key that the shipped set has, and the later one wins.
    EXPECT_EQ(GameIcons::Get("ach_runs"), Sprite::Circle());
    EXPECT_EQ(GameIcons::Get(""), nullptr);
}

TEST_F(Widgets, ALockedTileIsVeiledInItsOwnShapeHidesItsBadgeAndStillTakesTaps) {
    auto& tile = Ui::Make<MenuButton>(canvas, "Shop", At::BottomLeft({}, {200, 200}));
    tile.button = Ui::Button(Ui::Node(tile, "Holder", At::Fill(10)), "Tile", At::Fill(10), {.radius = 20});
    tile.badge = Ui::Node(tile, "Badge").Owner();
    int taps = 0;
    tile.button->Clicked.Add([&] { ++taps; });
    tile.SetLocked(0);
    // Level 0 means unlocked, and no overlay is made for a tile that was not locked before.
    EXPECT_EQ(tile.Owner().Find("LockOverlay"), nullptr);

    tile.SetLocked(8);
    // Locking again reuses the overlay and changes its text, so level 12 is the one shown.
    tile.SetLocked(12);
    tile.SetBadge(true);
    Tap(tile);
    const Ref<Object> overlay = tile.Owner().Find("LockOverlay");
    // The veil covers the button and not the whole tile: two insets of 10 on each side leave 160
    // of the 200.
    EXPECT_TRUE(SameRect(ScreenRectOf(overlay), {20, 20, 160, 160}));
    EXPECT_EQ(overlay->Get<UiImage>()->GetSprite(), Sprite::Rounded(20));
    EXPECT_EQ(overlay->GetInChildren<UiText>()->FontSize(), 26);
    EXPECT_TRUE(CanvasQuery::ShowsText(Loc::T("unlock.lock_short", 12)));
    EXPECT_EQ(taps, 1);

    tile.SetLocked(0);
    // A badge asked for while the tile was locked is not brought back by unlocking; SetBadge has
    // to be called again.
    EXPECT_FALSE(overlay->IsActive() || tile.badge->IsActive());
    tile.SetBadge(true);
    EXPECT_TRUE(tile.badge->IsActive());

    // The padlock, the strip under it and its text are sized once, from the button as it is when first covered.
    UiRect& card = Ui::Node(canvas, "Card", At::BottomLeft({300, 0}, {}));
    LockOverlay::Set(card, 9);
    card.SetSize({250, 320});
    LockOverlay::Set(card, 9);
    // The card had no size when it was first covered, and even then the padlock is 22 wide, not 0.
    EXPECT_EQ(card.Owner().Find("LockOverlay/Lock")->Get<UiRect>()->Size(), Vec2(22));
}

TEST_F(Widgets, APadlockIsSizedByTheSmallerSideOfItsButton) {
    struct Case {
        Vec2 button;
        float lock, strip;
        int fontSize;
    };
    // For a smaller side of 60 the padlock is 0.42 * 60 = 25.2, while 200 gives 64 and not 84. The
    // strip is 0.55 * 64 = 35.2 on the large button, but 22 on the small one, above the 13.86 that
    // the same share would give.
    for (const Case& c : {Case{{200, 200}, 64, 35.2f, 26}, Case{{60, 120}, 25.2f, 22, 16}}) {
        UiRect& button = Ui::Node(canvas, "Button", At::BottomLeft({}, c.button));
        LockOverlay::Set(button, 3);
        const UiRect& lock = *button.Owner().Find("LockOverlay/Lock")->Get<UiRect>();
        const UiText& level = *button.Owner().Find("LockOverlay/Level")->Get<UiText>();
        EXPECT_NEAR(lock.Size().x, c.lock, 1e-3f);
        EXPECT_NEAR(lock.Position().y, 0.22f * c.lock, 1e-3f);
        EXPECT_NEAR(level.Frame().Height(), c.strip, 1e-3f);
        EXPECT_EQ(level.Frame().Width(), c.button.x);
        EXPECT_EQ(level.Frame().Position(), Vec2(0, 4));
        EXPECT_EQ(level.FontSize(), c.fontSize);
        button.Owner().DestroyNow();
    }
}

TEST_F(Widgets, APadlockIsGoldWithAClearShackleHoleAndAKeyholeThatShowsTheBackground) {
    UiRect& button = Ui::Node(canvas, "Button", At::BottomLeft({}, {100, 100}));
    LockOverlay::Set(button, 2);
    // The sprite is painted at 64 x 64, and the pixel positions below hold for that size alone.
    const Image lock = button.Owner().Find("LockOverlay/Lock")->Get<UiImage>()->GetSprite()->Paint(64);
    ASSERT_EQ(lock.width, 64);
    // Columns from the left, rows from the bottom.
    for (const auto& [column, row] : {std::pair{0, 0}, {63, 63}, {32, 42}, {52, 20}})
        EXPECT_EQ(lock.At(column, row).a, 0) << column << ", " << row;
    EXPECT_EQ(lock.At(42, 15), (Color32{245, 208, 105, 255}));
    // Column 51 is solid and column 52, checked above, is clear, which pins the right edge of the
    // body to the pixel.
    EXPECT_EQ(lock.At(51, 20).a, 255);
    EXPECT_EQ(lock.At(32, 50).a, 255);
    // The keyhole is not cut out fully: an alpha of 38 out of 255 is about 15 %, so the background
    // shows through a faint tint.
    EXPECT_EQ(lock.At(32, 18).a, 38);
    EXPECT_EQ(lock.At(32, 24).a, 38);
}

TEST_F(Widgets, AHoldButtonIsHeldUntilTheLastFingerLeavesOrItIsHidden) {
    auto& pedal = Ui::Box(canvas, "Pedal", At::BottomLeft({}, {100, 100}), {}).Owner().Add<HoldButton>();
    std::vector<bool> changes;
    pedal.HeldChanged.Add([&](bool held) { changes.push_back(held); });
    Touch({10, 10}, 1);
    Touch({20, 20}, 2);
    // The second finger is still down, so the button stays held and no change is reported.
    Lift({10, 10}, 1);
    EXPECT_TRUE(pedal.IsHeld());
    // Sliding off lets go, and sliding back on does not take hold again; that needs a new press.
    Touch({300, 20}, 2);
    Touch({20, 20}, 2);
    EXPECT_FALSE(pedal.IsHeld());
    Touch({10, 10}, 1);
    // A hidden button gets no lift event, so hiding itself has to release it, or the pedal would
    // stay down.
    pedal.Owner().SetActive(false);
    EXPECT_EQ(changes, (std::vector{true, false, true, false}));
}

TEST_F(Widgets, ADragAreaReportsTheMovement) {
    auto& area = Ui::Box(canvas, "Area", At::Fill(), {}).Owner().Add<UiDragArea>();
    Vec2 total(0);
    // Movement counts here just when the area says it is being dragged, so the full total proves
    // that the flag is up during each report.
    area.Dragged.Add([&](Vec2 delta) { total += area.IsDragging() ? delta : Vec2(0); });
    Drag({100, 100}, {300, 50});
    EXPECT_EQ(total, Vec2(200, -50));
    EXPECT_FALSE(area.IsDragging());
}

TEST_F(Widgets, ABarShowsItsFirstValueAtOnceAndEasesToTheNext) {
    auto& bar = Ui::Make<UiBar>(canvas, "Bar", At::Center({}, {200, 20}));
    bar.fill = Ui::Box(bar, "Fill", At::Fill(), {});
    // Values are clamped to 0..1. The first one is taken without easing, and at 0 the fill is
    // switched off.
    bar.SetValue(-0.3f);
    EXPECT_FALSE(bar.fill->IsEnabled());
    bar.SetValue(1.7f);
    Step();
    // One step covers 0.208 of the way from 0 to 1, so the fill is 41.6 of 200 wide.
    EXPECT_NEAR(bar.fill->Frame().Width(), 200 * 0.208, 0.1);
    Step(40);
    EXPECT_EQ(bar.Shown(), 1);

    // With a sprite and a fill mode the bar sets the fill amount instead of the width, which keeps
    // the rounded ends in shape.
    bar.fill->SetSprite(Sprite::Pill()).SetFill({});
    bar.Owner().SetActive(false);
    // An inactive bar has no frames in which to ease, so it takes the value at once.
    bar.SetValue(0.25f);
    EXPECT_EQ(bar.fill->FillAmount(), 0.25f);
}

// Drawn as the canvas draws it: a plain quad and a plain triangle an arrow, with no smoothed fringe.
TEST_F(Widgets, AnArrowsHeadIsAtMostHalfOfItAndItsEndsStayInTheRect) {
    auto& arrows = Ui::Make<UiArrows>(canvas, "Arrows", At::BottomLeft({}, {100, 100}));
    const Color tint(1, 0, 0.5f, 1);
    // Ends are shares of the rect. The first arrow is 4 units long, the second just 1, and the
    // third ends far above the rect.
    arrows.arrows = {{{0.26f, 0.5f}, {0.30f, 0.5f}, tint}, {{0.5f, 0.5f}, {0.51f, 0.5f}}, {{0, 0}, {0, 7}}};
    Atlas atlas(256);
    arrows.RefreshMesh(arrows.Frame().LocalRect(), 2, atlas);
    const UiMesh& mesh = arrows.Mesh();
    // Each arrow drawn takes 4 + 3 vertices, so 14 means two: the one of a single unit is left
    // out.
    ASSERT_EQ(mesh.VertexCount(), 14);
    EXPECT_EQ(mesh.indices, (std::vector<uint32_t>{0, 1, 2, 0, 2, 3, 4, 5, 6, 7, 8, 9, 7, 9, 10, 11, 12, 13}));
    // Half of the 4 units goes to the head, so the shaft ends at 28 and the tip is at 30. The tip
    // is the head's first vertex.
    const Vec2 shaft[] = {{26, 52}, {28, 52}, {28, 48}, {26, 48}}, head[] = {{30, 50}, {28, 57}, {28, 43}};
    for (int i = 0; i < 4; ++i) EXPECT_LT(Distance(mesh.vertices[i].position, shaft[i]), 0.01f) << i;
    for (int i = 0; i < 3; ++i) EXPECT_LT(Distance(mesh.vertices[4 + i].position, head[i]), 0.01f) << i;
    // Vertex 11 is the tip of the third arrow: its 7 is clamped to 1, the top edge at 100.
    EXPECT_EQ(mesh.vertices[11].position, Vec2(0, 100));
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(mesh.vertices[i].color == Color32(tint) && mesh.vertices[i].uv == Vec2(0)) << i;
}

}  // namespace
}  // namespace Railway::Game

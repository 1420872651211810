/*
 * Fills the season pass window with a page of its own in place of the usual list. A summary card
 * lies across the top, and below it a board with two fixed bands, over which a row of levels
 * scrolls sideways. The columns of that row are not made here: the view gets an inactive template
 * and the content node they belong in. Bands and reward cards take their place from the same
 * `Track`, so they stay in line.
 */
#include "content/canvas/CanvasSections.h"
#include "game/ui/windows/PassWindow.h"

namespace Railway::Content {
namespace {

using namespace Game;
using namespace Style;

constexpr float SummaryHeight = 112;
constexpr float TrackLabelWidth = 190;
constexpr float ColumnWidth = 204;
constexpr float LevelSize = 64;
constexpr float RailRoom = LevelSize / 2 + 10;  ///< from the middle of the board to either track
constexpr float ScrollbarRoom = 22;

/// The premium track runs above the line of levels and the free one below it.
struct Track {
    const char* name;
    const char* key;
    const char* icon;
    Color band, card;
    bool upper;

    // Gives the track's half of the parent, less the given insets, and adds `RailRoom` on the side
    // that faces the middle. The room is 42, while the level disc reaches 32, so 10 stay free. For
    // the premium card, insets of {10, 14} become 56 at the bottom and 14 at the top.
    Placement Half(Insets in = {}) const {
        (upper ? in.bottom : in.top) += RailRoom;
        return At::Fractions({0, upper ? 0.5f : 0}, {1, upper ? 1 : 0.5f}, in);
    }
};

constexpr Track Premium{"Premium", "ui.pass.premium", "menu_pass", Color::Hex(0x4A3470), Color::Hex(0x6B4BA8), true};
constexpr Track Free{"Free", "ui.pass.free", "menu_daily", Color::Hex(0x1E3559), Color::Hex(0x2F568F), false};

void AddSummary(UiParent page, PassView& view) {
    UiImage& card = Ui::Box(page, "Summary", At::TopBand(SummaryHeight), Card);
    view.passLevelText =
        Ui::Label(card, "Level", At::LeftBand(360, {Margin, 0}), "", Heading(42, Anchor::MiddleLeft, Gold));
    // The bar and the hint below it keep 400 free at the left for the level and 480 at the right
    // for the time. Of the height of 112 they take 18 + 42 from the top and 40 + 8 from the
    // bottom, so 4 remain between them.
    view.passProgress = Bar(card, "Progress", At::TopBand(42, {400, 0, 480, 18}), Amber, 24);
    Caption(card, "How", At::BottomBand(40, {400, 8, 480, 0}), "ui.pass.how", Body(22));

    UiImage& pill =
        Ui::Box(card, "Time", At::Right({-Margin, 0}, {420, 56}), {.color = Deep, .radius = BoxStyle::Round});
    Icon(pill, "Icon", At::Left({10, 0}, {38, 38}), "clock");
    view.passTimeText =
        Ui::Label(pill, "Text", At::Fill({54, 0, 16, 0}), "", Body(23, Anchor::MiddleCenter, Color::White));
}

// The band and its label belong to the board and not to the scrolled row, so they stay put while
// the levels move.
void AddTrack(UiParent board, const Track& track) {
    UiImage& band = Ui::Box(board, track.name, track.Half(), {.color = track.band, .radius = 20, .shade = 0.72f});
    UiRect& label = Ui::Node(band, "Label", At::LeftBand(TrackLabelWidth));
    Icon(label, "Icon", At::Center({0, 26}, {100, 100}), track.icon);
    Caption(label, "Text", At::Center({0, -54}, {TrackLabelWidth - 16, 44}), track.key,
            Heading(28, Anchor::MiddleCenter, track.upper ? Gold : Color::White));
}

/// A veil over the whole card, with a mark in its corner.
Object& AddMark(UiParent card, std::string name, const std::string& icon, float darkness) {
    // It is no hit target, so a tap on a marked card still reaches the button below.
    UiImage& veil = Ui::Box(card, std::move(name), At::Fill(),
                            {.color = Deep.WithAlpha(darkness), .radius = Card.radius, .hitTarget = false});
    Icon(veil, "Icon", At::TopRight({-8, -8}, {44, 44}), icon);
    return veil.Owner();
}

PassRewardCard& AddRewardCard(UiParent column, const Track& track) {
    BoxStyle face = Card;
    face.color = track.card;
    UiButton& button = Ui::Button(column, track.name, track.Half({10, 14}), face);
    // White leaves the card in its own colours when it cannot be pressed; the veils for locked and
    // claimed do the darkening.
    button.colors.disabled = Color::White;
    auto& card = button.Owner().Add<PassRewardCard>();
    card.button = button;
    card.background = button.Owner().Get<UiImage>();

    UiRect& glow = Ui::Node(card, "Glow");
    Ui::Picture(glow, "Halo", At::Fractions({0, 0.26f}, {1, 1}, 4), Sprite::Glow(), Gold.WithAlpha(0.7f));
    // The frame lies 3 outside the card, and its radius grows by the same 3 to keep the corners
    // parallel.
    Ui::Make<UiImage>(glow, "Frame", At::Fill(-3)).SetSprite(Sprite::RoundedFrame(Card.radius + 3, 5)).SetColor(Gold);
    card.glow = glow.Owner();

    card.icon = Icon(card, "Icon", At::Fractions({0.22f, 0.42f}, {0.78f, 0.86f}), "coin");
    card.amount = Ui::Label(card, "Amount", At::Fractions({0, 0.19f}, {1, 0.39f}, {8, 0}), "", Heading(32));
    card.type = Ui::Label(card, "Type", At::Fractions({0, 0.05f}, {1, 0.2f}, {8, 0}), "", Body(22));
    // Both marks are made after the icon and the texts, so that they cover them.
    card.lockMark = AddMark(card, "Lock", "lock", 0.25f);
    card.claimedMark = AddMark(card, "Claimed", "check", 0.6f);
    return card;
}

PassColumn& AddColumnTemplate(UiParent page) {
    auto& column = Ui::Make<PassColumn>(page, "ColumnTemplate");
    // Switched off before its parts are added; a column copied from it has to be switched on.
    column.Owner().SetActive(false);
    Ui::Element(column).FixWidth(ColumnWidth).FlexHeight();
    // Both fractions are 0.5, which gives a line without height; the inset of -5 widens it to 10.
    // It spans the full width of the column, and the disc made next covers its middle.
    Ui::Box(column, "Rail", At::Fractions({0, 0.5f}, {1, 0.5f}, {0, -5}), {.color = Slate});
    column.levelBackground = Ui::Box(column, "Level", At::Center({}, Vec2(LevelSize)),
                                     {.radius = BoxStyle::Round, .shade = 0.7f, .border = {4, Navy}});
    column.level = Ui::Label(column.levelBackground, "Text", At::Fill(6), "", Heading(27));
    column.level->SetOutline(1.5f, {0, 0, 0, 0.3f});
    column.premium = AddRewardCard(column, Premium);
    column.free = AddRewardCard(column, Free);
    return column;
}

}  // namespace

// The window must already have its `scroll`, as `Furnish` leaves it, because the page copies the
// placement of that list and becomes its sibling. With `scrollExtra` off the page is not scrolled
// as a whole; the levels have their own scroll.
void FurnishSeasonPass(UiWindow& window, PassView& view) {
    const UiRect& list = window.scroll->Frame();
    UiRect& page = Ui::Node(list.Parent(), "Season", list.Placed());
    window.extra = page;
    window.scrollExtra = false;
    AddSummary(page, view);

    UiRect& board = Ui::Node(page, "Board", At::Fill({0, ScrollbarRoom, 0, SummaryHeight + Gap}));
    AddTrack(board, Premium);
    AddTrack(board, Free);
    // The left inset equals the width of the track labels, so the levels start beside them.
    view.passScroll = Ui::ScrollRow(board, "Levels", At::Fill({TrackLabelWidth, 0, 4, 0}));
    view.passColumns = view.passScroll->content;
    // The template hangs on the page and not in the scrolled content, where it would sit among the
    // real columns.
    view.passColumnTemplate = AddColumnTemplate(page);
    Ui::Scrollbar(page, "Scrollbar", At::BottomBand(8, {TrackLabelWidth, 2, Gap, 0}), *view.passScroll);
}

}  // namespace Railway::Content

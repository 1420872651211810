/*
 * Builds the window of the daily rewards: a title bar, a row of seven day cards, a timer pill and
 * two buttons side by side. BuildDailyCard makes a single card and can be called from other
 * sections too, with a placement of their choice. BuildDailyWindow hands the window to the menu
 * controller and fills its references; the texts of cards, timer and buttons are left empty for
 * the code that drives them.
 */
#include "content/canvas/CanvasSections.h"
#include "game/ui/kit/Widgets.h"
#include "game/ui/screens/DailyRewardWindow.h"
#include "game/ui/screens/MenuWindows.h"

namespace Railway::Content {
namespace {

using namespace Game;
using namespace Style;

constexpr int Days = 7;
constexpr Vec2 DaySize{192, 340};
// A card of 192 and a gap of 18 make 210.
constexpr float DayPitch = DaySize.x + 18;

}  // namespace

DailyRewardCard& BuildDailyCard(UiParent parent, std::string name, const Placement& at) {
    UiImage& background = Ui::Box(parent, std::move(name), at, Card);
    auto& card = background.Owner().Add<DailyRewardCard>();
    card.background = background;
    card.header = Ui::Box(card, "Header", At::TopBand(46, 6), {.color = Slate, .radius = 13, .shade = 0.75f});
    card.day = Ui::Label(card.header, "Day", At::Fill({8, 0}), "", Heading(24));
    card.day->SetShadow({0, -1.5f});
    // Placed by fractions of the card, as are the texts below it, so the layout follows whatever
    // size the caller gives.
    card.icon = Icon(card, "Icon", At::Fractions({0.2f, 0.52f}, {0.8f, 0.8f}), "coin");
    card.reward = Ui::Label(card, "Reward", At::Fractions({0, 0.14f}, {1, 0.5f}, {8, 0}), "", Heading(24));
    card.status = Ui::Label(card, "Status", At::Fractions({0, 0.02f}, {1, 0.14f}, {8, 0}), "", Body(22));
    // Lies over the lower right part of the icon, and is drawn above it because it is made later.
    card.claimedMark = Icon(card, "Claimed", At::Fractions({0.5f, 0.5f}, {0.85f, 0.68f}), "check").Owner();
    // The frame reaches 3 beyond the card on every side, and its radius grows by the same 3 to
    // keep the corners parallel.
    card.todayFrame = Ui::Make<UiImage>(card, "Today", At::Fill(-3))
                          .SetSprite(Sprite::RoundedFrame(Card.radius + 3, 5))
                          .SetColor(Gold)
                          .Owner();
    // Both marks start hidden, so a fresh card shows neither state.
    card.claimedMark->SetActive(false);
    card.todayFrame->SetActive(false);
    return card;
}

void BuildDailyWindow(UiParent parent, RailwayUI& ui) {
    Object& root = Modal(parent, "DailyWindow");
    auto& window = root.Add<DailyRewardWindow>();
    ui.Windows().view.dailyWindow = window;
    // Seven pitches and 70 make 1540. The outer cards end 726 from the middle, which leaves 44 to
    // the panel's edge.
    UiImage& panel = Ui::Box(root, "Panel", At::Center({0, -20}, {Days * DayPitch + 70, 690}), Solid);
    window.panel = panel.Owner();

    const TitleBar bar = AddTitleBar(panel, "ui.daily.window_title", "menu_daily");
    window.title = bar.title;
    window.closeButton = bar.close;
    for (int day = 0; day < Days; ++day) {
        // Runs from -3 to 3, so the cards stand at -630 to 630. The row is centred only while Days
        // is odd.
        const int fromMiddle = day - Days / 2;
        const Placement at = At::Center({static_cast<float>(fromMiddle) * DayPitch, 56}, DaySize);
        window.cards.emplace_back(BuildDailyCard(panel, "Day" + std::to_string(day + 1), at));
    }

    // Ends 202 above the panel's bottom, between the buttons, which end at 124, and the cards,
    // which begin at 231.
    UiImage& pill =
        Ui::Box(panel, "Timer", At::Bottom({0, 148}, {620, 54}), {.color = Deep, .radius = BoxStyle::Round});
    window.timerPill = pill.Owner();
    Icon(pill, "Icon", At::Left({10, 0}, {38, 38}), "clock");
    window.timerText = Ui::Label(pill, "Text", At::Fill({56, 0}), "", Body(26, Anchor::MiddleCenter, Color::White));

    window.claimButton = Button(panel, "Claim", At::Bottom({-200, 32}, {380, 92}), {.color = Green, .size = 36});
    window.doubleButton = Button(panel, "Double", At::Bottom({200, 32}, {380, 92}), {.color = Violet, .size = 36});
    // The buttons were made without a text key, so their captions are set through these labels.
    window.claimText = Widgets::LabelOf(window.claimButton);
    window.doubleText = Widgets::LabelOf(window.doubleButton);
}

}  // namespace Railway::Content

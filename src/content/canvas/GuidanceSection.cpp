/*
 * Builds the panel that guides the player: an icon, a title, a text, a skip button in the upper
 * right corner and a next button below. It starts hidden, and the guidance controller gets
 * references to its parts.
 */
#include "content/canvas/CanvasSections.h"
#include "game/ui/hud/GuidancePanel.h"

namespace Railway::Content {
namespace {

using namespace Game;
using namespace Style;

// The status panel ends at 388, which leaves 16 between them.
constexpr float StatusPanelRoom = 404;  ///< at the left of the screen
// The switch card takes 316 + 430 = 746, which leaves 24.
constexpr float SwitchCardRoom = 770;   ///< at its right, with the corner map
constexpr float SkipWidth = 168;

/// A slim pill inside a hit area of full size.
UiButton& BuildSkipButton(UiParent panel) {
    // The button itself is clear and could not show a press, so the smaller face, 12 in from each
    // edge, becomes its target graphic.
    UiButton& button =
        Ui::Button(panel, "SkipButton", At::TopRight({}, {SkipWidth, TouchSize}), {.color = Color::Clear});
    UiImage& face = Ui::Box(button, "Face", At::Fill(12), {.color = Slate, .radius = BoxStyle::Round, .shade = 0.8f});
    button.targetGraphic = face;
    Caption(face, "Text", At::Fill({10, 0}), "tut.skip", Heading(20));
    return button;
}

}  // namespace

void BuildGuidancePanel(UiParent parent, RailwayUI& ui) {
    GuidanceView& view = ui.Guidance().view;
    BoxStyle style = Glass;
    style.color = Navy.WithAlpha(0.98f);
    style.border = {2, Gold.WithAlpha(0.75f)};
    const Placement at = At::TopBand(108, {StatusPanelRoom, 0, SwitchCardRoom, TopBarHeight + Gap});
    Object& panel = Ui::Box(parent, "TutorialPanel", at, style).Owner();
    panel.SetActive(false);
    view.tutorialPanel = panel;

    Icon(panel, "Icon", At::TopLeft({14, -12}, {40, 40}), "menu_tasks");
    TextStyle title = Heading(26, Anchor::MiddleLeft, Gold);
    title.minSize = 16;
    // The right inset is the skip button's width, so a long title does not run under it.
    view.tutorialTitle = Ui::Label(panel, "Title", At::TopBand(48, {64, 0, SkipWidth, 8}), "", title);
    view.tutorialText =
        Ui::Label(panel, "Text", At::Fill({20, GuidanceLayout::BodyBottom, 20, GuidanceLayout::BodyTop + 2}), "",
                  {.size = 25, .align = Anchor::UpperLeft});
    view.tutorialSkip = BuildSkipButton(panel);
    // Hung by its own top right corner from the panel's bottom right one, 8 lower, so it stands
    // outside the panel and takes no room from the text.
    view.tutorialNext = Button(panel, "NextButton", At::Point({1, 0}, {1, 1}, {0, -8}, {200, TouchSize}),
                               {.color = Green, .key = "tut.next"});
}

}  // namespace Railway::Content

/*
 * Builds a dimmed canvas with a title, a text and two buttons that pass true or false to the
 * callback. It keeps no state and does not close itself on a click.
 */
#include "game/graphics/LowFpsOffer.h"

#include "game/localisation/Loc.h"
#include "game/ui/kit/UiKit.h"

namespace Railway::Game {
namespace {

constexpr int SortingOrder = 1900;
constexpr Color Gold{1, 0.84f, 0.4f};

// The upper right corner is tied to the panel's. The lower left anchor decides the rest: {0, 1}
// hangs the text from the top edge, {0, 0} stretches it with the panel's height.
UiText& Text(UiRect& panel, std::string name, int size, Vec2 offsetMin, Vec2 offsetMax, Vec2 anchorMin) {
    UiText& text = UiKit::MakeText(panel, std::move(name), nullptr, size, Anchor::UpperCenter);
    UiKit::Place(text, anchorMin, {1, 1}, offsetMin, offsetMax);
    return text;
}

/// Returns its label.
UiText& Button(UiRect& panel, std::string name, std::string_view label, Color color, int fontSize, Vec2 offsetMin,
               Vec2 offsetMax, std::function<void()> click) {
    UiButton& button = UiKit::MakeButton(panel, std::move(name), nullptr, label, color, fontSize, std::move(click));
    // Both anchors are the middle of the bottom edge, so the offsets give the size: {-400, 104} to
    // {400, 184} is 800 by 80.
    UiKit::Place(button, {0.5f, 0}, {0.5f, 0}, offsetMin, offsetMax);
    return *button.Owner().Find("Text")->Get<UiText>();
}

}  // namespace

Object& BuildLowFpsOffer(Object& parent, int fps, int targetFps, const std::function<void(bool)>& answer) {
    Object& root = UiKit::CreateCanvas("Low FPS offer", SortingOrder).Owner();
    root.SetParent(&parent, Keep::LocalPose);
    UiKit::Stretch(UiKit::Panel(root, "Dim", {0, 0, 0, 0.6f}));

    UiImage& panel = Ui::Box(root, "Panel", At::Center({}, {980, 520}),
                             {.color = {0.07f, 0.09f, 0.14f, 0.97f}, .border = {1, {1, 0.84f, 0.4f, 0.35f}}});
    Text(panel.Frame(), "Title", 44, {40, -100}, {-40, -34}, {0, 1})
        .SetText(Loc::T("lowfps.title"))
        .SetBold()
        .SetColor(Gold);
    // The panel is 520 high, so this rect gets 520 - 200 - 120 = 200. It starts below the title,
    // which ends at 100 from the top, and stops above the upper button, whose top is at 184.
    Text(panel.Frame(), "Body", 30, {50, 200}, {-50, -120}, {0, 0})
        .SetText(Loc::T("lowfps.text", fps, targetFps))
        .SetTruncate(false);
    // Each button holds its own copy of the callback, as the caller's may be a temporary that is
    // gone by the time of the click.
    Button(panel.Frame(), "Master", Loc::T("lowfps.master"), {0.2f, 0.55f, 0.95f, 1}, 32, {-400, 104}, {400, 184},
           [answer] { answer(true); })
        .SetBold();
    Button(panel.Frame(), "Keep", Loc::T("lowfps.keep"), {1, 1, 1, 0.12f}, 28, {-400, 26}, {400, 90},
           [answer] { answer(false); });
    return root;
}

}  // namespace Railway::Game

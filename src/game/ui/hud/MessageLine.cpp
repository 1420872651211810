/*
 * Shows one message in a box sized to its text and fades it out. Update is handed the text and the
 * remaining time on each call, and lays the box out only when the text differs from what is shown.
 */
#include "game/ui/hud/MessageLine.h"

#include "game/trains/TrainInteraction.h"

namespace Railway {
namespace {

constexpr Color BoxColor{0.05f, 0.07f, 0.11f, 0.78f};
constexpr Color TextColor{1, 0.95f, 0.6f, 1};
constexpr Vec2 BoxPadding{60, 22};  ///< round the text, both sides together
constexpr int RaisedOrder = 159;    ///< just under the full map

}  // namespace

MessageLine::MessageLine(UiParent canvas, const std::shared_ptr<Font>& font) {
    UiImage& box =
        Ui::Box(canvas, "Message", At::Bottom({0, Foot}, {WidestBox, 70}), {.color = BoxColor, .hitTarget = false});
    msgRect = box.Frame();
    msgGroup = box.Owner().Add<CanvasGroup>().SetBlocksPointer(false);
    messageText = Ui::Label(box, "Text", At::Fill({24, 8}), "", {.size = 30, .color = TextColor});
    messageText->SetFont(font).SetTruncate(false).SetShadow({2, -2}, {0, 0, 0, 0.85f});
    box.Owner().SetActive(false);
}

void MessageLine::Update(const std::string& message, float secondsLeft) {
    const bool visible = !message.empty() && secondsLeft > 0;
    msgRect->Owner().SetActive(visible);
    // Forgetting the text makes the same message go through LayOut again when it next appears.
    if (!visible) return shownMessage.clear();
    if (message != shownMessage) LayOut(message);
    // Stays opaque until FadeSeconds remain, then falls evenly: with half of that time left the
    // alpha is 0.5.
    msgGroup->SetAlpha(Clamp01(secondsLeft / TrainInteraction::FadeSeconds));
}

void MessageLine::SetRaised(bool raised) const {
    auto& layer = msgRect->Owner().GetOrAdd<Canvas>();
    if (raised == layer.HasOwnOrder()) return;
    raised ? layer.SetSortingOrder(RaisedOrder) : layer.ClearSortingOrder();
}

void MessageLine::LayOut(const std::string& message) {
    shownMessage = message;
    messageText->SetText(message);
    // Both measurements need the new text, so it is set first. A preferred width of 1200 plus 60
    // is capped at 1100; a height of 30 plus 22 is raised to 56.
    msgRect->SetWidth(std::min(messageText->PreferredWidth() + BoxPadding.x, WidestBox));
    msgRect->SetHeight(std::max(messageText->PreferredHeight() + BoxPadding.y, LowestBox));
}

}  // namespace Railway

#include "game/ui/hud/CleanViewButton.h"

#include "game/economy/Tutorial.h"
#include "game/localisation/LocalizedText.h"
#include "game/ui/hud/Caption.h"
#include "game/ui/hud/CleanView.h"
#include "game/ui/kit/UiKit.h"

namespace Railway::Game {
namespace {

constexpr Color Navy{0.12f, 0.16f, 0.24f, 1};

void DrawCrossedEye(UiParent button) {
    constexpr Vec2 Center{0, 2};
    Ui::Picture(button, "White", At::Center(Center, {58, 34}), Sprite::Circle()).SetKeepAspect(false);
    Ui::Picture(button, "Iris", At::Center(Center, {24, 24}), Sprite::Circle(), Navy);
    // Pills, since the edges of a plain rectangle would be jagged at an angle.
    Ui::Picture(button, "SlashEdge", At::Center(Center, {12, 70}), Sprite::Pill(), Navy).Frame().SetRotation(45);
    Ui::Picture(button, "Slash", At::Center(Center, {6, 66}), Sprite::Pill()).Frame().SetRotation(45);
}

}  // namespace

CleanViewButton::CleanViewButton(const UiButton& lightsButton, Vec2 offset, const UiText* speedText) {
    Placement at = lightsButton.Frame().Placed();
    at.position += offset;
    cleanViewButton = Ui::Button(lightsButton.Owner().Parent(), "HideUiButton", at, {.color = Navy.WithAlpha(0.92f)});
    cleanViewButton->Clicked.Add(&CleanView::Toggle);
    if (const UiImage* panel = speedText ? speedText->Owner().Parent()->Get<UiImage>() : nullptr)
        cleanViewButton->Owner().Get<UiImage>()->CopyLook(*panel).SetColor(panel->GetColor());
    DrawCrossedEye(cleanViewButton);

    UiText& label = AddCaption(cleanViewButton).SetFont(speedText ? speedText->GetFont() : UiKit::DefaultFont());
    label.Owner().Add<LocalizedText>("btn.hide_ui");
    cleanViewButton->Owner().SetActive(false);
}

void CleanViewButton::UpdateCleanViewButton(bool visible) const {
    cleanViewButton->Owner().SetActive(visible && !Tutorial::Active());
}

}  // namespace Railway::Game

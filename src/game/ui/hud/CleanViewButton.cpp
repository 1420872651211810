/*
 * Builds the button that toggles the clean view, by copying the placement of the lights button and
 * the look of the speed panel. `UpdateCleanViewButton` drives everything: it builds the button
 * when first asked to show it, then sets its visibility and its label. As long as there is no
 * lights button, nothing is built and a later call tries again.
 */
#include "game/ui/hud/CleanViewButton.h"

#include "game/economy/Tutorial.h"
#include "game/localisation/Loc.h"
#include "game/ui/hud/CleanView.h"
#include "game/ui/kit/UiKit.h"

namespace Railway::Game {
namespace {

constexpr Color Navy{0.12f, 0.16f, 0.24f, 1};
constexpr Vec2 EyeCenter{0, 4};

void DrawCrossedEye(UiParent button) {
    // Parts are drawn in the order of the calls, each over the last. The navy slash is 12 wide and
    // the white one on top of it 6, which leaves a dark edge of 3 on either side.
    const auto part = [&](std::string name, Vec2 size, SpritePtr sprite, Color color, float rotation) {
        UiImage& image =
            Ui::Box(button, std::move(name), At::Center(EyeCenter, size), {.color = color, .hitTarget = false});
        image.SetSprite(std::move(sprite));
        image.Frame().SetRotation(rotation);
    };
    part("White", {58, 34}, CleanViewButton::CircleSprite(), Color::White, 0);
    part("Iris", {24, 24}, CleanViewButton::CircleSprite(), Navy, 0);
    part("SlashEdge", {12, 70}, nullptr, Navy, 45);
    part("Slash", {6, 66}, nullptr, Color::White, 45);
}

}  // namespace

const SpritePtr& CleanViewButton::CircleSprite() {
    static const SpritePtr circleSprite = Sprite::Generate(64, 64, &CleanView::DiscPixel);
    return circleSprite;
}

CleanViewButton::CleanViewButton(Ref<UiButton> lights, Vec2 offset, Ref<UiText> speed)
    : lightsButton(lights), cleanViewButtonOffset(offset), speedText(speed) {}

void CleanViewButton::BuildCleanViewButton() {
    if (!lightsButton) return;
    Placement at = lightsButton->Frame().Placed();
    at.position += cleanViewButtonOffset;
    // Made a sibling of the lights button, because the copied placement only means the same under
    // the same parent.
    cleanViewButton =
        Ui::Button(lightsButton->Owner().Parent(), "HideUiButton", at, {.color = {0.12f, 0.16f, 0.24f, 0.92f}});
    cleanViewButton->Clicked.Add(&CleanView::Toggle);
    // The panel is the speed text's parent. Without it the button has no sprite and its label
    // takes the default font.
    const UiImage* panel = speedText ? speedText->Owner().Parent()->Get<UiImage>() : nullptr;
    cleanViewButton->Owner().Get<UiImage>()->SetSprite(panel ? panel->GetSprite() : nullptr);
    DrawCrossedEye(cleanViewButton);

    const Placement below{{0, 0}, {1, 0}, {0.5f, 1}, {0, -2}, {40, 26}};
    cleanViewLabel =
        Ui::Label(cleanViewButton, "Label", below, "", {.size = 18, .align = Anchor::UpperCenter, .wrap = false});
    cleanViewLabel->SetFont(speedText ? speedText->GetFont() : UiKit::DefaultFont()).SetShadow({1, -1});
    // Starts hidden; the update that asked for it decides right afterwards whether it shows.
    cleanViewButton->Owner().SetActive(false);
}

void CleanViewButton::UpdateCleanViewButton(bool visible) {
    if (!cleanViewButton) {
        if (!visible || !lightsButton) return;
        BuildCleanViewButton();
        if (!cleanViewButton) return;
    }
    // During the tutorial the button is kept but hidden.
    cleanViewButton->Owner().SetActive(visible && !Tutorial::Active());
    // Compared on each call, so the label follows a change of language and is set only when it
    // differs.
    if (cleanViewLabel && cleanViewLabel->Text() != Loc::T("btn.hide_ui"))
        cleanViewLabel->SetText(Loc::T("btn.hide_ui"));
}

}  // namespace Railway::Game

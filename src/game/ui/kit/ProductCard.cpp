/*
 * Fills a card in one call and skips whichever references are missing, so one routine serves cards
 * of different layouts. Both callbacks are replaced each time, even by empty ones, so a reused
 * card keeps no action of its former item.
 */
#include "game/ui/kit/ProductCard.h"

#include "game/ui/kit/UiKit.h"

namespace Railway::Game {
namespace {

void Write(UiText* text, std::string_view value) {
    if (text) text->SetText(value);
}

void ShowButton(UiButton* button, UiText* text, std::string_view label, bool enabled) {
    Write(text, label);
    if (!button) return;
    // Visibility follows the label alone: a label with `enabled` false leaves the button on show
    // but not pressable.
    button->Owner().SetActive(!label.empty());
    button->SetInteractable(enabled);
}

}  // namespace

void ProductCard::Set(const std::shared_ptr<Texture>& texture, const SpritePtr& sprite, std::string_view titleText,
                      std::string_view infoText, std::string_view main, bool mainEnabled, Action mainAction,
                      std::string_view second, bool secondEnabled, Action secondAction, std::string_view ribbonLabel) {
    if (photo) {
        photo->SetTexture(texture).Owner().SetActive(texture != nullptr);
        UiKit::FitPhoto(photo);
    }
    if (icon) {
        // The photo wins: given both, the icon is hidden and keeps its former sprite.
        const bool shown = !texture && sprite;
        if (shown) icon->SetSprite(sprite);
        icon->Owner().SetActive(shown);
    }
    Write(title, titleText);
    Write(info, infoText);
    ShowButton(button, buttonText, main, mainEnabled);
    ShowButton(button2, button2Text, second, secondEnabled);
    onMain = std::move(mainAction);
    onSecond = std::move(secondAction);
    if (ribbon) ribbon->SetActive(!ribbonLabel.empty());
    if (!ribbonLabel.empty()) Write(ribbonText, ribbonLabel);
}

}  // namespace Railway::Game

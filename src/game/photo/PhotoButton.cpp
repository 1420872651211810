/*
 * Builds the button with an empty caption, then finishes the label inside it: a shadow if the look
 * asks for one, and a LocalizedText only when there is a key, so that a caption written by code is
 * left alone.
 */
#include "game/photo/PhotoButton.h"

#include "game/localisation/LocalizedText.h"
#include "game/ui/kit/Widgets.h"

namespace Railway::Game {

UiButton& PhotoButton(UiParent parent, std::string name, const Placement& at, const PhotoButtonLook& look,
                      std::function<void()> action) {
    UiButton& button =
        Ui::Button(parent, std::move(name), at, {.color = look.color}, "", {.size = look.size, .bold = look.bold});
    UiText& label = *Widgets::LabelOf(button);
    if (look.shadow) label.SetShadow(PhotoButtonLook::ShadowOffset);
    if (!look.key.empty()) label.Owner().Add<LocalizedText>(look.key);
    Widgets::On(button, std::move(action));
    return button;
}

}  // namespace Railway::Game

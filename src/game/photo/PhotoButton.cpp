#include "game/photo/PhotoButton.h"

#include "game/localisation/LocalizedText.h"
#include "game/ui/kit/Theme.h"
#include "game/ui/kit/Widgets.h"

namespace Railway::Game {

UiButton& PhotoButton(UiParent parent, std::string name, const Placement& at, const PhotoButtonLook& look,
                      std::function<void()> action) {
    TextStyle text = Theme::Heading(look.size);
    text.shadow = true;
    UiButton& button = Ui::Button(parent, std::move(name), at, Theme::Face(look.color), "", text);
    if (!look.key.empty()) Widgets::LabelOf(button)->Owner().Add<LocalizedText>(look.key);
    Widgets::On(button, std::move(action));
    return button;
}

}  // namespace Railway::Game

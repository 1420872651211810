#pragma once

#include "engine/canvas/Ui.h"
#include "game/ui/hud/hints/HintPages.h"

#include <functional>

namespace Railway::Game {

/// The window of the help pages, on a canvas of its own. It is as tall as its page, and scrolls when the screen is not.
class HintWindow final : public Component {
public:
    /// Both of its buttons call `onClose`.
    static HintWindow& Build(const std::function<void()>& onClose);

    void Show(std::string page, int sortingOrder);
    /// Writes the page again when the language or the room has changed.
    void Refresh();

private:
    void BuildFrame(const std::function<void()>& onClose);
    void Render();
    void RenderHeading();
    void AddRow(const HintRow& row);

    std::string showing;
    std::string language;  ///< of the last render
    Vec2 available{0};     ///< the room at the last render
    Ref<UiRect> backdrop, panel;
    Ref<UiImage> shade, headingIcon;
    Ref<UiText> title;
    Ref<UiScrollView> scroll;
};

}  // namespace Railway::Game

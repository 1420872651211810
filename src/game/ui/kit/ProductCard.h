#pragma once

#include "engine/canvas/Ui.h"
#include "game/Prelude.h"

#include <functional>

namespace Railway::Game {

/// A card in a grid of the shop, the wagon picker or the base. Any of its parts may be missing.
class ProductCard final : public Component {
public:
    static constexpr bool Cloneable = true;
    using Action = std::function<void()>;

    Ref<UiImage> background;
    Ref<UiRawImage> photo;  ///< of a vehicle's model
    Ref<UiImage> icon;      ///< shown only when there is no photo
    Ref<UiText> title;
    Ref<UiText> info;
    Ref<UiButton> button;
    Ref<UiText> buttonText;
    Ref<UiButton> button2;
    Ref<UiText> button2Text;
    Ref<Object> ribbon;  ///< marks an item that is already bought, or already in the train
    Ref<UiText> ribbonText;
    Action onMain;
    Action onSecond;

    /// A button or the ribbon is hidden when its label is empty.
    void Set(const std::shared_ptr<Texture>& texture, const SpritePtr& sprite, std::string_view titleText,
             std::string_view infoText, std::string_view main, bool mainEnabled, Action mainAction,
             std::string_view second = {}, bool secondEnabled = false, Action secondAction = {},
             std::string_view ribbonLabel = {});
};

/// The authored rows and cards that a `UiList` clones.
class UiRowTemplates final : public Component {
public:
    static constexpr bool Cloneable = true;

    Ref<UiRect> header;  ///< the text of each row is its child "Label"
    Ref<UiRect> line;    ///< the text of each row is its child "Label", or found below it
    Ref<UiRect> action;  ///< has one button, from which further ones are cloned
    Ref<UiRect> grid;    ///< has a grid layout
    Ref<ProductCard> card;
    int version = 1;  ///< 2: cards stretch to the grid's cells, and rows have a child "Icon"
};

}  // namespace Railway::Game

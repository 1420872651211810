#pragma once

#include "engine/canvas/Ui.h"
#include "game/Prelude.h"

namespace Railway::Game {

/// What the `OfferPopup` looks like: a gilded panel on a canvas of its own, with a prize turning in rays of light.
class OfferPanel final : public Component {
public:
    Ref<UiText> header, title, info, bigAmount, onceText, buyText, laterText;
    Ref<UiImage> icon;
    Ref<Object> onceTag;
    Event<> Accepted, Declined;

    /// Inactive.
    static OfferPanel& Build();

private:
    void OnEnable() override;
    void OnUpdate() override;

    void BuildPrize();
    void BuildHeader();
    void BuildTexts();
    void BuildButtons();

    Ref<UiRect> panel, hero, rays, buyRect;
    Ref<UiImage> glow;
    float openedAt = 0;  ///< real time
};

}  // namespace Railway::Game

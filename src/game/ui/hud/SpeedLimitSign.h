#pragma once

#include "engine/canvas/Ui.h"
#include "game/Prelude.h"

namespace Railway::Game {

/// The round sign beside the speed readout: the limit in force and what sets it, and under it the next limit.
///
/// It only shows what `SpeedLimits` says, and builds itself from the speed panel's sprites and font.
class SpeedLimitSign {
public:
    /// The readout's parent is the speed panel, and `offset` the sign's place from its centre. The ring is optional.
    SpeedLimitSign(UiText& speedText, const UiImage* speedRing, Vec2 offset, Color overspeedColor);

    void UpdateSpeedLimit();

private:
    void BuildLimitSign(const UiImage* speedRing, Vec2 offset);
    UiText& Label(UiParent parent, std::string name, Vec2 center, Vec2 box, const TextStyle& style) const;
    void RefreshTexts() const;

    Ref<UiText> speedText;
    Color speedBaseColor, overspeedColor;
    Ref<UiRect> limitRoot;
    Ref<Object> nextGroup;
    Ref<UiImage> nextRing;
    Ref<UiText> limitText, limitKind, nextText, nextDist;
    float limitTimer = 0;  ///< real seconds until the texts are written again
};

}  // namespace Railway::Game

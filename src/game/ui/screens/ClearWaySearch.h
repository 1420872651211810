#pragma once

#include "game/ui/screens/EffectRoom.h"

#include <functional>
#include <optional>

namespace Engine {
class UiRect;
}

namespace Railway::Game {

/// Where a reward effect can rise with the whole of its way clear: the nearest place above or below the one it would
/// rise from, and how much of its rise it keeps there.
///
/// A banner gives up some of its rise before it gives up the texts, and waits where even that finds nothing. An amount
/// gives up the texts before it gives up showing, for an amount that waits leaves the player unsure what was earned.
class ClearWaySearch {
public:
    /// `layer` is the layer of the effects, whose canvas units the search steps in.
    ClearWaySearch(EffectRoom room, const UiRect& layer);

    struct Place {
        float shift = 0;                            ///< pixels up (or, negative, down)
        float rise = 1;                             ///< of the full rise
        std::optional<EffectRoom::Spare> keepsOff;  ///< what its way there is clear of; none for nothing
    };

    /// For banners that rise together, `wayFor` giving the pixels that they pass over with so much of their rise; none
    /// while the screen has no room for them.
    std::optional<Place> ForBanners(const std::function<Rect(float rise)>& wayFor) const;
    /// For an amount that passes over `way`. None where nothing is clear of the texts and `othersUnderWay`: it waits
    /// for them to fly off.
    std::optional<Place> ForAmount(const Rect& way, bool othersUnderWay) const;

private:
    EffectRoom room;
    float step;  ///< pixels
};

}  // namespace Railway::Game

#pragma once

#include "engine/canvas/Ui.h"
#include "game/Prelude.h"

namespace Railway::Game {

/// Covers a button whose section is still closed: a dark veil in the button's shape, a padlock and the level needed.
/// Taps still reach the button.
class LockOverlay {
public:
    LockOverlay() = delete;

    /// A level of 0 or less uncovers the target.
    static void Set(const Ref<UiRect>& target, int level);
    static void ResetStatics() { lockSprite = nullptr; }

private:
    static UiImage& Build(UiRect& target);
    static void FitShape(const UiRect& target, UiImage& overlay);
    /// The image that gives the button its visible shape, or none.
    static const UiImage* Shape(const UiRect& target);
    static const SpritePtr& LockSprite();

    static inline SpritePtr lockSprite;
};

}  // namespace Railway::Game

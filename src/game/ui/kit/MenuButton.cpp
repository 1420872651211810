/*
 * A locked tile forces its badge off, and unlocking does not restore it, so SetBadge must follow.
 */
#include "game/ui/kit/MenuButton.h"

#include "game/ui/kit/LockOverlay.h"

namespace Railway::Game {

void MenuButton::SetBadge(bool on) {
    if (badge) badge->SetActive(on && !locked);
}

void MenuButton::SetLocked(int level) {
    locked = level > 0;
    LockOverlay::Set(Owner().Get<UiRect>(), level);
    if (locked) SetBadge(false);
}

}  // namespace Railway::Game

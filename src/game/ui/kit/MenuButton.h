#pragma once

#include "engine/canvas/Ui.h"
#include "game/Prelude.h"

namespace Railway::Game {

/// A tile of the main menu. It shows a badge while something waits in its section, or a lock while that is closed.
class MenuButton final : public Component {
public:
    static constexpr bool Cloneable = true;

    Ref<UiButton> button;
    Ref<UiImage> icon;
    Ref<UiText> label;
    Ref<Object> badge;

    bool Locked() const { return locked; }
    /// A locked tile shows none.
    void SetBadge(bool on);
    /// `level` is the one that opens the section, or 0 when it is open. A locked tile can still be tapped.
    void SetLocked(int level);

private:
    bool locked = false;
};

}  // namespace Railway::Game

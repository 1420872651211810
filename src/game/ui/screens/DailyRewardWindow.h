#pragma once

#include "game/ui/kit/UiFade.h"
#include "game/ui/screens/DailyRewardCard.h"

namespace Railway::Game {

/// The window of the daily login reward. It holds the pieces and fades; the menu's code fills and wires it.
class DailyRewardWindow final : public Component {
public:
    Ref<UiText> title;
    Ref<UiButton> closeButton;
    std::vector<Ref<DailyRewardCard>> cards;  ///< day 1 first
    Ref<UiText> timerText;
    Ref<Object> timerPill;
    Ref<UiButton> claimButton;
    Ref<UiText> claimText;
    Ref<UiButton> doubleButton;
    Ref<UiText> doubleText;
    Ref<Object> panel;        ///< the part that pops up
    bool showOnStart = true;  ///< it opens by itself when the game starts with a reward waiting

    bool IsOpen() const { return Owner().IsActiveSelf(); }

    void Open() {
        UiFade::Attach(Owner(), panel);
        Owner().SetAsLastSibling();
        UiFade::Show(Owner());
    }
    void Close() { UiFade::Hide(Owner()); }
};

}  // namespace Railway::Game

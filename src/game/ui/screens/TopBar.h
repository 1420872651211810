#pragma once

#include "game/core/Currency.h"
#include "game/ui/kit/ScreenPart.h"
#include "game/ui/kit/UiBar.h"
#include "game/ui/kit/Widgets.h"

namespace Railway::Game {

struct TopBarView {
    Ref<Object> topBar;
    Ref<UiText> coinsText, gemsText, scienceText;  ///< each in a parent of its own that has an image
    Ref<UiText> levelText;
    Ref<UiText> objectiveText;
    Ref<UiBar> xpBar;
    Ref<UiButton> coinsPlus, gemsPlus;
    Ref<UiButton> pauseButton;
    Ref<UiButton> missionClaimButton;  ///< stays hidden: missions pay by themselves
};

/// The strip over every screen: the balances, the level and what to do next.
class TopBar final : public ScreenPart {
public:
    using ScreenPart::ScreenPart;

    TopBarView view;

    void Wire();
    void UpdateTopBar();
    UiText* CounterFor(Currency currency) const;

private:
    void UpdateMissionClaim();
};

}  // namespace Railway::Game

/*
 * Shows the player's own level and total XP as two plain lines, or, on Yandex Games, adds no lines
 * and only switches off the placeholder.
 */
#include "game/ui/windows/LeaderboardWindow.h"

#include "game/core/Progression.h"
#include "game/core/StorePlatform.h"
#include "game/core/Wallet.h"
#include "game/ui/screens/MenuWindows.h"
#include "game/ui/screens/RailwayUI.h"
#include "game/ui/windows/RowText.h"

namespace Railway::Game {

void LeaderboardWindow::FillLeaderboard() {
    if (StorePlatform::Current == StoreKind::YandexGames) {
        // The portal draws its own table in that place.
        if (const UiRect* extra = ui.Windows().view.leaderboardWindow->extra)
            Widgets::SetActive(extra->Owner().Find("PlaceLeaderboardHere"), false);
        return;
    }
    const Progression& progression = Root().Progression();
    List().Line("lb_you", Loc::T("ui.lb.you", progression.Level(), Wallet::Format(progression.TotalXp())), 56);
    List().Line("lb_hint", RowText::Small(Loc::T("ui.lb.hint")), 52);
}

}  // namespace Railway::Game

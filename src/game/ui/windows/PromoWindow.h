#pragma once

#include "game/ui/kit/MenuButton.h"
#include "game/ui/windows/WindowBody.h"

namespace Railway::Game {

/// The video contest: a tile that shows while it runs, and a window with its prizes, its rules and the way to enter.
///
/// Neither is authored. The tile is a copy of the season pass's and the window a copy of the settings window.
class PromoWindow final : public WindowBody {
public:
    static constexpr DateTime PromoEnd{2027, 2, 1};  ///< by the device's local time
    static constexpr const char* PromoSeenKey = "promo_video";

    using WindowBody::WindowBody;

    SpritePtr promoSprite;

    /// Before the menu windows are set up.
    void CreatePromoWindow();
    /// Every frame, after the community tiles.
    void UpdatePromoMenu();
    void OpenPromo();
    void FillPromo();

    static bool PromoRunning();
    static bool PromoSeen();
    /// For the contest's help page; none before the tile exists.
    SpritePtr PromoHintIcon() const;
    /// What the organiser knows the player by. It is made up once and stays with the device, through a reset too.
    static std::string PlayerId();

private:
    void BuildPromoMenu();
    void FillPrizes();
    void FillRules();
    void FillEntry();
    static void Send();

    Ref<MenuButton> promoMenu;
};

}  // namespace Railway::Game

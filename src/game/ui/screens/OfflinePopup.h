#pragma once

#include "game/core/Reward.h"
#include "game/ui/kit/ScreenPart.h"
#include "game/ui/kit/Widgets.h"
#include "game/ui/screens/RewardedOffer.h"

#include <optional>

namespace Railway::Game {

struct OfflinePopupView {
    Ref<Object> offlinePopup;  ///< its child "Window" holds "Title", "Text", "Take" and "Double"
    Ref<UiText> offlineTitle, offlineText;
    Ref<UiButton> offlineTake, offlineDouble;
};

/// Tells what the base earned while the game was closed, and offers as much again for an ad.
class OfflinePopup final : public ScreenPart {
public:
    using ScreenPart::ScreenPart;

    OfflinePopupView view;

    void Wire();
    bool IsShown() const { return Widgets::IsShown(view.offlinePopup); }
    const RewardedOffer& Offer() const { return offlineOffer; }
    void UpdateOfflinePopup();

private:
    /// The income on show, and the game that earned it.
    struct Income {
        Reward reward;
        Identity profile;

        bool operator==(const Income&) const = default;
    };

    void Show(const Reward& reward);
    void UpdateOfflineButton();
    void CloseOffline(bool doubled);
    void PayAgain(const Income& income);
    void DismissOffline();

    RewardedOffer offlineOffer{"offline_x2"};
    std::optional<Income> displayedOffline;
};

}  // namespace Railway::Game

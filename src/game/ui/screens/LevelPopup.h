#pragma once

#include "game/core/Unlocks.h"
#include "game/ui/kit/ScreenPart.h"
#include "game/ui/kit/Widgets.h"

#include <set>

namespace Railway::Game {

class ProductCard;
class Progression;

struct LevelPopupView {
    Ref<Object> levelPopup;  ///< its title is a localised text keyed "ui.level.title"
    Ref<UiText> levelNumberText, levelUnlocksText;
    Ref<UiRect> levelUnlocksRow;
    Ref<UiButton> levelOkButton;
};

/// Announces new levels with what they bring, and then, in the same popup, the features that they have opened.
///
/// Both wait for a quiet moment in the menus; on the line a new level is only a banner.
class LevelPopup final : public ScreenPart {
public:
    using ScreenPart::ScreenPart;

    LevelPopupView view;

    void Wire();
    void OnGameReady();
    void Unsubscribe();

    bool IsShown() const { return Widgets::IsShown(view.levelPopup); }
    /// With no level pending it goes on to the news.
    void ShowPendingLevel();
    void ShowPendingNews();

private:
    void OnLevelUp(int level);
    bool IsGoodMoment() const;
    /// Returns how many things the levels bring, which may be more than there are cards.
    int ShowUnlocks(const std::set<int>& levels);
    /// None when the row is full or there is nothing to make a card from.
    ProductCard* AddCard(Vec2 size, bool hasButton);
    /// Those on show, and those of a popup that is fading out.
    void DestroyCards();
    void DestroyLeaving();
    void CloseLevel();
    void EndNewsMode();
    void SetTitleKey(const std::string& key) const;
    void TryNews(const std::string& key);

    Ref<Progression> boundProgression;
    std::set<int> pendingLevels;
    std::vector<Ref<Object>> unlockCards;
    std::vector<Ref<Object>> leavingCards;  ///< of a popup that was closed, until it has faded out
    bool newsMode = false;
};

}  // namespace Railway::Game

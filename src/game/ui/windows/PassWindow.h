#pragma once

#include "game/ui/kit/UiBar.h"
#include "game/ui/kit/ViewHolders.h"
#include "game/ui/windows/WindowBody.h"

namespace Railway::Game {

struct PassView {
    Ref<UiText> passLevelText;
    Ref<UiBar> passProgress;  ///< towards the next level
    Ref<UiText> passTimeText;
    Ref<UiScrollView> passScroll;
    Ref<UiRect> passColumns;
    Ref<PassColumn> passColumnTemplate;  ///< inactive; without it the levels are plain rows of the list
};

/// The season pass: a column for each level, with a reward on each of two tracks. Both tracks are open to everybody.
class PassWindow final : public WindowBody {
public:
    using WindowBody::WindowBody;

    PassView view;
    Color passReachedColor{1, 0.78f, 0.25f, 1};
    Color passLockedColor{0.30f, 0.34f, 0.40f, 1};
    bool passScrollPending = false;  ///< the next fill brings the last reached level into view

    void Fill() { view.passColumnTemplate ? UpdatePass() : FillPass(); }

private:
    void UpdatePass();
    void UpdateSummary() const;
    void AddColumn();
    void WireReward(const PassRewardCard* card, int level, bool premium);
    void FillColumn(const PassColumn& column, int level) const;
    void FillReward(PassRewardCard* card, int level, bool premium) const;
    void ScrollToReached() const;

    void FillPass();
    void LevelRow(int level);

    void Claim(int level, bool premium);

    std::vector<Ref<PassColumn>> passInstances;  ///< by level; a shorter season only hides the rest
};

}  // namespace Railway::Game

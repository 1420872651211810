#pragma once

#include "engine/canvas/Ui.h"
#include "game/ui/hud/GuidanceLayout.h"
#include "game/ui/hud/HintPulse.h"
#include "game/ui/hud/MissionTexts.h"

namespace Railway::Game {

struct Reward;
class Tutorial;

struct GuidanceView {
    Ref<Object> tutorialPanel;  ///< hangs from the top, at its least height, and stays where it is placed
    Ref<UiText> tutorialTitle;  ///< must fit the compact panel
    Ref<UiText> tutorialText;
    Ref<UiButton> tutorialNext;
    Ref<UiButton> tutorialSkip;  ///< Skip in the lesson, Hide on a mission
};

/// Tells the player what the lesson wants next, and after the lesson the current mission.
///
/// It is drawn over the menu windows, since that is where many missions are done. On the line it folds to one row
/// once it has had time to be read. A mission can be put away until the next one; a "?" in the top bar brings it back.
class GuidancePanel final : public ScreenPart {
public:
    static constexpr int SortingOrder = 900;

    using ScreenPart::ScreenPart;

    GuidanceView view;
    HintPulse pulse{ui};

    /// Whenever a loaded game becomes ready.
    void BindOnboardingUi();
    void UnbindOnboardingUi();
    /// Every frame once the game is ready.
    void UpdateTutorial();

    void HideMissionPanel();
    void ShowMissionPanel();

private:
    enum class Mode { None, Lesson, Mission, MissionHidden };

    void Wire();
    void IntroduceNeighbours();
    void OnSkip();
    void OnOnboardingDone(const MissionDef& mission, const Reward& reward);

    /// Leaving out the help page, if one is up.
    Mode Decide(bool hintShown) const;
    bool MissionPanelVisible(bool hintShown) const;
    std::string MissionPanelKey() const;
    bool AnyPopupOpenExceptWindows() const;
    Whereabouts Locate() const;
    std::string Hint() const;
    std::string OnboardingUiHint() const;

    void ShowLesson(const Tutorial& lesson);
    void ShowMission();
    void Write(const MissionTexts::Guidance& guidance, bool offerNext, bool offerSkip) const;
    void UpdateHelpButton(bool visible);

    /// The panel folds once `key` has stayed the same for a while.
    void UpdateCompact(bool allowed, std::string key);
    void Expand();

    Mode mode = Mode::None;
    std::optional<GuidanceLayout> layout;  ///< none until the panel is wired
    Ref<UiButton> helpButton;

    MissionTexts::Guidance mission;
    float missionPanelTimer = 0;        ///< real seconds until `mission` is worded again
    std::string missionPanelHiddenFor;  ///< the key of the mission that the player put away

    bool compact = false;
    std::string compactKey;
    double compactAt = 0;  ///< real time
};

}  // namespace Railway::Game

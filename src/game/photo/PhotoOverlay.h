#pragma once

#include "engine/canvas/Ui.h"
#include "game/Prelude.h"

namespace Railway {
class HoldButton;
}

namespace Railway::Game {

struct Flight;
class GradingPanel;
class PhotoGrading;
class PhotoMode;

/// The only interface on screen in photo mode: its buttons, the bars of the upright frame, a message line and the
/// flash. It is a canvas under the mode's object, hidden between visits.
class PhotoOverlay final : public Component {
public:
    static constexpr int SortingOrder = 1000;

    static PhotoOverlay& Create(PhotoMode& mode, PhotoGrading& grading);

    void Show();
    void Hide() { Owner().SetActive(false); }
    /// Takes the overlay out of the picture without disturbing anything on it.
    void SetDrawn(bool drawn) { canvas->SetEnabled(drawn); }

    void Advance(float dt);
    void AddHeldButtons(Flight& flight, float dt) const;

    void Flash();
    void Toast(const std::string& text, float seconds);
    void AddToast(const std::string& line);

private:
    void BuildTitle();
    void BuildMainButtons(PhotoMode& mode);
    void BuildSideButtons(PhotoGrading& grading);
    void BuildHoldButtons();
    void BuildToast();
    void BuildBackdrop();

    void ToggleFrame();
    void UpdateFrame();

    Ref<Canvas> canvas;
    Ref<UiText> hintText, shotLabel, frameLabel, toastText;
    Ref<UiImage> flash, barLeft, barRight;
    Ref<HoldButton> upButton, downButton, zoomInButton, zoomOutButton;
    Ref<GradingPanel> gradePanel;
    float flashAlpha = 0;
    float toastTimer = 0;  ///< seconds left
};

}  // namespace Railway::Game

#pragma once

#include "game/trains/TrainInputHub.h"
#include "game/trains/TrainInteraction.h"
#include "game/ui/hud/MessageLine.h"

#include <optional>

namespace Railway {

class HoldButton;
class TrainInteraction;

/// The plain driving interface that the player's object carries, so that a train can be driven in any scene.
///
/// It sits beside a `TrainInteraction` and a `TrainInputHub` and builds a canvas of its own. Under a main screen that
/// brings a better HUD it steps back to the message line.
class TrainHud final : public Component {
public:
    static constexpr int Priority = -40;
    static constexpr int SortingOrder = 100;

    /// Somebody else shows the instruments and works the hub's pedals.
    static inline bool ExternalHud = false;

    std::shared_ptr<Font> font;  ///< none is the theme's
    float uiScale = 1;           ///< 0.5..2
    Color panelColor{0, 0, 0, 0.55f};
    Color buttonColor{0.15f, 0.18f, 0.22f, 0.85f};
    Color buttonPressedColor{0.35f, 0.55f, 0.85f, 0.95f};  ///< of the pedals
    float topInset = 70;                                   ///< units left free for the top bar
    float rightInset = -1;  ///< units left free of the top right buttons; negative makes room for a corner map
    bool showSchemeButton = false;
    bool showCrosshair = true;
    float messageDuration = TrainInteraction::ShortestMessageSeconds;  ///< seconds that a message stays, at least
    std::string drivingKeysHintKey = "hud.hint.keys";

    /// How long a message stays: long enough to read it.
    float MessageSeconds(std::string_view message) const;

    static void ResetStatics() { ExternalHud = false; }

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnUpdate() override;

    void UpdateButtons(bool driving);
    void UpdateInfo(bool driving);
    void UpdateSwitchPanel(bool touch, bool driving);
    void UpdatePrompt(bool touch, bool driving);
    void UpdateMessage();

    void BuildUi();
    void BuildPanels();
    void BuildButtons();
    UiText& Label(UiParent parent, std::string name, int size, Anchor align, Insets insets = {}) const;
    UiButton& MakeButton(UiParent parent, const std::string& key, const Placement& at) const;
    UiRect& MakeCommand(UiParent parent, const std::string& key, const Placement& at, TrainCommand command) const;
    HoldButton& MakeHold(UiParent parent, const std::string& key, const Placement& at) const;

    float RightInset() const;
    /// The top right buttons stand in a column and close up over those that are not there.
    float ExitButtonY() const;
    float CameraButtonY() const;

    Ref<TrainInteraction> interaction;
    Ref<TrainInputHub> hub;

    Ref<Canvas> canvas;
    Ref<Object> infoPanel, crosshair, touchRoot, touchDriving, touchOnFoot, exitButton;
    Ref<UiImage> switchPanel;
    Ref<UiRect> cameraButton;
    Ref<UiText> infoText, switchArrowText, switchText, promptText, schemeText;
    Ref<HoldButton> accelerateButton, brakeButton;
    std::optional<MessageLine> messageLine;
};

}  // namespace Railway

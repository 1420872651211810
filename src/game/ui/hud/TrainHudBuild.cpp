/*
 * Builds the canvas of the HUD in code, once, when BuildUi is called from OnWake. Panels, message
 * line, prompt, crosshair and buttons are made in turn, and the references that the update methods
 * need are kept in members. Label, MakeButton, MakeCommand and MakeHold give the parts a common
 * look and connect them to the hub. The font, the hub and the interaction must be set beforehand.
 */
#include "game/localisation/LocalizedText.h"
#include "game/trains/TrainInteraction.h"
#include "game/ui/hud/MiniMap.h"
#include "game/ui/hud/TrainHud.h"
#include "game/ui/kit/HoldButton.h"
#include "game/ui/kit/UiKit.h"

namespace Railway {
namespace {

constexpr float Margin = 20;
constexpr float ColumnPitch = 90;  ///< of the top right buttons
constexpr float CornerMapWidth = 310;

}  // namespace

// Zero is a valid inset, so only a negative value asks for the automatic one. BuildButtons reads
// this once; with a map in the scene the buttons then stand at -20 - 310 = -330 from the right
// edge.
float TrainHud::RightInset() const {
    if (rightInset >= 0) return rightInset;
    return Scene::Find<Game::MiniMap>() ? CornerMapWidth : 0;
}

// With a topInset of 70 this is -90, or -180 when the scheme button takes the first place.
float TrainHud::ExitButtonY() const {
    return -Margin - topInset - (showSchemeButton ? ColumnPitch : 0);
}

// One step below the exit button, or in its place when walking is not allowed: from -90, that is
// -180 or -90.
float TrainHud::CameraButtonY() const {
    return ExitButtonY() - (interaction->allowWalking ? ColumnPitch : 0);
}

void TrainHud::BuildUi() {
    canvas = Game::UiKit::CreateCanvas("TrainHUD", SortingOrder, uiScale);
    BuildPanels();
    // Made here and not in the constructor, because it needs the finished canvas and the font.
    messageLine.emplace(canvas, font);
    promptText = Label(Ui::Node(canvas, "Prompt", At::Bottom({0, 200}, {1500, 60})), "Text", 28, Anchor::MiddleCenter);
    crosshair = Ui::Node(canvas, "Crosshair", At::Center({}, {60, 60})).Owner();
    Label(crosshair, "Text", 44, Anchor::MiddleCenter).SetText("+");
    BuildButtons();
}

void TrainHud::BuildPanels() {
    const float top = -Margin - topInset;
    const BoxStyle panel{.color = panelColor};

    infoPanel = Ui::Box(canvas, "Info", At::TopLeft({Margin, top}, {560, 330}), panel).Owner();
    infoText = Label(infoPanel, "Text", 26, Anchor::UpperLeft, {16, 12});

    switchPanel = Ui::Box(canvas, "Switch", At::Top({0, top}, {620, 170}), panel);
    UiRect& arrowBox = Ui::Node(switchPanel, "ArrowBox", At::Left({10, 0}, {150, 150}));
    switchArrowText = Label(arrowBox, "Arrow", 120, Anchor::MiddleCenter).SetBold();
    // The arrow box covers 10 to 160 from the left, so an inset of 170 leaves a gap of 10 before
    // the text.
    switchText = Label(Ui::Node(switchPanel, "TextBox", At::Fill({170, 0, 12, 0})), "Text", 28, Anchor::MiddleLeft);
}

void TrainHud::BuildButtons() {
    using enum TrainCommand;
    const float right = -Margin - RightInset();

    // The key is empty because OnUpdate writes this text itself. The button is built even when it
    // is not to be shown, so that schemeText refers to a real label.
    UiButton& scheme = MakeButton(canvas, "", At::TopRight({right, -Margin - topInset}, {380, 70}));
    scheme.Clicked.Add(hub.Get(), &TrainInputHub::ToggleScheme);
    schemeText = scheme.Owner().GetInChildren<UiText>()->SetFontSize(26);
    scheme.Owner().SetActive(showSchemeButton);

    touchRoot = Ui::Node(canvas, "Touch").Owner();
    touchDriving = Ui::Node(touchRoot, "Driving").Owner();
    accelerateButton = MakeHold(touchDriving, "btn.accelerate", At::BottomRight({-40, 140}, {260, 360}));
    brakeButton = MakeHold(touchDriving, "btn.brake", At::BottomLeft({40, 140}, {260, 360}));
    // The four are 200 wide and 220 apart, which leaves gaps of 20 and centres the row.
    MakeCommand(touchDriving, "btn.reverse", At::Bottom({-330, 30}, {200, 100}), Reverse);
    MakeCommand(touchDriving, "btn.switch", At::Bottom({-110, 30}, {200, 100}), ToggleSwitch);
    MakeCommand(touchDriving, "btn.couple", At::Bottom({110, 30}, {200, 100}), Couple);
    MakeCommand(touchDriving, "btn.uncouple", At::Bottom({330, 30}, {200, 100}), Uncouple);
    exitButton =
        MakeCommand(touchDriving, "btn.exit", At::TopRight({right, ExitButtonY()}, {220, 80}), Interact).Owner();
    // Kept as a rect and not as an object, since UpdateButtons moves it.
    cameraButton =
        MakeCommand(touchDriving, "btn.camera", At::TopRight({right, CameraButtonY()}, {220, 80}), CycleCamera);

    touchOnFoot = Ui::Node(touchRoot, "OnFoot").Owner();
    // Sends the same Interact command as the exit button; the two sit in groups that are not shown
    // together.
    MakeCommand(touchOnFoot, "btn.action", At::BottomRight({-40, 140}, {260, 180}), Interact);
    MakeCommand(touchOnFoot, "btn.couple", At::BottomRight({-320, 230}, {220, 90}), Couple);
    MakeCommand(touchOnFoot, "btn.uncouple", At::BottomRight({-320, 130}, {220, 90}), Uncouple);
}

// The text fills its parent, so the size of a label is set through the parent's placement and the
// insets.
UiText& TrainHud::Label(UiParent parent, std::string name, int size, Anchor align, Insets insets) const {
    UiText& label = Ui::Label(parent, std::move(name), At::Fill(insets), "", {.size = size, .align = align});
    label.SetFont(font).SetTruncate(false).SetShadow({2, -2}, {0, 0, 0, 0.85f});
    return label;
}

UiButton& TrainHud::MakeButton(UiParent parent, const std::string& key, const Placement& at) const {
    UiButton& button = Ui::Button(parent, "Button " + key, at, {.color = buttonColor});
    button.colors.pressed = {1.6f, 1.6f, 1.8f, 1};
    button.colors.multiplier = 1.5f;
    UiText& label = Label(button, "Text", 28, Anchor::MiddleCenter);
    // With a key the text belongs to LocalizedText; without one the caller has to supply it.
    if (!key.empty()) label.Owner().Add<LocalizedText>(key);
    return button;
}

UiRect& TrainHud::MakeCommand(UiParent parent, const std::string& key, const Placement& at,
                              TrainCommand command) const {
    UiButton& button = MakeButton(parent, key, at);
    // The hub and the command are captured by value, because the click comes long after this call
    // has returned. The hub must therefore be set before the buttons are built.
    button.Clicked.Add(hub.Get(), [target = hub, command] { target->Press(command); });
    return button.Frame();
}

// A pedal has no click handler: UpdateButtons asks it on each update whether it is held.
HoldButton& TrainHud::MakeHold(UiParent parent, const std::string& key, const Placement& at) const {
    UiImage& face = Ui::Box(parent, "Hold " + key, at, {.color = buttonColor});
    Label(face, "Text", 34, Anchor::MiddleCenter).Owner().Add<LocalizedText>(key);
    return face.Owner().AddWith<HoldButton>([&](HoldButton& pedal) {
        pedal.targetGraphic = face;
        pedal.normalColor = buttonColor;
        pedal.pressedColor = buttonPressedColor;
    });
}

}  // namespace Railway

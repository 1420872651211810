/*
 * Builds what the player sees and touches while driving: speed dial, status panel, switch card,
 * lever, pedals, round buttons and the list of keys. BuildDrivingHud creates the hidden root and
 * calls the helpers, which store references in the view of the DrivingHud part; the code that
 * drives the hud works through these. The touch controls' node has to be made before the lever,
 * pedals and buttons, which hang on it. Positions derive from a few shared sizes, so changing the
 * lever or the dial also moves the pedals and the key list.
 */
#include "content/canvas/CanvasSections.h"
#include "engine/system/Device.h"
#include "game/localisation/LocalizedText.h"
#include "game/ui/hud/Caption.h"
#include "game/ui/hud/DrivingHud.h"
#include "game/ui/hud/ThrottleLever.h"
#include "game/ui/kit/HoldButton.h"

/// Everything keeps to the corners, for the left thumb the lever and for the right the buttons. The middle of the
/// screen belongs to the track.
namespace Railway::Content {
namespace {

using namespace Game;
using namespace Style;

constexpr float Round = BoxStyle::Round;
constexpr float Rim = 16;  ///< from the edge of the screen
constexpr float BelowTopBar = TopBarHeight + Gap;

// The extra 16 is the track's inset of 8 at top and bottom, so the track is exactly Rows *
// TouchSize high.
constexpr Vec2 LeverSize{116, ThrottleLever::Rows* TouchSize + 16};
constexpr float DialSize = 224;
// 16 + 116 + 16 = 148: the dial, the pedals and the key list share this left edge, just right of
// the lever.
constexpr float DialLeft = Rim + LeverSize.x + Rim;
constexpr float ButtonSize = 104;
constexpr Vec2 ButtonPitch{135, 150};

constexpr Color DialColor = Color::Hex(0x4FC3FF);
constexpr Color HeldColor = Blue.WithAlpha(0.95f);
constexpr BoxStyle Disc{.color = Raised.WithAlpha(0.95f),
                        .radius = Round,
                        .shade = 0.55f,
                        .border = {2, {1, 1, 1, 0.22f}},
                        .shadow = Glass.shadow};

/// A panel that is only to be read lets a drag through to the camera.
constexpr BoxStyle Display(BoxStyle style) {
    // The style comes in by value, so the shared constant it was copied from keeps its own
    // setting.
    style.hitTarget = false;
    return style;
}

// Turns a finished face into a button that is held down. The resting colour is read from the face
// at this moment, so the face must already have its final colour.
HoldButton& MakeHoldable(UiImage& face, Color heldColor) {
    return face.Owner().AddWith<HoldButton>([&](HoldButton& button) {
        button.targetGraphic = face;
        button.normalColor = face.GetColor();
        button.pressedColor = heldColor;
    });
}

void BuildSpeedDial(UiParent hud, DrivingHud& part) {
    // 250 is twice 125, so the arc lies evenly about zero and leaves a gap in the circle. Track
    // and ring use the same sweep, or the filled part would not run along the faint one.
    constexpr ImageFill Sweep{ImageFill::Radial, -125, 250};
    const SpritePtr ring = Sprite::Ring(0.1f);
    DrivingHudView& view = part.view;

    UiImage& dial = Ui::Box(hud, "SpeedPanel", At::BottomLeft({DialLeft, Rim}, Vec2(DialSize)), Display(Disc));
    Ui::Picture(dial, "RingTrack", At::Fill(12), ring, {1, 1, 1, 0.12f}).SetFill(Sweep);
    // Starts empty, in step with the "0" of the text below.
    view.speedRing = Ui::Picture(dial, "SpeedRing", At::Fill(12), ring, DialColor).SetFill(Sweep).SetFillAmount(0);
    view.speedText =
        Ui::Label(dial, "Speed", At::Center({0, 16}, {146, 88}), "0", {.size = 72, .bold = true, .wrap = false});
    Caption(dial, "Unit", At::Center({0, -40}, {100, 26}), "hud.kmh", Body(20));
    view.directionText = Ui::Label(dial, "Direction", At::Center({0, -76}, {130, 24}), "", Heading(17));
    // Half the dial's width and 16 more: 128 to the side, 14 up.
    part.limitSignOffset = {DialSize / 2 + 16, 14};
}

void BuildStatusPanel(UiParent hud, DrivingHudView& view) {
    constexpr float Width = 372, Padding = 14, BarHeight = 34, IconSize = 34, TextHeight = 32;
    constexpr float BarLeft = Padding + IconSize + 8;
    // The top of a row, counted from 0 and negative because offsets go upwards: row 0 is at -14,
    // and each further row is one RowPitch lower. The pitch belongs to StatusPanel, so both sides
    // agree on it.
    const auto rowTop = [](int row) { return -Padding - static_cast<float>(row) * StatusPanel::RowPitch; };
    const float textTop = rowTop(3) + 6;

    // The height is reckoned from the last line of text: 32 for the line and 6 below it, added to
    // the distance of its top from the panel's top.
    UiImage& panel = Ui::Box(hud, "StatusPanel", At::TopLeft({Rim, -BelowTopBar}, {Width, TextHeight + 6 - textTop}),
                             Display(Glass));
    // Throttle and brake share the first row: 372 less two paddings of 14 and a gap of 8, halved,
    // is 168 each.
    constexpr Vec2 Half{(Width - 2 * Padding - 8) / 2, BarHeight};
    view.throttleBar = Bar(panel, "ThrottleBar", At::TopLeft({Padding, rowTop(0)}, Half), Green, 19);
    view.brakeBar = Bar(panel, "BrakeBar", At::TopRight({-Padding, rowTop(0)}, Half), Red, 19);

    // Fuel and condition have a row each, with the icon before the bar. The bar begins at 14 + 34
    // + 8 = 56, which leaves 302 for it.
    constexpr Vec2 Whole{Width - BarLeft - Padding, BarHeight};
    Icon(panel, "FuelIcon", At::TopLeft({Padding, rowTop(1)}, Vec2(IconSize)), "hud_fuel");
    view.hudFuelBar = Bar(panel, "FuelBar", At::TopLeft({BarLeft, rowTop(1)}, Whole), Amber, 19);
    Icon(panel, "ConditionIcon", At::TopLeft({Padding, rowTop(2)}, Vec2(IconSize)), "hud_condition");
    view.hudConditionBar = Bar(panel, "ConditionBar", At::TopLeft({BarLeft, rowTop(2)}, Whole), Blue, 19);

    view.consistHudText =
        Ui::Label(panel, "Consist", At::TopLeft({Padding + 2, textTop}, {Width - 2 * Padding, TextHeight}), "",
                  {.size = 21, .color = Color::Hex(0xE4ECFA), .align = Anchor::UpperLeft});
}

/// Its lines are laid out, and the card placed, as a switch comes into view.
void BuildSwitchCard(UiParent hud, DrivingHudView& view) {
    BoxStyle style = Glass;
    style.radius = 18;
    // The 316 at its right keeps the card clear of the corner map.
    view.switchWidget = Ui::Box(hud, "SwitchCard", At::TopRight({-316, -BelowTopBar}, {430, 128}), style).Owner();
    view.switchText = Ui::Label(view.switchWidget, "Distance", {}, "");
    view.switchArrow = Ui::Label(view.switchWidget, "Direction", {}, "");
    view.switchWidget->SetActive(false);
}

ThrottleLever& BuildLever(UiParent controls) {
    // A copy, since Glass is shared by other panels.
    BoxStyle housing = Glass;
    housing.color.a = 0.97f;
    housing.radius = 28;
    Object& root = Ui::Box(controls, "ThrottleLever", At::BottomLeft({Rim, Rim}, LeverSize), housing).Owner();
    return root.AddWith<ThrottleLever>([&root](ThrottleLever& lever) {
        lever.track = Ui::Node(root, "Track", At::Fill(8));
        for (int row = 0; row < ThrottleLever::Rows; ++row) {
            // The further a notch is from neutral, the stronger its colour.
            const int level = ThrottleLever::RowLevels[row];
            // A notch at level 1 or -1 gets an alpha of 0.15. The automatic notch counts as 2,
            // whatever its number is, and gets 0.2.
            const float strength = level == TrainInputHub::LeverAuto ? 2 : static_cast<float>(std::abs(level));
            // Each notch is 6 lower than its row and begins 3 below the row's top, so neighbours
            // stand 6 apart while rows keep the full TouchSize.
            const Placement at = At::TopBand(TouchSize - 6, {3, 3 + TouchSize * static_cast<float>(row)});
            Ui::Box(
                lever.track, "Notch", at,
                {.color = lever.ColorOf(level).WithAlpha(0.1f + 0.05f * strength), .radius = 17, .hitTarget = false});
        }
        BoxStyle handle = Display(Face(Color::White, 20));
        handle.shade = 0.62f;
        handle.border = {2.5f, {1, 1, 1, 0.85f}};
        // Made after the notches and before the labels, so it slides over the former and under the
        // latter. It is no hit target, so a touch goes past it to what lies beneath.
        lever.knobImage = Ui::Box(lever.track, "Knob", {}, handle);
        lever.knob = lever.knobImage->Frame();

        // One label for each row, added in row order, so an index into labels is also a row. Their
        // places and texts are left to the lever.
        UiRect& steps = Ui::Node(lever.track, "Steps");
        for (int row = 0; row < ThrottleLever::Rows; ++row)
            lever.labels.emplace_back(
                Ui::Label(steps, "Step " + std::to_string(row), {}, "", {.size = 30, .shadow = true}));
    });
}

/// Full power and full brake for as long as they are held. A phone leaves their room to the view.
void BuildPedals(UiParent controls, DrivingHudView& view) {
    constexpr float Size = 76;
    constexpr float CaptionRoom = 28;  ///< under each pedal, as under every round button
    UiRect& pedals = Ui::Node(controls, "Pedals");
    // Makes one pedal from its bottom edge. The caption is looked up by key, and the colour is the
    // one shown while the pedal is held.
    const auto pedal = [&](std::string name, float bottom, const std::string& icon, const std::string& key,
                           Color heldColor) -> HoldButton& {
        UiImage& face = Ui::Box(pedals, std::move(name), At::BottomLeft({DialLeft, bottom}, Vec2(Size)), Disc);
        Icon(face, "Icon", At::Fill(16), icon);
        AddCaption(face).Owner().Add<LocalizedText>(key);
        return MakeHoldable(face, heldColor);
    };
    // 16 + 224 + 28 = 268, so the brake's caption fits between it and the dial. The accelerator
    // starts another 76 + 28 higher, at 372.
    const float bottom = Rim + DialSize + CaptionRoom;
    view.accelPedal = pedal("AccelPedal", bottom + Size + CaptionRoom, "hud_throttle", "hint.accel", Green);
    view.brakePedal = pedal("BrakePedal", bottom, "hud_brake", "hint.brake", Red);
    // Built on a phone too and only switched off there, so the references in the view are set on
    // each device.
    pedals.Owner().SetActive(!Device::IsMobile());
}

/// A place in the grid of round buttons, counted from the bottom right corner.
struct Slot {
    // Column 0 is the rightmost and row 0 the lowest.
    float column, row;
};

/// A caption under a round button: a key of the text table, or words of its own in both languages.
struct Words {
    std::string key, ru, en;
    // Not explicit, so that a plain literal can be passed where Words are expected. The texts ru
    // and en stay empty.
    Words(const char* key) : key(key) {}  // a key, as most captions are
    // Here it is the key that stays empty.
    Words(const char* ru, const char* en) : ru(ru), en(en) {}
};

UiImage& RoundFace(UiParent parent, std::string name, Slot slot, const std::string& icon, const Words& words) {
    // The middle of the button, from the bottom right corner. Slot {2, 1} is 52 + 270 = 322 and a
    // margin to the left, and 92 + 150 = 242 up. The pitch leaves 31 between columns and 46
    // between rows, where the captions go.
    const Vec2 center{-Margin - ButtonSize / 2 - slot.column * ButtonPitch.x,
                      40 + ButtonSize / 2 + slot.row * ButtonPitch.y};
    UiImage& face = Ui::Box(parent, std::move(name), At::Point({1, 0}, Vec2(0.5f), center, Vec2(ButtonSize)), Disc);
    Icon(face, "Icon", At::Fill(23), icon);
    AddCaption(face).Owner().AddWith<LocalizedText>([&](LocalizedText& text) {
        text.key = words.key;
        text.ru = words.ru;
        text.en = words.en;
    });
    return face;
}

UiButton& RoundButton(UiParent parent, std::string name, Slot slot, const std::string& icon, const Words& words) {
    UiImage& face = RoundFace(parent, std::move(name), slot, icon, words);
    return face.Owner().AddWith<UiButton>([&](UiButton& button) {
        button.targetGraphic = face;
        // The face is too dark to show a press by getting darker.
        button.colors.hovered = Color::White.Shaded(1.35f);
        // Values above 1, highest in blue, light the face up with a blue tint.
        button.colors.pressed = {1.6f, 2.4f, 3, 1};
    });
}

/// The buttons that come and go stand at the inner ends of the rows, so that the others never move.
void BuildButtons(UiParent hud, DrivingHud& part) {
    DrivingHudView& view = part.view;
    // Needs the node to be set already; BuildDrivingHud does that first.
    Object& controls = *view.touchControls;
    view.hornButton = MakeHoldable(RoundFace(controls, "HornButton", {0, 0}, "hud_horn", "btn.horn"), HeldColor);
    view.whistleButton =
        MakeHoldable(RoundFace(controls, "WhistleButton", {1, 0}, "hud_whistle", "btn.whistle"), HeldColor);
    view.touchCamera = RoundButton(controls, "CameraButton", {2, 0}, "hud_camera", "hint.camera");
    view.touchReverse = RoundButton(controls, "ReverseButton", {3, 0}, "hud_reverse", "hint.reverse");
    view.touchSwitch = RoundButton(controls, "SwitchButton", {4, 0}, "hud_switch", "hint.switch");
    // The table's words for these two are the capitals of the driving buttons; beside "Camera" and "Reverse" they
    // are written as those are.
    view.touchUncouple = RoundButton(controls, "UncoupleButton", {2, 1}, "hud_uncouple", {"Отцепить", "Uncouple"});
    view.touchCouple = RoundButton(controls, "CoupleButton", {3, 1}, "hud_couple", {"Сцепить", "Couple"});

    // It is the lamp that dims when the lights are off, not the face.
    UiImage& lights = RoundFace(hud, "LightsButton", {0, 1}, "hud_lights", "btn.lights");
    // The icon is found by the name that RoundFace gives it, so the two must be changed together.
    // This button hangs on the hud and not on the touch controls, so it stays when those are
    // hidden.
    view.lightsButton = lights.Owner().AddWith<UiButton>(
        [&](UiButton& button) { button.targetGraphic = lights.Owner().Find("Icon")->Get<UiImage>(); });
    // One whole pitch each, a column to the left and a row up, so that what is placed by them
    // keeps to the grid.
    part.doorsButtonOffset = {-ButtonPitch.x, 0};
    part.cleanViewButtonOffset = {0, ButtonPitch.y};
}

void BuildKeyList(UiParent hud, DrivingHudView& view) {
    struct Binding {
        const char* keys;
        const char* textKey;
    };
    constexpr Binding Bindings[] = {
        {"W", "hint.accel"},      {"S", "hint.brake"},    {"R", "hint.reverse"}, {"T", "hint.switch"},
        {"C / V", "hint.couple"}, {"Q", "hint.doors"},    {"L", "hint.lights"},  {"Space", "hint.horn"},
        {"B", "hint.whistle"},    {"Tab", "hint.camera"}, {"M", "hint.map"},     {"Esc", "hint.pause"},
    };
    constexpr float Line = 28, TitleHeight = 48;

    // The status panel ends at 16 + 372 = 388, so the button stands 12 to its right.
    view.hintsButton = Ui::Button(hud, "HintsButton", At::TopLeft({400, -BelowTopBar}, Vec2(TouchSize)), Disc);
    Icon(view.hintsButton, "Icon", At::Fill(12), "hud_help");

    // Grows with the table: twelve lines of 28 and the title's 48 make 384, with a gap below.
    const Vec2 size{340, TitleHeight + Line * std::size(Bindings) + Gap};
    view.hintsPanel =
        Ui::Box(hud, "HintsPanel", At::BottomLeft({DialLeft, Rim + DialSize + Gap}, size), Display(Glass)).Owner();
    Caption(view.hintsPanel, "Title", At::TopBand(TitleHeight, {Rim, 0}), "hint.title",
            Heading(24, Anchor::MiddleLeft));
    float top = TitleHeight;
    for (const Binding& binding : Bindings) {
        UiRect& row = Ui::Node(view.hintsPanel, binding.keys, At::TopBand(Line, {Rim, top}));
        // The keys are shown as written, while the action beside them comes from the text table.
        // It starts at 84, which is 8 after the key column.
        Ui::Label(row, "Keys", At::LeftBand(76), binding.keys, Heading(19, Anchor::MiddleLeft, Gold));
        Caption(row, "Action", At::Fill({84, 0, 0, 0}), binding.textKey, Body(19, Anchor::MiddleLeft));
        top += Line;
    }
}

}  // namespace

void BuildDrivingHud(UiParent parent, RailwayUI& ui) {
    DrivingHud& part = ui.Hud();
    DrivingHudView& view = part.view;
    Object& hud = Ui::Node(parent, "DriveHud").Owner();
    hud.SetActive(false);
    view.driveHud = hud;

    BuildStatusPanel(hud, view);
    BuildSpeedDial(hud, part);
    BuildSwitchCard(hud, view);
    // A node of its own, so that lever, pedals and most round buttons can be shown or hidden
    // together.
    view.touchControls = Ui::Node(hud, "TouchControls").Owner();
    view.throttleLever = BuildLever(view.touchControls);
    BuildPedals(view.touchControls, view);
    BuildButtons(hud, part);
    BuildKeyList(hud, view);
}

}  // namespace Railway::Content

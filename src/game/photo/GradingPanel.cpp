/*
 * Builds a panel of labelled sliders from one table and ties each slider to a field of the shared
 * photo grade. A moved slider goes through Change, which writes the field, applies the grade and
 * rewrites the label. Reset and Refresh run the other way, from the grade to the sliders, and set
 * them silently so that Change is not called back. Adjustments and rows share their indices.
 */
#include "game/photo/GradingPanel.h"

#include "engine/base/Format.h"
#include "game/localisation/Loc.h"
#include "game/photo/PhotoButton.h"
#include "game/photo/PhotoGrading.h"

namespace Railway::Game {
namespace {

constexpr float Width = 600;
constexpr float RowHeight = 92;
constexpr float FooterHeight = 100;
constexpr Color PanelColor{0.06f, 0.08f, 0.12f, 0.82f}, ResetColor{0.45f, 0.18f, 0.16f, 0.92f};
constexpr Color FillColor{1, 0.84f, 0.4f, 0.9f}, BandColor{1, 1, 1, 0.25f};
constexpr Vec2 SliderSize{520, 44};
constexpr float BandHeight = 10, HandleWidth = 40, HandleInset = 20;

// A negative number brings its own minus, so just the plus is added. Percent(0.25) passes 25 to
// Points and gives +25%, while -0.1 gives -10%.
std::string Signed(float value, const std::string& text) {
    return value >= 0 ? "+" + text : text;
}
std::string Points(float value) {
    return Signed(value, std::to_string(RoundToInt(value)));
}
std::string Percent(float value) {
    return Points(value * 100) + "%";
}
std::string Stops(float value) {
    return Signed(value, Loc::Number(value, "0.0"));
}
std::string Metres(float value) {
    return Loc::T("ui.settings.m", Loc::Number(value, "0"));
}

struct Adjustment {
    const char* name;
    const char* key;
    // A pointer to a member lets the same code read and write whichever field of a Grade the row
    // stands for.
    float Grade::*value;
    float min, max;
    std::string (*describe)(float);
    float step = 0;  ///< 0 for any value
};
constexpr std::array Adjustments{
    Adjustment{"Brightness", "photo.brightness", &Grade::brightness, -0.5f, 0.5f, Percent},
    Adjustment{"Contrast", "photo.contrast", &Grade::contrast, -50, 50, Points},
    Adjustment{"Saturation", "photo.saturation", &Grade::saturation, -100, 100, Points},
    Adjustment{"Exposure", "photo.exposure", &Grade::exposure, -2, 2, Stops},
    Adjustment{"Distance", "photo.distance", &Grade::distance, 300, 3000, Metres, 50},
};
constexpr int RowCount = std::ssize(Adjustments);

}  // namespace

GradingPanel& GradingPanel::Create(UiParent parent, Vec2 corner, PhotoGrading& grading) {
    // Five rows of 92 and the footer of 100 make the panel 560 high; a new adjustment makes it
    // taller by itself.
    const Placement at = At::TopLeft(corner, {Width, RowHeight * RowCount + FooterHeight});
    Object& object = Ui::Box(parent, "Grading panel", at, {.color = PanelColor}).Owner();
    object.SetActive(false);
    auto& panel = object.Add<GradingPanel>(grading);
    // Rows must be added in table order, because AddRow appends to the list that Change and
    // Refresh index by the same number.
    for (int index = 0; index < RowCount; ++index) panel.AddRow(index);
    PhotoButton(panel, "Reset", At::Bottom({0, 14}, {260, 64}), {ResetColor, "photo.reset", 26},
                [&panel] { panel.Reset(); });
    return panel;
}

/// A band across the middle of the slider, a gold fill along it, and a white handle that slides over it.
UiSlider& GradingPanel::AddSlider(UiParent parent, float top) {
    auto& slider = Ui::Node(parent, "Slider", At::Top({0, -top}, SliderSize)).Owner().Add<UiSlider>();
    const Placement band = At::Corners({0, 0.5f}, {1, 0.5f}, {0, -BandHeight / 2}, {0, BandHeight / 2});
    Ui::Box(slider, "Background", band, {.color = BandColor});
    UiRect& fillArea = Ui::Node(slider, "Fill Area", band);
    slider.fill = Ui::Box(fillArea, "Fill", At::Fill(), {.color = FillColor, .hitTarget = false}).Frame();
    // The inset is half the handle's width, so at either end of its travel the handle's edge meets
    // the slider's edge instead of sticking out.
    UiRect& slideArea = Ui::Node(slider, "Handle Slide Area", At::Fill({HandleInset, 0}));
    UiImage& handle =
        Ui::Box(slideArea, "Handle", At::Corners({0, 0}, {0, 1}, {-HandleWidth / 2, 0}, {HandleWidth / 2, 0}), {});
    slider.handle = handle.Frame();
    slider.targetGraphic = handle;
    slider.SetValueSilently(0);
    return slider;
}

void GradingPanel::AddRow(int index) {
    const Adjustment& adjustment = Adjustments[index];
    const float top = RowHeight * static_cast<float>(index);
    UiRect& row = Ui::Node(*this, adjustment.name, At::TopBand(RowHeight, {0, 0, 0, top}));
    UiText& label =
        Ui::Label(row, "Text", At::TopBand(34, {20, 0, 20, 14}), "", {.align = Anchor::UpperLeft, .wrap = false});
    label.SetShadow(PhotoButtonLook::ShadowOffset);
    UiSlider& slider = AddSlider(row, 54);
    slider.SetRange(adjustment.min, adjustment.max);
    // Change writes to the label in rows[index], which is added on the next line. Listening starts
    // after the range is set, so setting the range cannot reach Change before that entry exists.
    slider.Changed.Add(this, [this, index](float value) { Change(index, value); });
    rows.push_back({label, slider});
}

/// The label tells where the slider stands; a stepped value is kept to its step, which the label shows only once the
/// panel is refreshed.
void GradingPanel::Change(int index, float value) {
    const Adjustment& adjustment = Adjustments[index];
    // With a step of 50, 1234 becomes 24.68 steps, rounds to 25 and is stored as 1250. A step of 0
    // skips the division.
    grading.grade.*adjustment.value = adjustment.step > 0 ? Round(value / adjustment.step) * adjustment.step : value;
    grading.Apply();
    WriteLabel(index, value);
}

void GradingPanel::Reset() {
    grading.grade = {};
    grading.Apply();
    Refresh();
}

void GradingPanel::Refresh() {
    Grade shown = grading.grade;
    // The distance shown comes from the grading object, not the stored field. It goes into a copy,
    // so refreshing the panel leaves the grade itself unchanged.
    shown.distance = grading.CurrentPhotoDistance();
    for (int index = 0; index < RowCount; ++index) {
        const float value = shown.*Adjustments[index].value;
        rows[index].slider->SetValueSilently(value);
        WriteLabel(index, value);
    }
}

void GradingPanel::WriteLabel(int index, float value) {
    const Adjustment& adjustment = Adjustments[index];
    rows[index].label->SetText(Format("<b>{0}:</b> {1}", Loc::T(adjustment.key), adjustment.describe(value)));
}

}  // namespace Railway::Game

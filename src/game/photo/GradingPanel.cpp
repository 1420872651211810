#include "game/photo/GradingPanel.h"

#include "engine/base/Format.h"
#include "game/localisation/Loc.h"
#include "game/photo/PhotoButton.h"
#include "game/photo/PhotoGrading.h"
#include "game/ui/kit/Theme.h"

namespace Railway::Game {
namespace {

constexpr float Width = 600;
constexpr float RowHeight = 92;
constexpr float FooterHeight = 100;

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
    const Placement at = At::TopLeft(corner, {Width, RowHeight * RowCount + FooterHeight});
    Object& object = Ui::Box(parent, "Grading panel", at, Theme::Glass).Owner();
    object.SetActive(false);
    auto& panel = object.Add<GradingPanel>(grading);
    for (int index = 0; index < RowCount; ++index) panel.AddRow(index);
    PhotoButton(panel, "Reset", At::Bottom({0, 14}, {260, Theme::TouchSize}), {Theme::Slate, "photo.reset", 26},
                [&panel] { panel.Reset(); });
    return panel;
}

void GradingPanel::AddRow(int index) {
    const Adjustment& adjustment = Adjustments[index];
    const float top = RowHeight * static_cast<float>(index);
    UiRect& row = Ui::Node(*this, adjustment.name, At::TopBand(RowHeight, {0, top + 14}));
    UiText& label = Ui::Label(row, "Text", At::TopBand(34, {40, 0}), "", {.align = Anchor::MiddleLeft, .wrap = false});
    UiSlider& slider = Ui::Slider(row, "Slider", At::Top({0, -26}, {556, Theme::TouchSize}), Theme::Gold);
    slider.SetRange(adjustment.min, adjustment.max);
    slider.Changed.Add(this, [this, index](float value) { Change(index, value); });
    rows.push_back({label, slider});
}

void GradingPanel::Change(int index, float value) {
    const Adjustment& adjustment = Adjustments[index];
    if (adjustment.step > 0) value = Round(value / adjustment.step) * adjustment.step;
    grading.grade.*adjustment.value = value;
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

/*
 * Turns the finger's place on the track into a notch, and marks that notch with the knob and a
 * bold label. Rows, labels and levels share the order of RowLevels, which is what keeps them in
 * step. Pick calls Show and then raises Changed, so listeners already read the new level, while a
 * direct Show stays silent.
 */
#include "game/ui/hud/ThrottleLever.h"

#include "game/localisation/Loc.h"

#include <algorithm>

namespace Railway::Game {
namespace {

constexpr int Auto = TrainInputHub::LeverAuto;
constexpr float RowShare = 1.f / ThrottleLever::Rows;

std::string LabelOf(int level) {
    if (level == Auto) return Loc::T("hud.lever.auto");
    if (level < 0) return Loc::T("hud.lever.brake") + std::to_string(-level);
    return level > 0 ? "x" + std::to_string(level) : "0";
}

}  // namespace

// RowLevels must contain 0, or the fallback would call itself without end.
int ThrottleLever::RowOf(int anyLevel) {
    const auto row = std::ranges::find(RowLevels, anyLevel);
    return row == RowLevels.end() ? RowOf(0) : static_cast<int>(row - RowLevels.begin());
}

Color ThrottleLever::ColorOf(int anyLevel) const {
    if (anyLevel == Auto) return autoColor;
    if (anyLevel == 0) return idleColor;
    return anyLevel > 0 ? accelColor : brakeColor;
}

void ThrottleLever::Show(int newLevel, bool force) {
    // Auto goes round the clamp, which could turn it into an ordinary notch.
    level = newLevel == Auto ? Auto : Clamp(newLevel, -TrainInputHub::LeverNotches, TrainInputHub::LeverNotches);
    if (!force && level == shownLevel) return;
    shownLevel = level;

    const int row = RowOf(level);
    const float rowHeight = Area().Height() * RowShare;
    if (knob) knob->Place(At::TopBand(rowHeight, {0, rowHeight * static_cast<float>(row)}));
    if (knobImage) knobImage->SetColor(ColorOf(level));
    for (int i = 0; i < std::ssize(labels); ++i)
        if (labels[i]) labels[i]->SetBold(i == row).SetColor(i == row ? labelActiveColor : labelColor);
}

void ThrottleLever::OnEnable() {
    Loc::Changed.Add(this, &ThrottleLever::RefreshLabels);
    RefreshLabels();
    // Forced, because after a second enable the level still equals shownLevel and Show would
    // return early.
    Show(level, true);
}

void ThrottleLever::OnDisable() {
    Loc::Changed.Remove(this, &ThrottleLever::RefreshLabels);
}

void ThrottleLever::EnsureRows() {
    if (labels.empty() || !labels.front()) return;
    if (labels.size() == Rows - 1) {
        UiText& cruise = Ui::Clone(*labels.front(), labels.front()->Owner().Parent(), "Step A");
        labels.insert(labels.begin() + RowOf(Auto), cruise);
    }
    for (int i = 0; i < std::ssize(labels); ++i) {
        // With eight rows, row 0 spans 0.875 to 1 and row 1 spans 0.75 to 0.875.
        const float top = 1 - static_cast<float>(i) * RowShare;
        if (labels[i]) labels[i]->Frame().Place(At::Fractions({0, top - RowShare}, {1, top}));
    }
}

void ThrottleLever::RefreshLabels() {
    for (std::size_t i = 0; i < std::min(labels.size(), RowLevels.size()); ++i)
        if (labels[i]) labels[i]->SetText(LabelOf(RowLevels[i]));
}

void ThrottleLever::Pick(const PointerEvent& event) {
    const Rect box = Area().LocalRect();
    const float height = InverseLerp(box.Min().y, box.Max().y, Area().FromScreen(event.position).y);
    // Height counts from the bottom and rows from the top. With eight rows, a height of 0.9 gives
    // 0.8, so row 0; a height of 0 gives 8, which the clamp brings back to row 7.
    const int picked = RowLevels[Clamp(FloorToInt((1 - height) * Rows), 0, Rows - 1)];
    if (picked == level) return;
    Show(picked);
    Changed.Raise(picked);
}

}  // namespace Railway::Game

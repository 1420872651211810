/*
 * Keeps the target apart from the value on screen, which each update moves closer until it snaps.
 * The first value, and any value set without smoothing or while not running, is applied directly.
 */
#include "game/ui/kit/UiBar.h"

namespace Railway::Game {
namespace {

constexpr float ArrivalDistance = 0.001f;
constexpr float ThinnestFill = 0.01f;

}  // namespace

void UiBar::Set(float value01, std::string_view caption) {
    SetValue(value01);
    SetCaption(caption);
}

void UiBar::SetValue(float value01) {
    target = Clamp01(value01);
    if (hasValue && smoothing > 0 && IsRunning()) return;
    hasValue = true;
    Apply(target);
}

void UiBar::SetCaption(std::string_view caption) {
    if (text) text->SetText(caption);
}

void UiBar::OnUpdate() {
    if (!fill || !hasValue || Approximately(shown, target)) return;
    // The exponential makes the pace independent of the frame rate: at smoothing 14, a frame of
    // 0.05 s closes 1 - e^-0.7, about half of the gap.
    const float next = Lerp(shown, target, 1 - std::exp(-smoothing * Time::RealDelta()));
    Apply(std::abs(next - target) < ArrivalDistance ? target : next);
}

void UiBar::Apply(float value) {
    shown = value;
    if (!fill) return;
    if (fill->GetSprite() && fill->GetType() == ImageType::Filled) {
        fill->SetFillAmount(value).SetEnabled(true);
        return;
    }
    UiRect& rect = fill->SetFillAmount(1).Frame();
    rect.SetAnchors(rect.AnchorMin(), {value, rect.AnchorMax().y});
    fill->SetEnabled(value > ThinnestFill);
}

}  // namespace Railway::Game

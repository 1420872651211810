/*
 * Tints a reward card for its state from its remembered starting colours, and makes it pulse each
 * frame while it is today's.
 */
#include "game/ui/screens/DailyRewardCard.h"

namespace Railway::Game {
namespace {

constexpr Color TodayWarmth{0.95f, 0.7f, 0.2f, 1};
constexpr Color TodayHeader{1, 0.75f, 0.2f, 1};

}  // namespace

void DailyRewardCard::EnsureButton() {
    if (!button) button = Owner().Get<UiButton>();
    if (!button) {
        button = Owner().AddWith<UiButton>([this](UiButton& added) {
            added.targetGraphic = background;
            added.colors = StateColors::None();
        });
    }
    button->Clicked.Remove(this, &DailyRewardCard::Click);
    button->Clicked.Add(this, &DailyRewardCard::Click);
}

void DailyRewardCard::Click() {
    if (onClick) onClick();
}

void DailyRewardCard::SetState(bool claimed, bool today) {
    pulsing = today;
    if (button) button->SetInteractable(today);
    if (background) {
        // Claimed is tested before today here, but after it for the header, so a card that is both
        // has a dimmed background under a golden header.
        const Color base = *(baseColor = baseColor.value_or(background->GetColor()));
        background->SetColor(claimed ? base.Shaded(0.55f) : today ? Lerp(base, TodayWarmth, 0.35f) : base);
    }
    if (icon) icon->SetColor(Color::White.WithAlpha(claimed ? 0.45f : 1));
    if (header) {
        const Color base = *(headerColor = headerColor.value_or(header->GetColor()));
        header->SetColor(today ? TodayHeader : claimed ? base.Shaded(0.6f) : base);
    }
    // Otherwise a card that stops in the middle of a pulse would stay enlarged.
    if (!today) Owner().SetLocalScale(Vec3(1));
}

void DailyRewardCard::OnUpdate() {
    if (!pulsing) return;
    // The sine is shifted into 0 to 1, so with a pulseScale of 0.06 the card swings between 1 and
    // 1.06 and does not shrink below its normal size.
    const float scale = 1 + pulseScale * (0.5f + 0.5f * std::sin(pulseSpeed * Time::RealNow()));
    Owner().SetLocalScale({scale, scale, 1});
}

}  // namespace Railway::Game

/*
 * Plays the coin, level-up and click sounds through one audio source that is added with the first
 * sound. Each method picks its assigned clip or else a procedural one and hands it to PlayUi,
 * which drops it while an ad is under way. UpdateClickSound looks only at a press in its first
 * phase, so it has to run every frame.
 */
#include "game/ui/screens/UiSounds.h"

#include "engine/canvas/Ui.h"
#include "engine/sound/AudioSource.h"
#include "engine/system/Input.h"
#include "game/audio/ProceduralSounds.h"
#include "game/core/GameState.h"
#include "game/core/RailwayGame.h"
#include "game/ui/kit/HoldButton.h"
#include "game/ui/screens/RailwayUI.h"
#include "game/ui/screens/RewardedOffer.h"

namespace Railway::Game {
namespace {

constexpr float CoinSpacing = 0.06f;  ///< seconds

bool IsClickable(Vec2 point) {
    const UiGraphic* hit = Canvas::HitTest(point);
    if (!hit || hit->Owner().GetInParents<HoldButton>()) return false;
    // A control of another kind or a disabled button gives no click.
    const auto* button = dynamic_cast<const UiButton*>(hit->Owner().GetInParents<UiControl>());
    return button && button->IsInteractable();
}

}  // namespace

void UiSounds::PlayUi(const std::shared_ptr<AudioClip>& clip, float volume) {
    if (!clip || AdUnderWay()) return;
    if (!uiAudio) {
        uiAudio = ui.Owner().Add<AudioSource>();
        uiAudio->ignoreListenerPause = true;
    }
    // Until the game is ready there are no settings to read, so full volume stands in. By default
    // a click plays at 1 × 0.8 × 0.5 = 0.4.
    const float effects = RailwayGame::IsReady() ? RailwayGame::Instance->State().settings.sfxVolume : 1;
    uiAudio->PlayOneShot(clip, effects * uiSoundVolume * volume);
}

void UiSounds::PlayReward() {
    PlayUi(coinClip ? coinClip : ProceduralSounds::Coin(), 0.8f);
}

void UiSounds::PlayCoin() {
    // A dropped coin does not move the time, so a steady stream still sounds about every 0.06
    // seconds.
    if (Time::RealNow() - lastCoinSound < CoinSpacing) return;
    lastCoinSound = Time::RealNow();
    PlayUi(coinClip ? coinClip : ProceduralSounds::Coin(), 0.6f);
}

void UiSounds::PlayLevelUp(float volume) {
    PlayUi(levelUpClip ? levelUpClip : ProceduralSounds::LevelUp(), volume);
}

void UiSounds::UpdateClickSound() {
    // The interface clicks for one pointer: the mouse, or the finger that has been down longest.
    const std::span<const Touch> touches = Input::Touches();
    if (touches.empty() || touches.front().phase != TouchPhase::Began) return;
    if (IsClickable(touches.front().position)) PlayUi(clickClip ? clickClip : ProceduralSounds::Click(), clickVolume);
}

}  // namespace Railway::Game

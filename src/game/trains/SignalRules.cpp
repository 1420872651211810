/*
 * Follows the next signal ahead of the player's train from frame to frame, and reacts when a red
 * one comes near or is run past. Each update compares the signal now seen with the one remembered
 * from the last frame in which the train moved, and only then overwrites that memory. While
 * enabled, it also gives RailSignals the test that picks out the player's consist.
 */
#include "game/trains/SignalRules.h"

#include "game/core/Analytics.h"
#include "game/core/Wallet.h"
#include "game/localisation/Loc.h"
#include "game/trains/RailSignals.h"
#include "game/trains/SpeedLimits.h"
#include "game/trains/TrainConsist.h"
#include "game/trains/TrainInteraction.h"
#include "game/trains/TrainSpawner.h"

#include <limits>

namespace Railway {

using namespace Game;

namespace {

constexpr float CrawlSpeed = 0.3f;     // m/s; at or below it nothing is judged
constexpr float WarningSpeed = 1;      // m/s
constexpr float WarningInterval = 25;  // seconds
constexpr float NoneAhead = std::numeric_limits<float>::max();

bool IsPlayers(const TrainConsist& consist) {
    return &consist == SignalRules::PlayerConsist().get();
}

}  // namespace

std::shared_ptr<TrainConsist> SignalRules::PlayerConsist() {
    return TrainSpawner::DeployedConsist();
}

void SignalRules::Show(std::string_view text) {
    TrainInteraction::Post(text);
}

void SignalRules::OnEnable() {
    RailSignals::NoAutoStop = IsPlayers;
}

void SignalRules::OnDisable() {
    RailSignals::NoAutoStop = nullptr;
}

void SignalRules::OnUpdate() {
    warnCooldown -= Time::Delta();
    const std::shared_ptr<TrainConsist> consist = PlayerConsist();
    // Forgetting the signal here keeps the next train from being judged by what the previous one
    // saw.
    if (!consist) lastSig = nullptr;
    if (!consist || !RailSignals::Instance) return;
    const float speed = consist->Speed();
    if (std::abs(speed) <= CrawlSpeed) return;

    const SignalAhead next = RailSignals::Instance->NextSignal(consist->EndCouplerCursor(speed > 0), warnDistance);
    const bool red = next && next.signal->IsRedFor(*consist);
    const int dir = speed > 0 ? 1 : -1;
    // Last seen red 10 m ahead and then no longer the next signal, it was passed, as 10 is below
    // the 25 of `passDistance`; from 200 m it merely left the view. A reversal also swaps the
    // signal without passing it, hence the test of the direction.
    if (lastSig && next.signal != lastSig && dir == lastDir && lastRed && lastDist < passDistance) PassedRed();
    lastSig = next.signal;
    lastRed = red;
    lastDir = dir;
    lastDist = next ? next.distance : NoneAhead;

    if (warnCooldown <= 0 && std::abs(speed) > WarningSpeed && red && next.distance < warnDistance) {
        warnCooldown = WarningInterval;
        Show(Loc::T("signal.red_ahead"));
    }
}

void SignalRules::PassedRed() {
    Analytics::Event("signal_passed_red");
    if (SpeedLimits::PenaltiesEnabled())
        SpeedLimits::Fine(redFine, "red_signal", [](std::int64_t paid) {
            return Loc::T("signal.red_fine", Wallet::WithIcon(Currency::Coins, paid));
        });
    else
        Show(Loc::T("signal.red_passed_nofine", SpeedLimits::NoFineReason()));
}

}  // namespace Railway

#include "game/trains/SignalRules.h"

#include "game/core/Analytics.h"
#include "game/core/Wallet.h"
#include "game/localisation/Loc.h"
#include "game/trains/RailSignals.h"
#include "game/trains/SpeedLimits.h"
#include "game/trains/TrainConsist.h"
#include "game/trains/TrainInteraction.h"
#include "game/trains/TrainSpawner.h"

namespace Railway {

using namespace Game;

namespace {

constexpr float CrawlSpeed = 0.3f;     // m/s; at or below it nothing is judged
constexpr float WarningSpeed = 1;      // m/s
constexpr float WarningInterval = 25;  // seconds

}  // namespace

void SignalRules::OnEnable() {
    RailSignals::NoAutoStop = [](const TrainConsist& consist) {
        return &consist == TrainSpawner::DeployedConsist().get();
    };
}

void SignalRules::OnDisable() {
    RailSignals::NoAutoStop = nullptr;
}

void SignalRules::OnUpdate() {
    warnCooldown -= Time::Delta();
    const std::shared_ptr<TrainConsist> consist = TrainSpawner::DeployedConsist();
    if (!consist) last = {};
    if (!consist || !RailSignals::Instance) return;
    const float speed = std::abs(consist->Speed());
    if (speed <= CrawlSpeed) return;

    const bool towardA = consist->Speed() > 0;
    const SignalAhead next = RailSignals::Instance->NextSignal(consist->EndCouplerCursor(towardA), warnDistance);
    const Sighting now{next.signal, next && next.signal->IsRedFor(*consist), next.distance, towardA};
    const bool droppedOutOfSight = last.signal && last.signal != now.signal && last.towardA == now.towardA;
    if (droppedOutOfSight && last.red && last.distance < passDistance) PassedRed();
    last = now;

    if (warnCooldown <= 0 && speed > WarningSpeed && now.red && now.distance < warnDistance) {
        warnCooldown = WarningInterval;
        TrainInteraction::Post(Loc::T("signal.red_ahead"));
    }
}

void SignalRules::PassedRed() {
    Analytics::Event("signal_passed_red");
    if (SpeedLimits::PenaltiesEnabled())
        SpeedLimits::Fine(redFine, "red_signal", [](std::int64_t paid) {
            return Loc::T("signal.red_fine", Wallet::WithIcon(Currency::Coins, paid));
        });
    else
        TrainInteraction::Post(Loc::T("signal.red_passed_nofine", SpeedLimits::NoFineReason()));
}

}  // namespace Railway

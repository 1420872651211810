/*
 * Works out what a site charges and pays, and runs the events that move those prices for a while.
 * A price is the good's base price times the site's multiplier, times a factor from recent trades
 * and from a running event. Take and Put report trades through NoteTrade; Pressure fades that
 * memory whenever it is read. UpdatePriceEvents, called from Tick, drops ended events and now and
 * then starts a new one. Trade records and events are kept in the shared GameState.
 */
#include "game/economy/FactoryService.h"

#include "engine/base/Random.h"
#include "game/core/GameCatalog.h"
#include "game/core/GameClock.h"
#include "game/core/GameState.h"
#include "game/core/Saturating.h"
#include "game/localisation/Loc.h"
#include "game/trains/TrainInteraction.h"

namespace Railway::Game {
namespace {

constexpr float DeliveryPremium = 1.75f;  ///< on everything that a site pays: it is what makes hauling worthwhile

constexpr std::size_t PressureRecordsKept = 64;  ///< beyond this many, the spent ones go
constexpr std::int64_t PressureIdleSeconds = 3600;

constexpr int FirstEventMin = 240, FirstEventMax = 480;  ///< seconds into a new game
constexpr int NextEventMin = 600, NextEventMax = 1200;   ///< seconds between two attempts
constexpr std::size_t MaxRunningEvents = 2;

constexpr int SmallestNotedPercent = 3;
constexpr const char* LuckyColor = "#ffd75e";
constexpr const char* GoodColor = "#7fd17f";
constexpr const char* BadColor = "#ff9a7a";

/// The share of the full effect that so many traded units have.
float Saturation(float units) {
    // 0 units give 0, 300 give 0.63 and 600 give 0.86. The result does not pass 1, so trades alone
    // cannot push a factor beyond MaxBuyFactor or MinSellFactor.
    return 1 - std::exp(-units / FactoryService::PressureRef);
}

std::string Note(const char* color, const std::string& text) {
    return Format(" <color={0}>{1}</color>", color, text);
}

}  // namespace

float FactoryService::PriceToPlayer(std::string_view id, std::string_view goodId) {
    const auto definition = Def(id);
    // Def finds nothing without a catalog, so a definition also proves that catalog is not null.
    const auto good = definition ? catalog->Good(goodId) : nullptr;
    if (!good || IsOwned(id)) return 0;
    return good->basePrice * definition->sellToPlayerMultiplier * BuyFactor(id, goodId);
}

float FactoryService::PriceFromPlayer(std::string_view id, std::string_view goodId) {
    const auto definition = Def(id);
    const auto good = definition ? catalog->Good(goodId) : nullptr;
    if (!good || IsOwned(id)) return 0;
    // With a base price of 10, a multiplier of 0.8 and a factor of 1, the site pays 10 * 0.8 *
    // 1.75 = 14. The premium is left out of SellFactor, so PriceNote does not report it as a price
    // change.
    return good->basePrice * definition->buyFromPlayerMultiplier * SellFactor(id, goodId) * DeliveryPremium;
}

float FactoryService::BuyFactor(std::string_view id, std::string_view goodId) {
    if (!Dynamic(goodId)) return 1;
    const auto pressure = Pressure(id, goodId, false);
    const auto event = ActiveEvent(id, goodId, false);
    const float factor = pressure ? 1 + (MaxBuyFactor - 1) * Saturation(pressure->bought) : 1;
    return event ? factor * event->mult : factor;
}

// Goods the player has sold lower what the site pays: 300 remembered units give 1 - 0.45 * 0.63 =
// 0.72, and a demand event at 1.8 lifts that to about 1.29.
float FactoryService::SellFactor(std::string_view id, std::string_view goodId) {
    if (!Dynamic(goodId)) return 1;
    const auto pressure = Pressure(id, goodId, false);
    const auto event = ActiveEvent(id, goodId, true);
    const float factor = pressure ? 1 - (1 - MinSellFactor) * Saturation(pressure->sold) : 1;
    return event ? factor * event->mult : factor;
}

bool FactoryService::Dynamic(std::string_view goodId) const {
    return !goodId.empty() && goodId != PassengersGoodId();
}

// Fading happens on access, not by a timer. Decay over two short spans multiplies to the decay
// over their sum, so it makes no difference how often a record is read. 300 units are down to
// about 110 after 1200 seconds.
std::shared_ptr<TradePressure> FactoryService::Pressure(std::string_view id, std::string_view goodId, bool create) {
    const std::int64_t now = clock.Now();
    for (const auto& record : state.tradePressure) {
        if (record->factory != id || record->good != goodId) continue;
        // After the clock was set back, the record stays as it is until the clock passes its time
        // again; a negative span would make the amounts grow.
        if (now > record->atUnix) {
            const float kept = std::exp(-static_cast<float>(SaturatingSubtract(now, record->atUnix)) / PressureTau);
            record->sold *= kept;
            record->bought *= kept;
            record->atUnix = now;
        }
        return record;
    }
    if (!create) return nullptr;
    return state.tradePressure.emplace_back(
        std::make_shared<TradePressure>(TradePressure{std::string(id), std::string(goodId), 0, 0, now}));
}

void FactoryService::NoteTrade(std::string_view id, std::string_view goodId, float sold, float bought) {
    // Own sites have no prices to move, and a transfer that moved nothing must not leave a record.
    if (IsOwned(id) || !Dynamic(goodId) || (sold <= 0 && bought <= 0)) return;
    const auto pressure = Pressure(id, goodId, true);
    // Pressure has just faded the old amounts to now, so the new units can simply be added.
    pressure->sold += sold;
    pressure->bought += bought;
}

// A record goes if both amounts, as they were last faded, are below one unit and it has been idle
// for an hour. The list can therefore stay longer than PressureRecordsKept.
void FactoryService::ForgetOldPressure(std::int64_t now) {
    if (state.tradePressure.size() <= PressureRecordsKept) return;
    std::erase_if(state.tradePressure, [now](const auto& record) {
        return record->sold < 1 && record->bought < 1 && record->atUnix < now - PressureIdleSeconds;
    });
}

// A running event takes the place of the percentage from trades, so at most one note follows a
// price.
std::string FactoryService::PriceNote(std::string_view id, std::string_view goodId, bool toPlayer) {
    if (IsOwned(id) || !Dynamic(goodId)) return {};
    if (const auto event = ActiveEvent(id, goodId, !toPlayer)) {
        // Lucky is seen from the player: a site that pays more, or one that charges less.
        const bool lucky = event->demand ? event->mult > 1 : event->mult < 1;
        return Note(lucky ? LuckyColor : BadColor,
                    Loc::T(EventKey("price.note_", *event), Loc::Number(event->mult, "0.0#"), MinutesLeft(event)));
    }

    // With 100 remembered units bought, the factor is 1.17, which gives 17 and the text "▲ +17%".
    // Changes below 3 percent either way are not shown.
    const int percent = RoundToInt(((toPlayer ? BuyFactor(id, goodId) : SellFactor(id, goodId)) - 1) * 100);
    if (percent > -SmallestNotedPercent && percent < SmallestNotedPercent) return {};
    const bool rose = percent > 0;
    // A rise is bad for a player who pays and good for one who is paid. A negative number brings
    // its own minus sign, so a sign is added just for a rise.
    return Note(rose == toPlayer ? BadColor : GoodColor, Format("{0}{1}%", rose ? "▲ +" : "▼ ", percent));
}

std::shared_ptr<PriceEvent> FactoryService::ActiveEvent(std::string_view id, std::string_view goodId,
                                                        bool demand) const {
    for (const auto& event : state.priceEvents) {
        // The end time is checked here too, because an ended event stays in the list until the
        // next UpdatePriceEvents.
        if (event->factory == id && event->good == goodId && event->demand == demand && clock.Now() < event->untilUnix)
            return event;
    }
    return nullptr;
}

std::vector<std::shared_ptr<PriceEvent>> FactoryService::ActivePriceEvents() const {
    auto events = state.priceEvents;
    std::erase_if(events, [now = clock.Now()](const auto& event) { return event->untilUnix <= now; });
    return events;
}

int FactoryService::MinutesLeft(const std::shared_ptr<const PriceEvent>& event) const {
    // Rounds up, so 61 seconds read as 2 minutes, and an event in its last seconds still shows 1.
    return event ? std::max(1, CeilToInt(SaturatingSubtract(event->untilUnix, clock.Now()) / 60.0)) : 0;
}

std::string_view FactoryService::EventKind(const PriceEvent& event) {
    if (event.demand) return event.mult > 1 ? "demand" : "glut";
    return event.mult < 1 ? "sale" : "shortage";
}

// The kind is the last part of a text key: "price.note_" with a demand event at 0.55 gives
// "price.note_glut".
std::string FactoryService::EventKey(std::string_view prefix, const PriceEvent& event) {
    return std::string(prefix).append(EventKind(event));
}

void FactoryService::UpdatePriceEvents() {
    if (!catalog) return;
    const std::int64_t now = clock.Now();
    state.priceEvents = ActivePriceEvents();
    ForgetOldPressure(now);

    // A game without a schedule gets its first attempt some minutes from now, not at once.
    if (state.nextPriceEventUnix <= 0) state.nextPriceEventUnix = now + Random::Range(FirstEventMin, FirstEventMax);
    if (now < state.nextPriceEventUnix) return;
    // The next attempt is set before the checks below, so one that starts nothing also waits its
    // full time instead of trying again at the next tick. After a long absence there is one
    // attempt, not one for each interval missed.
    state.nextPriceEventUnix = now + Random::Range(NextEventMin, NextEventMax);
    if (state.priceEvents.size() >= MaxRunningEvents) return;

    const std::vector<PriceEvent> candidates = PriceEventCandidates();
    if (!candidates.empty()) StartPriceEvent(Random::Pick(candidates));
}

std::vector<PriceEvent> FactoryService::PriceEventCandidates() const {
    std::vector<PriceEvent> candidates;
    for (const auto& site : state.factories) {
        const auto definition = Def(site->defId);
        // Events are for sites that trade with the player for coins, which an owned site does not.
        if (site->owned || !definition || definition->kind == FactoryKind::PlayerBase) continue;

        const auto offer = [&](const auto& goods, bool demand, float lucky, float unlucky) {
            for (const auto& good : goods) {
                // Each good gets its own coin toss for a lucky or unlucky multiplier. A good with
                // a running event in the same direction is left out, so two of them cannot
                // overlap.
                if (Dynamic(good->id) && !ActiveEvent(site->defId, good->id, demand))
                    candidates.push_back({site->defId, good->id, demand, Random::Chance(0.5f) ? lucky : unlucky});
            }
        };
        // With a multiplier of 0 the price is 0, and an event could not change it.
        if (definition->buyFromPlayerMultiplier > 0) offer(definition->InputGoods(), true, DemandMult, GlutMult);
        if (definition->sellToPlayerMultiplier > 0) offer(definition->OutputGoods(), false, SaleMult, ShortageMult);
    }
    return candidates;
}

// Needs a catalog; UpdatePriceEvents has already returned if there is none.
void FactoryService::StartPriceEvent(PriceEvent event) {
    event.untilUnix = clock.Now() + EventSeconds;
    state.priceEvents.push_back(std::make_shared<PriceEvent>(event));

    const auto good = catalog->Good(event.good);
    const std::string text =
        Loc::T(EventKey("price.event_", event), SiteName(event.factory), good ? good->LocalizedName() : event.good);
    // The event is in the list by now, so a handler that asks for a price gets the changed one.
    PriceEventStarted.Raise(event, text);
    TrainInteraction::Post(text);
}

}  // namespace Railway::Game

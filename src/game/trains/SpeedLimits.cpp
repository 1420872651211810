/*
 * Turns the track under and ahead of the player's train into one current limit and one coming
 * change, then warns, beeps and fines by them. Several times a second an evaluation walks the
 * track from the rear coupler, cuts zones and yellow signals into pieces measured along that walk,
 * and leaves its result in a reading shared by the whole file. The static getters answer from that
 * reading, and every unpaused frame with a train on the rails compares the cab speed with it.
 * Zones reach the walk through an index by segment, which has to be rebuilt whenever their lists
 * change.
 */
#include "game/trains/SpeedLimits.h"

#include "engine/sound/AudioSource.h"
#include "game/audio/ProceduralSounds.h"
#include "game/core/Analytics.h"
#include "game/core/CatalogDefinitions.h"
#include "game/core/GamePause.h"
#include "game/core/GameState.h"
#include "game/core/RailwayGame.h"
#include "game/core/Unlocks.h"
#include "game/core/Wallet.h"
#include "game/localisation/Loc.h"
#include "game/track/CargoStation.h"
#include "game/trains/LocomotiveController.h"
#include "game/trains/RailSignals.h"
#include "game/trains/RailVehicle.h"
#include "game/trains/TrainConsist.h"
#include "game/trains/TrainInteraction.h"
#include "game/trains/TrainSpawner.h"

#include <algorithm>
#include <array>

namespace Railway {

using namespace Game;

namespace {

constexpr float KmhPerMps = 3.6f;
constexpr float EvaluationInterval = 0.15f;  // seconds
constexpr float StandingSpeed = 0.3f;        // m/s; up to it the reverser tells the direction of travel
constexpr float LongestTrain = 600;          // metres
constexpr float AtTheTrain = 0.5f;           // metres; anything closer is not ahead any more
constexpr float JustBeyond = 0.3f;           // metres past a boundary at which the new limit is read

constexpr float ReactionTime = 5;            // seconds of travel that a warning comes early
constexpr float GentleBraking = 0.6f;        // m/s²
constexpr float RepeatWarningAfter = 30;     // seconds
constexpr float LearnerNoticeInterval = 20;  // seconds
constexpr float FinesOffNoticeInterval = 120;
constexpr int FirstFinedLevel = 3;

// In the order of `Kind`, whose values index this array; a new kind needs its key at the same
// place.
constexpr std::array KindKeys{"speed.kind.curve",   "speed.kind.bridge", "speed.kind.tunnel", "speed.kind.station",
                              "speed.kind.factory", "speed.kind.repair", "speed.kind.signal"};

/// What the last evaluation found.
struct Reading {
    bool active = false;
    bool over = false;
    int currentKmh = 0;
    std::optional<SpeedLimits::Kind> currentKind;
    int nextKmh = 0;
    float nextDistance = 0;
    int kindsUnderTrain = 0;
    float evalAt = 0;     // game seconds of the last evaluation
    float evalSpeed = 0;  // m/s, whichever way the train went
} reading;

// The reading belongs to no component, so it has to be cleared separately from the instance.
const StartupHook resetHook(StartupHook::Reset, [] {
    SpeedLimits::Instance = nullptr;
    reading = {};
});

/// A new player is warned where others are fined.
bool IsLearner() {
    return Unlocks::WarnOnly() && SpeedLimits::WarningsEnabled();
}

// Near standstill the sign of the speed tells too little, so the reverser decides. Its sign is
// relative to the locomotive and is turned round when that stands flipped in the consist. A
// direction of 0 counts as toward end B.
bool TravelsTowardA(const LocomotiveController& locomotive, const TrainConsist& consist) {
    if (std::abs(consist.Speed()) > StandingSpeed) return consist.Speed() > 0;
    return (locomotive.Vehicle()->IsFlippedInConsist() ? -locomotive.Direction() : locomotive.Direction()) > 0;
}

// A stretch that crosses segment boundaries comes back as several zones, one for each span of the
// walk.
std::vector<SpeedLimits::Zone> ZonesAhead(const TrackCursor& from, float length, int kmh, SpeedLimits::Kind kind) {
    TrackPathWalker walker;
    walker.Walk(from, length);
    std::vector<SpeedLimits::Zone> zones;
    for (const TrackSpan& span : walker.Spans()) zones.push_back({span.segment, span.Low(), span.High(), kmh, kind});
    return zones;
}

}  // namespace

bool SpeedLimits::Active() {
    return reading.active;
}
int SpeedLimits::CurrentKmh() {
    return reading.currentKmh;
}
std::optional<SpeedLimits::Kind> SpeedLimits::CurrentKind() {
    return reading.currentKind;
}
int SpeedLimits::NextKmh() {
    return reading.nextKmh;
}
float SpeedLimits::NextDistance() {
    return reading.nextDistance;
}
bool SpeedLimits::Over() {
    return reading.over;
}
int SpeedLimits::KindsUnderTrain() {
    return reading.kindsUnderTrain;
}

float SpeedLimits::NextDistanceLive() {
    // Assumes the speed of the last evaluation: 100 m at 20 m/s reads 98 m after 0.1 s. It stops
    // at 0 when the boundary is reached before the next evaluation.
    return std::max(0.0f, reading.nextDistance - reading.evalSpeed * std::max(0.0f, Time::Now() - reading.evalAt));
}

bool SpeedLimits::WarningsEnabled() {
    return !RailwayGame::IsReady() || RailwayGame::Instance->State().settings.speedPenalties;
}

bool SpeedLimits::PenaltiesEnabled() {
    return !RailwayGame::IsReady() || (WarningsEnabled() && !Unlocks::WarnOnly());
}

std::string SpeedLimits::NoFineReason() {
    return Loc::T(IsLearner() ? "fine.off_level" : "fine.off_settings");
}

std::string SpeedLimits::KindLabel(std::optional<Kind> kind) {
    return kind ? Loc::T(KindKeys.at(static_cast<size_t>(*kind))) : std::string();
}

// The message names what was taken, not what was due: a player short of coins must not read of more than they lost.
void SpeedLimits::Fine(int amount, const std::string& reason, const std::function<std::string(std::int64_t)>& message) {
    // Without a ready game there is no wallet, so neither the event nor the message goes out.
    if (!RailwayGame::IsReady()) return;
    Wallet& wallet = RailwayGame::Instance->Wallet();
    // With 40 coins in the wallet, a fine of 150 takes 40. With none, nothing is spent, yet the
    // event and the message still go out with 0.
    const std::int64_t paid = std::min<std::int64_t>(amount, wallet.Get(Currency::Coins));
    if (paid > 0) wallet.TrySpend(Currency::Coins, paid, "fine_" + reason);
    Analytics::Event("fine", {{"reason", reason}, {"amount", paid}});
    if (message) TrainInteraction::Post(message(paid));
}

std::vector<SpeedLimits::Zone> SpeedLimits::AddTemporary(const TrackCursor& cursor, float length, int kmh, Kind kind) {
    std::vector<Zone> added = ZonesAhead(cursor, length, kmh, kind);
    temporary.insert(temporary.end(), added.begin(), added.end());
    Rebuild();
    return added;
}

void SpeedLimits::RemoveTemporary(const std::vector<Zone>& added) {
    // Removal goes by value and takes one match for each zone given, so an identical restriction
    // added by someone else keeps its own copy.
    for (const Zone& zone : added)
        if (const auto found = std::ranges::find(temporary, zone); found != temporary.end()) temporary.erase(found);
    Rebuild();
}

void SpeedLimits::Rebuild() {
    // The index holds copies, so a change to any of the lists has no effect until this has run.
    bySegment.clear();
    const auto index = [this](const Zone& zone) {
        if (zone.segment) bySegment[zone.segment].push_back(zone);
    };
    for (const Zone& zone : zones)
        if (zone.kind != Kind::Curve && zone.kind != Kind::Factory) index(zone);
    std::ranges::for_each(loadingZones, index);
    std::ranges::for_each(temporary, index);
}

// Walks from the middle of each station both ways, so a half length of 50 m with the margin of 15
// limits 65 m on either side. The flag keeps later updates from adding the same zones again.
void SpeedLimits::BuildLoadingZones() {
    loadingBuilt = true;
    for (const auto& station : CargoStation::All()) {
        if (station->Kind() != FactoryKind::Extractor && station->Kind() != FactoryKind::Processor) continue;
        for (const TrackCursor& from : {station->Cursor(), station->Cursor().Reversed()})
            for (const Zone& zone : ZonesAhead(from, station->halfLength + loadingMargin, loadingKmh, Kind::Factory))
                loadingZones.push_back(zone);
    }
    Rebuild();
}

void SpeedLimits::OnWake() {
    Instance = this;
    Rebuild();
}

void SpeedLimits::OnDestroy() {
    // An instance that has already been replaced must not clear the state of its successor.
    if (Instance != this) return;
    Instance = nullptr;
    reading.active = reading.over = false;
}

void SpeedLimits::OnUpdate() {
    const std::shared_ptr<TrainConsist> consist = RailwayGame::IsReady() ? TrainSpawner::DeployedConsist() : nullptr;
    if (!consist || consist->Derailed()) {
        // Cleared only when no train is on the rails. A pause leaves the bits standing, which is
        // what lets `TrainWasOn` answer during it.
        reading.kindsUnderTrain = 0;
        return Deactivate();
    }
    if (GamePause::IsPaused()) return Deactivate();

    const LocomotiveController& locomotive = *TrainSpawner::DeployedLocomotive();
    if (!loadingBuilt && !CargoStation::All().empty()) BuildLoadingZones();
    // The walk is done only at intervals; the checks further down run every frame against its
    // stored result, so the beep follows the speed without delay.
    if ((timer -= Time::Delta()) <= 0) {
        timer = EvaluationInterval;
        Evaluate(locomotive, *consist);
    }

    const float kmh = std::abs(locomotive.CabSpeed()) * KmhPerMps;
    const float excess = kmh - static_cast<float>(reading.currentKmh);
    reading.over = reading.active && excess > tolerance;
    UpdateBeep(reading.over && WarningsEnabled());
    WarnAhead(kmh);
    PunishSpeeding(excess);
}

void SpeedLimits::Deactivate() {
    reading.active = reading.over = false;
    // Speeding time does not carry over: after a pause the full `fineDelay` has to pass again.
    overTime = 0;
    UpdateBeep(false);
}

void SpeedLimits::Evaluate(const LocomotiveController& locomotive, const TrainConsist& consist) {
    const bool frontA = TravelsTowardA(locomotive, consist);
    const TrackCursor front = consist.EndCouplerCursor(frontA);
    // Starting at the rear coupler and facing through the train, one walk covers both the track
    // under it and the track ahead. All path distances therefore count from the rear, and the
    // front lies at `trainLength`.
    walker.Walk(consist.EndCouplerCursor(!frontA).Reversed(), lookAhead + LongestTrain);
    // Measured along the walk rather than taken from the vehicles, so it fits the pieces. When the
    // walk does not meet the front coupler, the length becomes 0.
    const float trainLength = std::min(walker.TryLocate(front.segment, front.distance).value_or(0), LongestTrain);

    pieces.clear();
    AddZonePieces();
    if (yellowKmh > 0) AddSignalPieces(frontA, trainLength);

    reading.kindsUnderTrain = 0;
    // A piece counts as soon as any part of it overlaps the train, whether or not it sets the
    // limit. Factory, the fifth kind, has the value 4 and so sets bit 16.
    for (const Piece& piece : pieces)
        if (piece.b > 0 && piece.a <= trainLength) reading.kindsUnderTrain |= 1 << static_cast<int>(piece.kind);
    const Limit limit = Window(0, trainLength);
    reading.currentKmh = limit.kmh;
    reading.currentKind = limit.kind;
    FindNextChange(trainLength);
    reading.evalAt = Time::Now();
    reading.evalSpeed = std::abs(consist.Speed());
    reading.active = true;
}

void SpeedLimits::AddZonePieces() {
    for (const TrackSpan& span : walker.Spans()) {
        const auto indexed = bySegment.find(span.segment);
        if (indexed == bySegment.end()) continue;
        for (const Zone& zone : indexed->second) {
            const float low = std::max(span.Low(), zone.from);
            const float high = std::min(span.High(), zone.to);
            if (high <= low) continue;
            // Converts metres of the segment into metres of the path. A span entered at 200 and
            // run downwards, with offset 50, puts a zone from 120 to 180 at 130 and 70; the ends
            // come out swapped, hence the min and max below.
            const float a = span.offset + std::abs(low - span.from);
            const float b = span.offset + std::abs(high - span.from);
            pieces.push_back({std::min(a, b), std::max(a, b), zone.kmh, zone.kind});
        }
    }
}

void SpeedLimits::FindSignalsAhead(float trainLength) {
    signalsAhead.clear();
    if (!RailSignals::Instance) return;
    for (const TrackSpan& span : walker.Spans()) {
        for (const auto& signal : RailSignals::Instance->SignalsOn(span.segment)) {
            const std::optional<float> distance = signal ? signal->DistanceOn(span) : std::nullopt;
            // A signal level with the front coupler, or within half a metre of it, already counts
            // as passed.
            if (distance && *distance > trainLength + AtTheTrain) signalsAhead.push_back({*distance, signal});
        }
    }
    std::ranges::sort(signalsAhead, {}, &PlacedSignal::pd);
}

void SpeedLimits::AddSignalPieces(bool frontA, float trainLength) {
    // After a change of direction the signals ahead are different ones, and the old first signal
    // was not passed. Without this reset its disappearance could start or end a yellow stretch.
    if (std::exchange(lastFrontA, frontA) != frontA) {
        lastAhead = nullptr;
        passedYellow = false;
    }
    FindSignalsAhead(trainLength);

    // A signal turns red as the train passes it, so what counts is the aspect in which it was last seen ahead.
    const Ref<RailSignal> first = signalsAhead.empty() ? Ref<RailSignal>() : signalsAhead.front().sig;
    // Runs only when the first signal ahead changes. Passing a yellow one starts the limit, and
    // passing one of another aspect ends it.
    if (lastAhead && lastAhead != first) passedYellow = lastAheadAspect == SignalAspect::Yellow;
    lastAhead = first;
    if (first) lastAheadAspect = first->Aspect();

    // After the last signal found, a yellow stretch runs to the end of the walk.
    const auto distanceOf = [this](size_t i) { return i < signalsAhead.size() ? signalsAhead[i].pd : walker.Length(); };
    // Begins a little behind the front coupler, so that the front surely lies inside it.
    if (passedYellow) pieces.push_back({trainLength - AtTheTrain, distanceOf(0), yellowKmh, Kind::Signal});
    for (size_t i = 0; i < signalsAhead.size(); ++i)
        if (signalsAhead[i].sig->Aspect() == SignalAspect::Yellow)
            pieces.push_back({distanceOf(i), distanceOf(i + 1), yellowKmh, Kind::Signal});
}

// The limit can change only where the train enters or leaves a piece, so only those points are
// tried, nearest first. For a train of 200 m, a piece from 500 to 600 begins to count after 300 m.
// As a zone it ends after 600 m, when the rear is out; as a signal stretch it ends after 400 m,
// with the front.
void SpeedLimits::FindNextChange(float trainLength) {
    shifts.clear();
    for (const Piece& piece : pieces) {
        const float entering = piece.a - trainLength;
        const float leaving = piece.kind == Kind::Signal ? piece.b - trainLength : piece.b;
        for (const float shift : {entering, leaving})
            if (shift > AtTheTrain && shift <= lookAhead) shifts.push_back(shift);
    }
    std::ranges::sort(shifts);

    reading.nextKmh = 0;
    reading.nextDistance = 0;
    for (const float shift : shifts) {
        // Read slightly past the boundary, where rounding cannot decide whether the piece counts.
        // A boundary that leaves the limit as it is, such as one hidden under a stricter zone, is
        // skipped.
        const int kmh = Window(shift + JustBeyond, trainLength).kmh;
        if (kmh == reading.currentKmh) continue;
        reading.nextKmh = kmh;
        reading.nextDistance = shift;
        return;
    }
}

// The limit that the train would be under if it stood `start` metres further on.
SpeedLimits::Limit SpeedLimits::Window(float start, float trainLength) const {
    const float front = start + trainLength;
    Limit limit{defaultKmh, std::nullopt};
    for (const Piece& piece : pieces) {
        // A signal stretch lets go of the train at its front, other pieces at its rear.
        const float lastToLeave = piece.kind == Kind::Signal ? front : start;
        // The lowest limit wins, and of equal ones the first piece. A zone at or above
        // `defaultKmh` never shows, so zones can only lower the limit.
        if (front >= piece.a && lastToLeave < piece.b && piece.kmh < limit.kmh) limit = {piece.kmh, piece.kind};
    }
    return limit;
}

void SpeedLimits::WarnAhead(float kmh) {
    // With no change ahead the memory is cleared, so the same limit met later is announced at once
    // rather than held back as a repeat.
    if (reading.nextKmh <= 0) {
        warnedNextKmh = 0;
        return;
    }
    if (!reading.active || reading.nextKmh >= reading.currentKmh || !WarningsEnabled()) return;
    if (kmh <= static_cast<float>(reading.nextKmh) + tolerance) return;

    const float speed = kmh / KmhPerMps;
    const float nextSpeed = static_cast<float>(reading.nextKmh) / KmhPerMps;
    const float distance = NextDistanceLive();
    // Reaction distance plus braking distance, v² - u² over 2a. From 100 to 60 km/h that is about
    // 139 m + 411 m, so the warning comes some 550 m ahead.
    if (distance > ReactionTime * speed + (Square(speed) - Square(nextSpeed)) / (2 * GentleBraking)) return;
    if (reading.nextKmh == warnedNextKmh && Time::Now() - warnedAt < RepeatWarningAfter) return;

    warnedNextKmh = reading.nextKmh;
    warnedAt = Time::Now();
    if (!chime) chime = Owner().Add<AudioSource>();
    chime->PlayOneShot(WarningSound(), WarningVolume());
    TrainInteraction::Post(Loc::T("speed.ahead", reading.nextKmh, RoundToInt(distance)));
}

void SpeedLimits::PunishSpeeding(float excessKmh) {
    // A single frame at or below the threshold starts the count again, so only unbroken speeding
    // leads to a fine.
    overTime = reading.active && excessKmh > fineThreshold ? overTime + Time::Delta() : 0;
    if (overTime <= fineDelay) return;
    if (!PenaltiesEnabled()) return NoticeFinesOff();
    // `overTime` keeps running after a fine, so speeding that goes on is fined again once
    // `fineInterval` is over.
    if (Time::Now() - fineAt <= fineInterval) return;

    fineAt = Time::Now();
    // At 20 km/h too fast, 30 + 4 * 20 gives 110 coins.
    const int amount = fineBase + finePerKmh * RoundToInt(excessKmh);
    Fine(amount, "speeding", [limit = reading.currentKmh](std::int64_t paid) {
        return Loc::T("speed.fine", limit, Wallet::WithIcon(Currency::Coins, paid));
    });
}

void SpeedLimits::NoticeFinesOff() {
    // `overTime` stays above the delay while the speeding lasts, so without this interval the
    // notice would be posted every frame.
    if (Time::Now() - noFineNoticeAt <= (IsLearner() ? LearnerNoticeInterval : FinesOffNoticeInterval)) return;
    noFineNoticeAt = Time::Now();
    TrainInteraction::Post(IsLearner() ? Loc::T("speed.warn", reading.currentKmh, FirstFinedLevel)
                                       : Loc::T("speed.nofine", NoFineReason()));
}

void SpeedLimits::UpdateBeep(bool on) {
    if (!on) {
        if (beep && beep->IsPlaying()) beep->Stop();
        return;
    }
    // Created at the first excess and kept afterwards; it loops until a call with `on` false stops
    // it.
    if (!beep) beep = Owner().AddWith<AudioSource>([](AudioSource& source) { source.loop = true; });
    beep->SetClip(WarningSound());
    beep->volume = WarningVolume();
    if (!beep->IsPlaying()) beep->Play();
}

std::shared_ptr<AudioClip> SpeedLimits::WarningSound() const {
    return warningClip ? warningClip : ProceduralSounds::SpeedBeep();
}

float SpeedLimits::WarningVolume() const {
    return warningVolume * (RailwayGame::IsReady() ? RailwayGame::Instance->State().settings.sfxVolume : 1);
}

}  // namespace Railway

/*
 * Sets the aspects of registered signals from where the trains stand, and tells the train manager
 * how far a train may go before a red. `OnUpdate` works in rounds: it maps the consists onto the
 * segments they cover, then walks the track ahead of each signal to find its block and who is in
 * it. A second timer watches for trains that run past a red, and a third hides distant signals.
 * `walker` and `walker2` are shared scratch space: a new walk overwrites the last, so results must
 * be used or copied first.
 */
#include "game/trains/RailSignals.h"

#include "engine/scene/Profiler.h"
#include "game/core/ActiveCamera.h"
#include "game/trains/TrainConsist.h"
#include "game/trains/TrainManager.h"

#include <algorithm>

namespace Railway {

namespace {

constexpr float PassingInterval = 0.1f;     // seconds of game time
constexpr float VisibilityInterval = 0.5f;  // seconds of real time
constexpr float MarginPerVehicle = 0.4f;    // metres of slack in the couplers
constexpr float DiamondReach = 2;           // metres; a block that ends this near a diamond still guards it
constexpr float ShortestBlock = 0.5f;       // metres
constexpr float NearestSeen = 0.3f;         // metres; a signal any closer is already behind the driver
constexpr float PassingSpeed = 0.15f;       // m/s
constexpr float ApproachDistance = 8;       // metres
constexpr float PassedLookBack = 30;        // metres
constexpr float RedGrace = 1.5f;            // seconds in which nobody could have reacted

const StartupHook resetHook(StartupHook::Reset, [] {
    RailSignals::Instance = nullptr;
    RailSignals::RedPassed.Clear();
    RailSignals::NoAutoStop = nullptr;
});

/// A type of its own, so that the system can tell whether the train manager's hook is still the one it installed.
struct StopHook {
    Ref<RailSignals> system;

    float operator()(const TrainConsist& consist, const TrackPathWalker& walk) const {
        return system ? system->StopDistance(consist, walk) : Infinity;
    }
};

}  // namespace

Ref<RailSignals> RailSignals::GetOrCreate() {
    if (!Instance) Instance = Scene::Find<RailSignals>();
    if (!Instance) Instance = Object::Create("RailSignals").Add<RailSignals>();
    return Instance;
}

void RailSignals::Register(Ref<RailSignal> signal) {
    if (!signal || !signal->segment) return;
    // Registering twice leaves one entry, under the segment that the signal has now.
    Unregister(signal);
    signals.push_back(signal);
    bySegment[signal->segment].signals.push_back(signal);
    if (!TrainManager::ExtraStopDistance) InstallStopHook();
}

void RailSignals::Unregister(Ref<RailSignal> signal) {
    if (std::erase(signals, signal) == 0) return;
    // Searches all segments, because the signal's own `segment` may have changed since it was
    // registered.
    for (auto& [segment, index] : bySegment) std::erase(index.signals, signal);
}

const RailSignals::SegmentIndex& RailSignals::At(Ref<TrackSegment> segment) const {
    static const SegmentIndex nothing;
    const auto found = bySegment.find(segment);
    return found != bySegment.end() ? found->second : nothing;
}

template <class Filter>
SignalAhead RailSignals::FirstSignal(const TrackPathWalker& walk, float beyond, Filter accepts) const {
    SignalAhead nearest;
    for (const TrackSpan& span : walk.Spans()) {
        for (const auto& signal : SignalsOn(span.segment)) {
            if (!signal || !accepts(*signal)) continue;
            const std::optional<float> distance = signal->DistanceOn(span);
            if (distance && *distance > beyond && *distance < nearest.distance) nearest = {signal, *distance};
        }
        // Spans come in path order, so once one yields a signal a later span cannot hold a nearer
        // one.
        if (nearest) break;
    }
    return nearest;
}

SignalAhead RailSignals::NextSignal(const TrackCursor& cursor, float maxDistance) {
    walker2.Walk(cursor, maxDistance);
    return FirstSignal(walker2, NearestSeen, [](const RailSignal&) { return true; });
}

float RailSignals::StopDistance(const TrainConsist& consist, const TrackPathWalker& walk) const {
    if (NoAutoStop && NoAutoStop(consist)) return Infinity;
    // Span by span until the nearest red found lies before the next span begins.
    float result = Infinity;
    for (const TrackSpan& span : walk.Spans()) {
        if (result < span.offset) break;
        for (const auto& signal : SignalsOn(span.segment)) {
            if (!signal || !signal->IsRedFor(consist)) continue;
            const std::optional<float> distance = signal->DistanceOn(span);
            if (distance && *distance > NearestSeen && *distance < result) result = *distance;
        }
    }
    return result;
}

bool RailSignals::Occupied(Ref<TrackSegment> segment, float a, float b) const {
    Occupants found;
    CollectOccupants(segment, a, b, found);
    return found.cause != nullptr;
}

void RailSignals::OnWake() {
    // A surplus system removes itself; its `OnDestroy` then leaves the shared state alone, as
    // `Instance` is another.
    if (Instance && Instance != this) return Destroy();
    Instance = this;
    InstallStopHook();
}

void RailSignals::OnDestroy() {
    if (Instance != this) return;
    Instance = nullptr;
    const StopHook* hook = TrainManager::ExtraStopDistance.target<StopHook>();
    // `target` gives null for a hook of another type, so one that somebody else installed stays.
    if (hook && hook->system == this) TrainManager::ExtraStopDistance = nullptr;
}

void RailSignals::InstallStopHook() {
    TrainManager::ExtraStopDistance = StopHook{this};
}

const ProfilerMarker ProfMarker("Railway.RailSignals");

void RailSignals::OnUpdate() {
    const ProfilerMarker::Scope timed = ProfMarker.Time();
    if ((timer -= Time::Delta()) <= 0) {
        timer = updateInterval;
        if (!std::exchange(crossingsIndexed, true)) IndexCrossings();
        RebuildOccupancy();
        // Signals are done in list order, so a yellow may rest on the next signal's aspect from
        // the previous round.
        for (const auto& signal : signals) Evaluate(signal);
    }
    if ((passTimer -= Time::Delta()) <= 0) {
        passTimer = PassingInterval;
        CheckPassing();
    }
    // Counts real time, so a slowed or halted game clock does not delay it.
    if ((visTimer -= Time::RealDelta()) <= 0) {
        visTimer = VisibilityInterval;
        UpdateVisibility();
    }
}

void RailSignals::IndexCrossings() {
    crossBySeg.clear();
    for (const TrackCrossing& crossing : crossings) {
        if (!crossing.a || !crossing.b) continue;
        // Entered once under each track, so a block on either one finds the other.
        crossBySeg[crossing.a].push_back({crossing.da, crossing.b, crossing.db});
        crossBySeg[crossing.b].push_back({crossing.db, crossing.a, crossing.da});
    }
}

void RailSignals::RebuildOccupancy() {
    // Only the stretches go; the signals registered in the same entries must stay.
    for (auto& [segment, index] : bySegment) index.occupancy.clear();
    if (!TrainManager::Instance) return;
    for (const auto& consist : TrainManager::Instance->Consists()) {
        if (consist->IsEmpty()) continue;
        // Ten vehicles add 4 m, so that stretched couplers do not leave the tail outside the
        // occupied part.
        const float length = consist->CouplerLength() + MarginPerVehicle * static_cast<float>(consist->Count());
        // The coupler cursor at end A looks away from the train; reversed, the walk runs back
        // along it.
        walker2.Walk(consist->EndCouplerCursor(true).Reversed(), length);
        for (const TrackSpan& span : walker2.Spans())
            bySegment[span.segment].occupancy.push_back({span.Low(), span.High(), consist});
    }
}

void RailSignals::Evaluate(Ref<RailSignal> signal) {
    if (!signal || !signal->segment || !signal->segment->IsValid()) return;
    walker.Walk(signal->Cursor(), maxBlockLength);
    // Leaves out the signal itself, which a walk round a loop would meet again, and others up to
    // 0.5 m ahead.
    const SignalAhead next =
        FirstSignal(walker, ShortestBlock, [&](const RailSignal& other) { return signal != &other; });
    // Without a next signal the block is as long as the walk, at most `maxBlockLength`.
    const Occupants occupants = OccupantsOfBlock(next ? next.distance : walker.Length());
    const bool blocked = walker.Stop() == TrackStop::SwitchBlocked || walker.Stop() == TrackStop::Broken;

    // A lone consist is named, so that the red it causes does not count against it. With two, the
    // cause is empty and the red holds for both.
    signal->SetRedCause(blocked || occupants.manyCauses ? nullptr : occupants.cause);
    if (blocked || occupants.cause)
        signal->SetAspect(SignalAspect::Red);
    else if (next && next.signal->Aspect() == SignalAspect::Red)
        signal->SetAspect(SignalAspect::Yellow);
    else
        signal->SetAspect(SignalAspect::Green);
}

RailSignals::Occupants RailSignals::OccupantsOfBlock(float blockLength) const {
    Occupants found;
    for (const TrackSpan& span : walker.Spans()) {
        if (found.manyCauses || span.offset >= blockLength) break;
        const float end = span.SegmentDistanceAt(blockLength);
        CollectOccupants(span.segment, span.from, end, found);

        // On a span walked toward the start node `end` is smaller than `from`, hence the sorting.
        const auto [low, high] = std::minmax(span.from, end);
        const auto diamonds = crossBySeg.find(span.segment);
        if (diamonds == crossBySeg.end()) continue;
        for (const Diamond& diamond : diamonds->second) {
            // With a block over 10..40, a diamond at 41.5 is still checked and one at 43 is not.
            if (diamond.distance < low - DiamondReach || diamond.distance > high + DiamondReach) continue;
            CollectOccupants(diamond.other, diamond.otherDistance - crossingGuard,
                             diamond.otherDistance + crossingGuard, found);
        }
    }
    return found;
}

void RailSignals::CollectOccupants(Ref<TrackSegment> segment, float a, float b, Occupants& found) const {
    for (const Stretch& stretch : At(segment).occupancy) {
        // The limits may come in either order, and touching counts: 30 and 10 overlap a stretch
        // 28..55, as 10 <= 55 and 30 >= 28.
        if (std::min(a, b) > stretch.high || std::max(a, b) < stretch.low) continue;
        if (!found.cause) found.cause = stretch.consist;
        if (found.cause != stretch.consist) found.manyCauses = true;
    }
}

void RailSignals::CheckPassing() {
    if (!TrainManager::Instance) return;
    const auto& consists = TrainManager::Instance->Consists();
    std::erase_if(approaching,
                  [&](const Approach& entry) { return std::ranges::find(consists, entry.consist) == consists.end(); });
    // Over a copy: whoever hears of a passed signal may change the consists.
    tmpConsists.assign(consists.begin(), consists.end());
    for (const std::shared_ptr<TrainConsist>& consist : tmpConsists)
        if (!consist->IsEmpty() && std::abs(consist->Speed()) >= PassingSpeed) CheckPassing(consist);
    // Lets go of the shared pointers, or the list would keep removed consists alive until the next
    // check.
    tmpConsists.clear();
}

void RailSignals::CheckPassing(const std::shared_ptr<TrainConsist>& consist) {
    const TrackCursor front = consist->EndCouplerCursor(consist->Speed() > 0);
    // The view from 0.3 to 8 m ahead is 7.7 m long. With a check about every 0.1 s, a train would
    // need some 77 m/s to jump a signal unseen.
    const Ref<RailSignal> next = NextSignal(front, ApproachDistance).signal;
    const bool red = next && next->IsRedFor(*consist) && Time::Now() - next->AspectSince() > RedGrace;

    auto entry = std::ranges::find(approaching, consist, &Approach::consist);
    // The new entry has no signal yet, so a train's first check ends at the test below.
    if (entry == approaching.end()) entry = approaching.emplace(entry);
    const Approach before = std::exchange(*entry, {consist, next, red});
    // What counts is the red noted at the last check, while the signal was still ahead; by now the
    // train itself may be what holds it at red.
    if (!before.signal || before.signal == next || !before.red) return;

    // A signal also drops out of sight ahead when the train backs away from it.
    walker2.Walk(front.Reversed(), PassedLookBack);
    const TrackCursor place = before.signal->Cursor();
    if (walker2.TryLocate(place.segment, place.distance)) RedPassed.Raise(*consist, *before.signal);
}

void RailSignals::UpdateVisibility() {
    const std::optional<Vec3> camera = ActiveCamera::TryGetPosition();
    // Without a camera the signals stay as they were.
    if (!camera) return;
    for (const auto& signal : signals)
        if (signal) signal->SetVisible(Distance(signal->Owner().Position(), *camera) < visibleDistance);
}

}  // namespace Railway

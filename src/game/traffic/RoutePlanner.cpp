/*
 * Finds a route as a least-cost search over steps, each a segment paired with a direction of
 * travel, and turns it into spans that the other two functions measure against. `Plan` first tries
 * the start segment alone; otherwise `Search` spreads from the start through `Frontier`, labels
 * each step it reaches with its cost and predecessor, and follows those predecessors back from the
 * target. One `Search` is shared by all calls and keeps its tables, so a result must be read
 * before the next plan begins.
 */
#include "game/traffic/RoutePlanner.h"

#include "game/trains/TrackRoute.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace Railway::Game {

namespace {

// The two factors multiply: 100 m of siding driven against the traffic count as 6 * 4 * 100 = 2400
// m.
constexpr float WrongWayFactor = 6;
constexpr float SidingFactor = 4;
/// A segment whose object has one of these in its name is a siding.
constexpr std::string_view SidingMarks[] = {":yard", ":lead", "Station:", "Depot", "YardLead"};
constexpr float CostTolerance = 1e-4f;
constexpr float TooNearToThrow = 3;  ///< metres before a switch
constexpr std::size_t ExpectedStates = 4096;

/// A binary heap of steps, cheapest first. It is our own because it decides between equally cheap routes, and that
/// must not depend on the standard library.
class Frontier {
public:
    struct Entry {
        float cost;
        RouteStep step;
    };

    Frontier() { heap.reserve(ExpectedStates); }

    bool IsEmpty() const { return heap.empty(); }
    void Clear() { heap.clear(); }

    // The new entry rises past parents that cost strictly more, so among equals the one already
    // higher up stays there.
    void Push(const Entry& entry) {
        heap.push_back(entry);
        for (std::size_t i = heap.size() - 1; i > 0 && heap[Parent(i)].cost > heap[i].cost; i = Parent(i))
            std::swap(heap[i], heap[Parent(i)]);
    }

    // Needs a heap that is not empty. The last entry takes the place of the first and sinks below
    // its cheaper child until neither child costs less; on equal costs it stays, or goes left.
    Entry Pop() {
        const Entry cheapest = std::exchange(heap.front(), heap.back());
        heap.pop_back();
        for (std::size_t i = 0, least = 0;; i = least) {
            for (const std::size_t child : {2 * i + 1, 2 * i + 2})
                if (child < heap.size() && heap[child].cost < heap[least].cost) least = child;
            if (least == i) return cheapest;
            std::swap(heap[i], heap[least]);
        }
    }

private:
    static std::size_t Parent(std::size_t index) { return (index - 1) / 2; }

    std::vector<Entry> heap;
};

/// The least-cost search, with tables that keep their storage from one plan to the next.
class Search {
public:
    /// The first step onto the target, other than the start itself.
    std::optional<RouteStep> Run(const RouteStep& start, Ref<TrackSegment> target, bool avoidSidings, int maxNodes) {
        // A new number makes all labels of earlier runs stale without clearing the table. It is at
        // least 1 here, so a fresh label with run 0 never passes for a reached step.
        ++run;
        frontier.Clear();
        Reach(start, 0, start);
        for (int visited = 0; visited < maxNodes && !frontier.IsEmpty();) {
            const Frontier::Entry entry = frontier.Pop();
            const float cost = CostOf(entry.step);
            // `Reach` pushes a second entry when it finds a cheaper way and leaves the first in
            // the heap. That outdated one is dropped here, and does not count towards `maxNodes`.
            if (entry.cost > cost + CostTolerance) continue;
            // The target is accepted on leaving the heap, not on being reached, since a cheaper
            // way to it may turn up in between. Either direction of travel on it will do. The
            // start is excluded because `Plan` has already tried it.
            if (entry.step.segment == target && entry.step != start) return entry.step;

            entry.step.ForEachNext([&](const RouteStep& next) {
                float factor = next.IsWrongWay() ? WrongWayFactor : 1;
                // A target that lies in a siding is spared the siding factor, but not the one for
                // running the wrong way.
                if (avoidSidings && next.segment != target) factor *= SidingPenalty(next.segment);
                Reach(next, cost + factor * next.segment->Length(), entry.step);
            });
            ++visited;
        }
        return {};
    }

    float CostOf(const RouteStep& step) const { return labels.at(step).cost; }

    /// In driving order. Good until the next call.
    const std::vector<RouteStep>& StepsBetween(const RouteStep& start, const RouteStep& end) {
        // Follows the predecessors back to the start, so `end` must come from the latest run. With
        // A the start, C is followed by B and A, then reversed to A, B, C.
        steps.assign(1, end);
        while (steps.back() != start) steps.push_back(labels.at(steps.back()).previous);
        std::ranges::reverse(steps);
        return steps;
    }

private:
    struct Label {
        std::uint64_t run = 0;  ///< labels of an earlier run count as absent
        float cost = 0;
        RouteStep previous;
    };

    void Reach(const RouteStep& step, float cost, const RouteStep& previous) {
        Label& label = labels[step];
        // An equal cost changes nothing: the way found first wins, which keeps the choice between
        // ties stable.
        if (label.run == run && label.cost <= cost) return;
        label = {run, cost, previous};
        frontier.Push({cost, step});
    }

    float SidingPenalty(Ref<TrackSegment> segment) {
        // The name is searched once per segment. The answer outlives the run, so a later change of
        // name goes unnoticed until `search` is reset.
        const auto [entry, isNew] = penalties.try_emplace(segment, 1.f);
        const auto isInName = [&](std::string_view mark) {
            return segment->Owner().name.find(mark) != std::string::npos;
        };
        if (isNew && std::ranges::any_of(SidingMarks, isInName)) entry->second = SidingFactor;
        return entry->second;
    }

    std::uint64_t run = 0;
    std::unordered_map<RouteStep, Label> labels{ExpectedStates};
    std::unordered_map<Ref<TrackSegment>, float> penalties;
    Frontier frontier;
    std::vector<RouteStep> steps;
};

std::optional<Search> search;

const StartupHook resetHook(StartupHook::Reset, [] { search.reset(); });

}  // namespace

PlannedRoute RoutePlanner::Plan(const TrackCursor& start, Ref<TrackSegment> target, float targetDistance,
                                float stopOffset, std::vector<TrackSpan>& spans, bool avoidSidings, int maxNodes) {
    spans.clear();
    if (!start.IsValid() || !target || !target->IsValid()) return {};

    const RouteStep first{start.segment, start.direction};
    // With the goal ahead on the same segment there is nothing to compare, so the route is this
    // one step and its cost is 0.
    if (TrackRoute::LiesAhead(start, *target, targetDistance))
        return {true, TrackRoute::BuildSpans({&first, 1}, start, targetDistance, stopOffset, spans), 0};

    if (!search) search.emplace();
    const std::optional<RouteStep> last = search->Run(first, target, avoidSidings, maxNodes);
    if (!last) return {};
    // `total` is measured by the spans, from the cursor to the stop. The cost instead sums whole
    // weighted segments after the first, so the two differ even on a route without penalties.
    const float total =
        TrackRoute::BuildSpans(search->StepsBetween(first, *last), start, targetDistance, stopOffset, spans);
    return {true, total, search->CostOf(*last)};
}

float RoutePlanner::Progress(const std::vector<TrackSpan>& spans, const TrackCursor& front) {
    return TrackRoute::Locate(spans, front).value_or(-1);
}

void RoutePlanner::SetSwitchesAhead(const std::vector<TrackSpan>& spans, float progress, float lookahead,
                                    RailSwitch::Token owner) {
    for (std::size_t i = 0; i < spans.size(); ++i) {
        // With the train at 100 and a span ending at 120, the switch is 20 m ahead and may be set.
        // At 118 only 2 m remain and it is left as it is, as are those already passed, whose
        // distance is negative.
        const float ahead = spans[i].EndOffset() - progress;
        if (ahead < TooNearToThrow || ahead > lookahead) continue;
        const Ref<RailSwitch> railSwitch = TrackRoute::FacingSwitchAfter(spans, i);
        // Reading span `i + 1` relies on `FacingSwitchAfter` giving no switch for the last span.
        if (railSwitch && !railSwitch->IsHeldByOther(owner)) railSwitch->SetActiveBranch(spans[i + 1].segment);
    }
}

}  // namespace Railway::Game

#include "game/traffic/CityTram.h"

#include "engine/scene/Profiler.h"
#include "game/traffic/LevelCrossing.h"

namespace Railway::Game {

namespace {

constexpr float FirstDwell = 3;  ///< seconds

// All in metres
constexpr float ShortestTrack = 1;
constexpr float Arrived = 0.08f;
constexpr float StopPassed = 0.05f;
constexpr float CrossingEntered = 2;  // ahead of the head: too late to stop
constexpr float LineOverrun = 0.5f;   // past the stop line of a crossing
constexpr float Headway = 40;         // from a tram's head to the back of the one ahead

}  // namespace

void CityTram::OnStart() {
    std::vector<bool> usable;
    for (Track track : tracks) {
        // A ring's closing chord does not make a track long enough to run on.
        usable.push_back(Polyline(track.points).Length() > ShortestTrack);
        if (loop && !track.points.empty()) track.points.push_back(track.points.front());
        lines.emplace_back(std::move(track.points));
    }
    for (const Tram& tram : trams) {
        if (tram.track < 0 || tram.track >= std::ssize(lines) || !usable[tram.track]) continue;
        const float length = lines[tram.track].Length();
        const float half = std::max<size_t>(tram.sections.size(), 1) * sectionPitch / 2;
        runs.push_back({.tram = tram,
                        .half = half,
                        .s = loop ? tram.start * length : Clamp(tram.start * length, half, length - half),
                        .dir = !loop && tram.startDir < 0 ? -1.f : 1.f,
                        .dwell = FirstDwell});
        PlaceSections(runs.back());
    }
}

const ProfilerMarker ProfMarker("Railway.CityTram");

void CityTram::OnUpdate() {
    const ProfilerMarker::Scope timed = ProfMarker.Time();
    const float dt = Time::Delta();
    if (dt <= 0) return;
    for (Run& run : runs) {
        if (run.dwell > 0) {
            run.dwell -= dt;
        } else {
            Step(run, dt);
            PlaceSections(run);
        }
    }
}

template <class Visit> void CityTram::ForEachClosedCrossing(Visit visit) const {
    for (size_t i = 0; i < std::min(crossings.size(), crossingAt.size()); ++i)
        if (crossings[i] && crossings[i]->IsClosed()) visit(crossingAt[i]);
}

CityTram::Target CityTram::ShuttleTarget(const Run& run) const {
    const auto ahead = [&](float at) { return (at - run.s) * run.dir; };
    const float terminal = run.dir > 0 ? lines[run.tram.track].Length() - run.half : run.half;
    Target target{std::max(0.f, ahead(terminal)), Target::Kind::Terminal};

    for (int stop = 0; stop < std::ssize(stops); ++stop)
        if (stop != run.lastStop && ahead(stops[stop]) > StopPassed)
            target.TakeIfNearer({ahead(stops[stop]), Target::Kind::Stop, stop});

    ForEachClosedCrossing([&](float at) {
        const float fromHead = ahead(at) - run.half, toLine = fromHead - crossingStop;
        if (fromHead >= CrossingEntered && toLine >= -LineOverrun) target.TakeIfNearer({toLine});
    });
    return target;
}

CityTram::Target CityTram::RingTarget(const Run& run) const {
    const float total = lines[run.tram.track].Length();
    const auto ahead = [&](float at) { return Repeat(at - run.s, total); };
    Target target;

    for (int stop = 0; stop < std::ssize(stops); ++stop)
        if (stop != run.lastStop) target.TakeIfNearer({ahead(stops[stop]), Target::Kind::Stop, stop});

    ForEachClosedCrossing([&](float at) {
        const float fromHead = ahead(at) - run.half;
        if (fromHead >= CrossingEntered && fromHead <= total / 2)
            target.TakeIfNearer({std::max(0.f, fromHead - crossingStop)});
    });
    for (const Run& other : runs)
        if (&other != &run && other.tram.track == run.tram.track)
            target.TakeIfNearer({std::max(0.f, ahead(other.s) - run.half - other.half - Headway)});
    return target;
}

void CityTram::Step(Run& run, float dt) const {
    const Target target = loop ? RingTarget(run) : ShuttleTarget(run);
    // A target may lie a little behind, as the stop line of a crossing that closed just as the head passed it: the
    // tram halts at once and stands on the line.
    const float room = std::max(target.distance, 0.f);
    const float limit = std::min(cruise, std::sqrt(2 * decel * room));
    run.speed = MoveTowards(run.speed, limit, (run.speed < limit ? accel : 2 * decel) * dt);

    const bool arrives = room - run.speed * dt < Arrived;
    run.s += run.dir * (arrives ? target.distance : run.speed * dt);
    if (loop) run.s = Repeat(run.s, lines[run.tram.track].Length());
    if (arrives) Arrive(run, target);
}

void CityTram::Arrive(Run& run, const Target& target) const {
    // On a ring a tram held by a crossing or by the tram ahead neither stops nor dwells: it only goes no further.
    if (loop && target.kind == Target::Kind::Hold) return;
    run.speed = 0;
    if (target.kind == Target::Kind::Hold) return;
    run.lastStop = target.stop;
    run.dwell = target.kind == Target::Kind::Stop ? dwellStop : dwellTerminal;
    if (target.kind == Target::Kind::Terminal) run.dir = -run.dir;
}

void CityTram::PlaceSections(const Run& run) const {
    const Polyline& line = lines[run.tram.track];
    const auto pointAt = [&](float s) { return line.At(loop ? Repeat(s, line.Length()) : s).point; };
    float center = run.s + run.half - sectionPitch / 2;
    for (Object* section : run.tram.sections) {
        const Vec3 front = pointAt(center + bogieSpacing / 2), rear = pointAt(center - bogieSpacing / 2);
        if (section && Distance(front, rear) >= 0.001f)
            section->SetPose((front + rear) / 2.f, LookRotation(front - rear));
        center -= sectionPitch;
    }
}

}  // namespace Railway::Game

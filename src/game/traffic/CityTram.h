#pragma once

#include "game/traffic/Polyline.h"

namespace Railway {
class LevelCrossing;
}

namespace Railway::Game {

/// Runs trams on lines of their own, which have nothing to do with the railway: to and fro between two terminals, or
/// round a ring. They call at stops and wait at closed crossings. Distances are metres from the start of the line, and
/// hold for all of its tracks.
class CityTram final : public Component {
public:
    struct Track {
        std::vector<Vec3> points;  ///< its axis, at the height of the rails
    };
    struct Tram {
        int track = 0;
        std::vector<Ref<Object>> sections;  ///< the first is the furthest along the track
        float start = 0;                    ///< 0..1 of the track
        int startDir = 1;                   ///< negative sets off toward the start; not on a ring
    };

    bool loop = false;  ///< the last point joins the first. Only then may trams share a track
    std::vector<Track> tracks;
    std::vector<Tram> trams;
    std::vector<float> stops;  ///< where a tram's centre halts
    std::vector<Ref<LevelCrossing>> crossings;
    std::vector<float> crossingAt;  ///< where each of `crossings` lies, in their order
    float cruise = 11;              ///< m/s
    float accel = 0.9f;             ///< m/s²
    float decel = 1.1f;             ///< m/s²
    float dwellStop = 14;           ///< seconds
    float dwellTerminal = 25;       ///< seconds
    float bogieSpacing = 8;         ///< metres between the two points on which a section rests
    float sectionPitch = 12.6f;     ///< metres from one section's centre to the next
    float crossingStop = 14;        ///< metres from a waiting tram's head to the crossing

private:
    static constexpr int NoStop = -1;

    /// A tram under way.
    struct Run {
        Tram tram;
        float half = 0;  ///< of its length
        float s = 0;     ///< its centre
        float dir = 1;
        float speed = 0;
        float dwell = 0;  ///< seconds left to wait
        int lastStop = NoStop;
    };
    /// Where a tram must next stand.
    struct Target {
        enum class Kind { Terminal, Stop, Hold };

        float distance = Infinity;  ///< ahead of its centre; a little behind it for a line just passed
        Kind kind = Kind::Hold;
        int stop = NoStop;

        void TakeIfNearer(Target other) {
            if (other.distance < distance) *this = other;
        }
    };

    void OnStart() override;
    void OnUpdate() override;

    /// Calls `visit` with the distance of every crossing that is closed. One of the two lists may be longer than the
    /// other: what has no partner is left out.
    template <class Visit> void ForEachClosedCrossing(Visit visit) const;
    Target ShuttleTarget(const Run& run) const;
    Target RingTarget(const Run& run) const;
    void Step(Run& run, float dt) const;
    void Arrive(Run& run, const Target& target) const;
    void PlaceSections(const Run& run) const;

    std::vector<Polyline> lines;  ///< of `tracks`; closed on a ring
    std::vector<Run> runs;
};

}  // namespace Railway::Game

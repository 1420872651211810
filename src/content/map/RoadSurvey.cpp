/*
 * Turns the plan of one road into evenly spaced points and finds the bridges and crossings along
 * them. Heights start just above the ground; several steps then pin the heights the road may not
 * choose, and smoothing and a limit on grade shape the points between. A later pin overwrites an
 * earlier one, so rails win over water, water over junctions, and junctions over towns. Bridges
 * are kept in the road itself, while level crossings go straight into the country. The road joins
 * the country's list only after its survey, which looks up earlier roads there.
 */
#include "content/map/RoadSurvey.h"

#include "content/map/Country.h"

#include <algorithm>

namespace Railway::Content {

namespace {

constexpr float PointSpacing = 5;   ///< metres
constexpr float UsualRadius = 160;  ///< metres
constexpr float JoinDistance = 30;  ///< metres within which an end snaps to an earlier road
constexpr float SteepestGrade = 0.055f;
constexpr int LandSmoothings = 120, FinalSmoothings = 8;
constexpr float CrossingFlat = 16;      ///< metres each way from a line's centre at the height of the rails
constexpr float CrossingRamp = 28;      ///< metres from the rails in which a town's road climbs to them
constexpr float RailAboveRoad = 0.03f;  ///< metres
constexpr float JunctionFlat = 14;      ///< metres
constexpr float OverpassHeight = 8.6f, OverpassHalfSpan = 30;  ///< metres
constexpr float BridgeHeight = 4.5f, BridgeOverBank = 16;      ///< metres

class RoadSurveyor {
public:
    RoadSurveyor(Country& country, const RoadPlan& plan) : country(country), plan(plan) {}

    Road Survey() {
        LayOut();
        PinToSettlements();
        PinToEarlierRoads();
        BridgeWaters();
        CrossLines();
        Smooth(LandSmoothings);
        RampToPins();
        Smooth(FinalSmoothings);
        // A member is not moved implicitly, so a plain return would copy the points. The surveyor
        // is spent afterwards.
        return std::move(road);
    }

private:
    float Along(size_t index) const { return road.spacing * static_cast<float>(index); }

    Alignment JoinedAlignment() const {
        // A copy, because the plan is const and snapping replaces the ends. An end that snaps
        // keeps only the x and z of the road it meets.
        std::vector<Corner> route = plan.route;
        try {
            if (route.empty()) throw std::invalid_argument("has no points");
            for (Corner* end : {&route.front(), &route.back()}) {
                const Nearby other = end->size() < 2 ? Nearby() : country.NearestRoad({(*end)[0], (*end)[1]});
                if (other.distance < JoinDistance) *end = {other.point.x, other.point.z};
            }
            return {route, Alignment::Ends::Open, UsualRadius};
        } catch (const std::invalid_argument& mistake) {
            // This must not return, since there is no alignment to give back.
            RejectPlan("road", plan.id, mistake.what());
        }
    }

    void LayOut() {
        const Alignment alignment = JoinedAlignment();
        const size_t pieces = CeilToInt(alignment.Length() / PointSpacing);
        // Rounding the pieces up keeps the spacing at 5 m or less and puts a point on both ends:
        // 103 m gives 21 pieces of about 4.9 m. `Along` reads the spacing, so it must be set
        // before the loop.
        road = {plan.id, plan.width, alignment.Length() / static_cast<float>(pieces)};
        for (size_t i = 0; i <= pieces; ++i)
            road.points.push_back(country.OnGround(alignment.Point(Along(i))) + Axis::Up * RoadAboveGround);
        pinned.resize(road.points.size());
    }

    void Pin(size_t index, float height) {
        road.points[index].y = height;
        pinned[index] = true;
    }

    void PinAround(float along, float reach, float height) {
        for (size_t i = 0; i < road.points.size(); ++i)
            if (std::abs(Along(i) - along) <= reach) Pin(i, height);
    }

    void PinToSettlements() {
        for (size_t i = 0; i < road.points.size(); ++i) {
            const Vec2 point = OnMap(road.points[i]);
            // This assigns every flag, so it has to run before the other steps that pin. A town
            // keeps the height from `LayOut`, but near a track the road stays free to climb to the
            // rails.
            pinned[i] = country.IsBuiltUp(point) && country.NearestTrack(point).distance > CrossingRamp;
        }
    }

    void PinToEarlierRoads() {
        for (size_t i = 0; i < road.points.size(); ++i)
            if (const Nearby other = country.NearestRoad(OnMap(road.points[i])); other.distance < JunctionFlat)
                Pin(i, other.point.y);
    }

    void BridgeWaters() {
        std::optional<float> start;
        for (size_t i = 0; i < road.points.size(); ++i) {
            const Nearby water = country.NearestWater(OnMap(road.points[i]));
            if (water.distance < BridgeOverBank) {
                Pin(i, water.point.y + BridgeHeight);
                if (!start) start = Along(i);
            } else if (start) {
                // The bridge ends at the first point clear of the water, which is not pinned here
                // and so can belong to the approach.
                road.bridges.push_back({*start, Along(i), false});
                start.reset();
            }
        }
    }

    void CrossLines() {
        for (size_t i = 0; i + 1 < road.points.size(); ++i) {
            const Vec2 here = OnMap(road.points[i]), next = OnMap(road.points[i + 1]);
            const Nearby track = country.NearestTrack(here);
            if (track.distance > 2 * PointSpacing) continue;
            const RailLayout::Segment& segment = country.railway.segments[track.path];
            const Place center = country.railway.PlaceAt(segment.line, segment.ChainageAt(track.along));
            const float before = center.Local(here).x, after = center.Local(next).x;
            // Local x tells the side of the line, so a change of sign means that the road passes
            // its centre. Zero counts as not negative, so a point exactly on the line gives one
            // crossing, not two.
            if ((before < 0) == (after < 0) || country.StructureAt(track)) continue;
            // The fraction is the share of the step before the centre: 2 m on one side and 3 m on
            // the other, 5 m apart, put the crossing 2 m past this point.
            Cross(Along(i) + road.spacing * before / (before - after), segment.line, center.position.y);
        }
    }

    void Cross(float along, int line, float railHeight) {
        // With rails at 12 m, an overpass runs at 20.6 m and a level crossing at 11.97 m. An
        // overpass returns early and is not recorded as a crossing.
        if (plan.overpass) {
            road.bridges.push_back({along - OverpassHalfSpan, along + OverpassHalfSpan, true});
            return PinAround(along, OverpassHalfSpan, railHeight + OverpassHeight);
        }
        const float chainage = country.railway.lines[line].alignment.Project(OnMap(road.PlaceAt(along).position));
        // The size of the list is the index this road gets when `SurveyRoad` appends it.
        country.crossings.push_back({static_cast<int>(country.roads.size()), along, line, chainage});
        PinAround(along, CrossingFlat, railHeight - RailAboveRoad);
    }

    void Smooth(int passes) {
        std::vector<Vec3>& points = road.points;
        // Works in place, so each average already uses the new height of the point before. The
        // first and last points never move, and pins pull on their neighbours without giving way.
        for (int pass = 0; pass < passes; ++pass)
            for (size_t i = 1; i + 1 < points.size(); ++i)
                if (!pinned[i]) points[i].y = (points[i - 1].y + points[i].y + points[i + 1].y) / 3;
    }

    /// Keeps every point within the steepest grade of the pins on either side of it.
    void RampToPins() {
        const auto sweep = [&](int first, int end, int step) {
            // Slack is infinite until the first pin, so a road without pins is left as it is. At 5
            // m spacing it grows by 0.275 m a point: next to a pin at 10 m, heights are held
            // between 9.725 and 10.275 m.
            float height = 0, slack = Infinity;
            for (int i = first; i != end; i += step) {
                slack += road.spacing * SteepestGrade;
                float& y = road.points[i].y;
                if (pinned[i]) height = y, slack = 0;
                y = Clamp(y, height - slack, height + slack);
            }
        };
        // Signed, because the backward sweep stops at -1.
        const int count = static_cast<int>(road.points.size());
        sweep(0, count, 1);
        sweep(count - 1, -1, -1);
    }

    Country& country;
    const RoadPlan& plan;
    Road road;
    std::vector<bool> pinned;  ///< by point: its height is not the road's to choose
};

}  // namespace

void SurveyRoad(Country& country, const RoadPlan& plan) {
    country.roads.push_back(RoadSurveyor(country, plan).Survey());
}

}  // namespace Railway::Content

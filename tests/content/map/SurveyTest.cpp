/*
 * The shipped country is measured directly, with no game running: tests walk along its tracks and
 * roads and over its towns and sites in small steps, comparing heights, slopes and curves with
 * fixed limits. They all read one shared Country and leave it unchanged. The last test instead
 * spoils copies of its plan, one mistake at a time, and expects the construction of a Country to
 * fail with a message that names the faulty entry.
 */
#include "content/map/Country.h"
#include "engine/system/Files.h"

#include <gmock/gmock.h>

namespace Railway::Content {
namespace {

const Country& Land() {
    return Country::Shipped();
}

std::string Where(Vec3 point) {
    return fmt::format("at [{:.0f}, {:.0f}]", point.x, point.z);
}

TEST(Survey, LaysGentleTrackInLongEnoughSegments) {
    float total = 0;
    for (const RailLayout::Segment& segment : Land().railway.segments) {
        SCOPED_TRACE(segment.name + " " + Where(segment.curve.GetPosition(0)));
        total += segment.curve.Length();
        EXPECT_THAT(segment.curve.Length(), testing::AllOf(testing::Gt(9), testing::Lt(300)));
        // Links may curve three times as tightly as other track, down to a radius of 80 instead of
        // 240.
        EXPECT_GT(segment.curve.Shape().EstimateMinRadius(16), segment.IsLink() ? 80 : 240);
        float steepest = 0;
        // The upward part of the direction serves as the slope, without its sign, so that climbs
        // and descents count alike. The limit of 0.015 is 1.5 m in 100 m.
        for (float d = 0; d < segment.curve.Length(); d += 5)
            steepest = std::max(steepest, std::abs(segment.curve.GetPose(d).forward.y));
        EXPECT_LT(steepest, 0.015f);
    }
    EXPECT_GT(total, 45'000);
    EXPECT_FALSE(Land().railway.diamonds.empty());
}

TEST(Survey, KeepsTheGroundUnderTheRailsAndOverTheTunnel) {
    for (const RailLayout::Segment& segment : Land().railway.segments) {
        for (float d = 0; d < segment.curve.Length(); d += 3) {
            const TrackPose pose = segment.curve.GetPose(d);
            const float chainage = segment.ChainageAt(d);
            // Height of the rails over the ground x metres to the side, negative when the ground
            // lies above them. Rails at 10 under ground at 22 give -12, deep enough for a tunnel;
            // over ground at 8 they give 2, high enough for a bridge.
            const auto depth = [&](float x) {
                return pose.position.y - Land().GroundAt(OnMap(Place::Facing(pose.position, pose.forward).At(x, 0, 0)));
            };
            // The margins of -12 and 12 leave a band around each end of a structure that neither
            // branch checks, because there the ground passes from one state to the other.
            if (const auto* inside = Land().railway.StructureAt(segment.line, chainage, -12)) {
                ASSERT_TRUE(inside->kind == StructureKind::Tunnel ? depth(0) < -9.5f : depth(0) > 1)
                    << Where(pose.position);
            } else if (!Land().railway.StructureAt(segment.line, chainage, 12)) {
                // Both sides are probed, so ground that tilts across the track fails even if it is
                // right in the middle.
                for (const float x : {-1.7f, 1.7f})
                    ASSERT_NEAR(depth(x), RailAboveGround, 0.15f) << Where(pose.position);
            }
        }
    }
}

TEST(Survey, LaysRoadsOnTheGroundAndAcrossTheRails) {
    for (const Road& road : Land().roads) {
        float steepest = 0, buried = 0, floating = 0;
        Vec3 steepAt, buriedAt, floatingAt;
        // Keeps the worst value with its place, so that each road fails once, at its worst spot,
        // and not at every sample. Values of zero or less are never noted, which lets height and
        // -height go to separate records.
        const auto note = [](float& worst, Vec3& at, float value, Vec3 point) {
            if (value > worst) worst = value, at = point;
        };
        for (float along = 0; along < road.Length(); along += 2) {
            const Place place = road.PlaceAt(along);
            // The rise over one metre is the slope itself: 0.12 allows 12 cm per metre.
            note(steepest, steepAt, std::abs(road.PlaceAt(along + 1).position.y - place.position.y), place.position);
            // A bridge from 100 to 130 excuses the road from lying on the ground between 90 and
            // 140. Being buried is still checked there.
            const auto spans = [&](const Road::Bridge& bridge) {
                return along > bridge.from - 10 && along < bridge.to + 10;
            };
            for (const float x : {-road.width / 2, road.width / 2}) {
                const float height = place.position.y - Land().GroundAt(OnMap(place.At(x, 0, 0)));
                note(buried, buriedAt, -height, place.position);
                if (std::ranges::none_of(road.bridges, spans)) note(floating, floatingAt, height, place.position);
            }
        }
        EXPECT_LT(steepest, 0.12f) << road.id << " " << Where(steepAt);
        EXPECT_LT(buried, 0.05f) << road.id << " " << Where(buriedAt);
        EXPECT_LT(floating, 0.85f) << road.id << " " << Where(floatingAt);
    }
    EXPECT_GE(Land().crossings.size(), 6u);
    // Road and rails are placed independently, each by its own distance along its line, and must
    // meet within 6 cm of height.
    for (const RoadCrossing& crossing : Land().crossings)
        EXPECT_NEAR(Land().roads[crossing.road].PlaceAt(crossing.along).position.y,
                    Land().railway.PlaceAt(crossing.line, crossing.chainage).position.y, 0.06f);
}

TEST(Survey, LevelsTownsAndSites) {
    const auto expectLevel = [](const std::string& id, const Area& area) {
        // Steps are fractions of the area's size, so an area 200 m wide is probed every 10 m,
        // whatever way its frame is turned.
        for (float x = -0.5f; x <= 0.5f; x += 0.05f) {
            for (float z = -0.5f; z <= 0.5f; z += 0.05f) {
                const Vec3 point = area.center.At(x * area.size.x, 0, z * area.size.y);
                // Both must be near: a road far from the rails gets no excuse for uneven ground.
                if (Land().NearestRoad(OnMap(point)).distance < 8 && Land().NearestTrack(OnMap(point)).distance < 30)
                    continue;  // a road climbs to its level crossing
                ASSERT_NEAR(Land().GroundAt(OnMap(point)), point.y, 0.3f) << id << " " << Where(point);
            }
        }
    };
    for (const Town& town : Land().towns) expectLevel(town.id, town.area);
    for (const Site& site : Land().railway.sites) expectLevel(site.id, site.Grounds());
}

TEST(Survey, PutsBridgeAndTunnelBetweenEastAndLake) {
    // The id has to exist, as the result of the search is used unchecked. A structure from 100 to
    // 160 gives 130.
    const auto middleOf = [](std::string_view id) {
        const auto& structure = *std::ranges::find(Land().railway.structures, id, &RailLayout::Structure::id);
        return (structure.from + structure.to) / 2;
    };
    // The chainages must not fall in this order, which also puts the central station beyond the
    // lake.
    EXPECT_TRUE(std::ranges::is_sorted(std::array{Land().SiteNamed("stop_east").chainage, middleOf("river_bridge"),
                                                  middleOf("tunnel"), Land().SiteNamed("stop_lake").chainage,
                                                  Land().SiteNamed("central_station").chainage}));
}

// The mistakes pick entries by index while the messages name them, so reordering the plan's sites,
// lines or roads means adapting this table.
TEST(Survey, NamesTheEntryOfAMistake) {
    const std::pair<void (*)(MapPlan&), const char*> mistakes[]{
        {[](MapPlan& plan) { plan.sites[0].line = "rnig"; }, R"(site "stop_east" names the unknown line "rnig")"},
        {[](MapPlan& plan) { plan.sites[0].at.x += 200; }, R"(site "stop_east" misses the line "ring")"},
        {[](MapPlan& plan) { plan.lines[0].route[1][2] = 9000; }, R"(line "ring" has no room for its curves)"},
        {[](MapPlan& plan) { plan.lines[1].route[0][1] += 9; }, R"(line "cross" misses the line "ring")"},
        {[](MapPlan& plan) { plan.towns[0].site = "centre"; }, R"(site "centre" is missing)"},
        {[](MapPlan& plan) { plan.roads[0].route.resize(1); }, R"(road "lake road" has too few points)"},
    };
    for (const auto& [make, message] : mistakes) {
        // A fresh copy for each mistake keeps them from adding up, and keeps the shared country
        // intact for other tests.
        MapPlan plan = Land().plan;
        make(plan);
        EXPECT_THAT([&] { Country country(plan); }, testing::ThrowsMessage<FileError>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace Railway::Content

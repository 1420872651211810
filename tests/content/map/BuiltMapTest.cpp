/*
 * Builds the map once and checks its tracks, trees, scenery and signals against rules that the
 * game itself would not report as broken. Reachability is searched over headings, a segment paired
 * with a direction of travel, because a place may be reachable one way round and not the other.
 * The helpers find the live world through shared registries, so a game must exist when they run.
 * The check of the stops also changes that world: it parks wagons, steps the game so that signals
 * can react, and then removes them.
 */
#include "MapGame.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Terrain.h"
#include "engine/scene/Resources.h"
#include "engine/support/LogCapture.h"
#include "game/track/CargoStation.h"
#include "game/track/RailNetwork.h"
#include "game/track/RailSwitch.h"
#include "game/track/TrackNavigator.h"
#include "game/track/TrackSegment.h"
#include "game/traffic/LevelCrossing.h"
#include "game/trains/RailSignals.h"
#include "game/trains/RailVehicle.h"
#include "game/trains/TrainSpawner.h"
#include "game/world/CellStreaming.h"

#include <gmock/gmock.h>

namespace Railway::Content {
namespace {

using namespace Game;
using Heading = std::pair<const TrackSegment*, int>;

/// Every segment and direction that a train can reach without reversing.
std::set<Heading> Reachable(Heading start) {
    // The start is not entered here, so it appears in the result only if the track leads back to
    // it in the same direction.
    std::set<Heading> reached;
    for (std::vector<Heading> open{start}; !open.empty();) {
        const auto [segment, direction] = open.back();
        open.pop_back();
        const Ref<TrackNode> node = direction > 0 ? segment->EndNode() : segment->StartNode();
        // A train that comes in on one side of a node leaves by the opposite side; following the
        // other segments on its own side would mean reversing. The setting of a switch plays no
        // part, as all segments on the far side are followed.
        const auto onward = TrackNode::Opposite(direction > 0 ? segment->EndSide() : segment->StartSide());
        for (const Ref<TrackSegment>& next : node->GetSegments(onward))
            if (const Heading heading{next, next->DirectionAwayFrom(node, onward)}; reached.insert(heading).second)
                open.push_back(heading);
    }
    return reached;
}

void ExpectSoundJunctions() {
    for (const Ref<TrackNode>& node : RailNetwork::Active().front()->Nodes()) {
        EXPECT_FALSE(node->HasInvalidJunction()) << node->Owner().name;
        // A node with a single segment is the end of a track, which is accepted only at the depot.
        if (node->SegmentCount() == 1) {
            EXPECT_THAT(TrainSpawner::Instance->depotDeadEnds, testing::Contains(node));
        }
        if (const Ref<RailSwitch> points = node->Switch()) {
            EXPECT_NE(points->GetDirection(0), points->GetDirection(1)) << node->Owner().name;
        }
    }
}

void ExpectEverySiteReachable(const GameCatalog& catalog) {
    const Ref<TrackNode> depot = TrainSpawner::Instance->depotDeadEnds.front();
    // A dead end has its one segment on one side, so an empty front means that the way out is at
    // the back.
    const TrackNode::Side out = depot->Front().empty() ? TrackNode::Side::Back : TrackNode::Side::Front;
    std::vector<Heading> starts{
        {depot->GetSegments(out)[0], depot->GetSegments(out)[0]->DirectionAwayFrom(depot, out)}};
    for (const Ref<CargoStation>& zone : CargoStation::All()) {
        // Stations are starting points in both directions too, so a train must be able to get from
        // one to another, and also back to its own station in either direction, without reversing.
        starts.insert(starts.end(), {{zone->segment, 1}, {zone->segment, -1}});
        // The nearer end of the segment must lie beyond the zone's half length, so that the zone
        // fits on its segment. With a 300 m segment, a zone centred at 100 m may have a half
        // length just under 100 m.
        EXPECT_GT(std::min(zone->distance, zone->segment->Length() - zone->distance), zone->halfLength)
            << zone->factoryId;
    }
    for (const auto& site : catalog.factories)
        EXPECT_TRUE(std::ranges::any_of(CargoStation::All(), [&](const auto& zone) {
            return zone->factoryId == site->id;
        })) << site->id;
    for (const Heading& start : starts) {
        const std::set<Heading> reached = Reachable(start);
        for (const Ref<CargoStation>& zone : CargoStation::All())
            EXPECT_TRUE(reached.contains({zone->segment, 1}) && reached.contains({zone->segment, -1}))
                << zone->factoryId << " from " << start.first->Owner().name;
    }
}

void ExpectClearanceTubeEmpty() {
    // The sphere's centre runs 1.5 m above the track position, so the tube spans heights from 0.2
    // m to 2.8 m and leaves the ground at track level untouched.
    constexpr float Radius = 1.3f, Height = 1.5f, Step = 8;
    // Colliders that belong to the rail network's own objects do not count as obstacles.
    const CastFilter filter{
        .ignore = [](const Collider& collider) { return collider.Owner().GetInParents<RailNetwork>() != nullptr; }};
    for (const Ref<TrackSegment>& segment : RailNetwork::Active().front()->Segments()) {
        for (float d = 0; d < segment->Length(); d += Step) {
            const Vec3 from = segment->GetPosition(d), to = segment->GetPosition(d + Step);
            const auto hit =
                Physics::SphereCast({from + Axis::Up * Height, to - from}, Radius, Distance(from, to), filter);
            ASSERT_FALSE(hit) << hit->object->Path() << " at " << from.x << ", " << from.z;
        }
    }
}

void ExpectTreesOnFreeGround() {
    const Country& country = Country::Shipped();
    int count = 0;
    for (const Terrain* terrain : Terrain::Active()) {
        for (const TreeInstance& tree : terrain->Data().Trees()) {
            const Vec3 foot = terrain->TreeTransform(tree)[3];
            const Nearby track = country.NearestTrack(OnMap(foot));
            // Within 4 m of a track, a tree passes only if its foot is more than 9 m above the
            // nearest point of that track.
            ASSERT_TRUE((track.distance > 4 || foot.y > track.point.y + 9) &&
                        country.NearestRoad(OnMap(foot)).distance > 0 && country.NearestWater(OnMap(foot)).distance > 0)
                << foot.x << ", " << foot.z;
            ++count;
        }
    }
    // Without a minimum, a map with no trees would pass, as the loops would have nothing to check.
    EXPECT_GE(count, 60'000);
}

/// A model that outgrows its box would vanish while still in view.
void ExpectSceneryWithinItsBounds() {
    for (const CellStreaming::Unit& unit : CellStreaming::Instance->units) {
        const auto set = Resources::Load<CellMeshSet>(unit.path);
        // Must stop here on a mismatch, because the loop below uses one index for the meshes and
        // for the unit's bounds.
        ASSERT_EQ(set->meshes.size(), unit.filters.size());
        for (size_t i = 0; i < set->meshes.size(); ++i) {
            // The promised box is grown by 5 before the comparison, so a small overhang is
            // tolerated. Testing the two extreme corners is enough to show that the whole drawn
            // box lies inside.
            const Bounds drawn = set->meshes[i]->LocalBounds(), promised = unit.rendererBounds[i].Grown(5);
            EXPECT_TRUE(drawn.IsEmpty() || (promised.Contains(drawn.min) && promised.Contains(drawn.max))) << unit.path;
        }
        Resources::Release<CellMeshSet>(unit.path);
    }
}

/// Two heads in one place would hide each other's lamps.
void ExpectSignalHeadsApart() {
    constexpr float Apart = 1;  // metres, more than a head is deep
    const auto head = [](const RailSignal& signal) { return Flat(signal.lampGreen->Owner().Position()); };
    const auto& all = RailSignal::All();
    // Starting at i + 1 compares a pair once and never a head with itself, whose distance of 0
    // would fail.
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j)
            EXPECT_GT(Distance(head(*all[i]), head(*all[j])), Apart)
                << all[i]->Owner().name << " and " << all[j]->Owner().name;
}

/// Sets the first switch ahead that can lead onto a crossover to lead there, as a train's route would; returns it with
/// the branch that it lay on before.
std::pair<Ref<RailSwitch>, Ref<TrackSegment>> SetCrossoverAhead(TrackCursor at) {
    for (int nodes = 0; nodes < 4; ++nodes) {
        const Ref<RailSwitch> points = at.NodeAhead()->Switch();
        // If the segment that the train comes from is itself a branch, the train runs through the
        // switch from the branch side and its setting offers no choice, so the search goes on.
        if (points && std::ranges::find(points->Branches(), at.segment) == points->Branches().end())
            for (const Ref<TrackSegment>& branch : points->Branches())
                if (branch && branch->Owner().name.find(" link ") != std::string::npos) {
                    // Read before the switch is thrown, since the caller needs the old branch to
                    // put it back.
                    const Ref<TrackSegment> before = points->ActiveBranch();
                    EXPECT_TRUE(points->SetActiveBranch(branch));
                    return {points, before};
                }
        // Goes to the end of the segment and half a metre past it, so that the next round looks at
        // the following node. Running in direction -1 from distance 40, that is a move of 40.5 m.
        TrackNavigator::Move(at, (at.direction > 0 ? at.segment->Length() - at.distance : at.distance) + 0.5f);
    }
    // This records a failure without ending the test, so the caller gets an empty pair and has to
    // check it before use.
    ADD_FAILURE() << "no crossover ahead of " << at.segment->Owner().name;
    return {};
}

/// At a stop, a train that turned back and moves up from the platform towards the crossover holds the other track's
/// starter, so that no train comes through at line speed while it sets off; one that stands at the platform does not.
/// Nor does the train that then waits at that starter hold the one that turned back, which would wait for it in turn.
void ExpectStopsHoldTheThroughTrainForOneThatTurnedBack(TestGame& game) {
    const auto park = [](TrackCursor at) -> Object& {
        return Object::Create("Wagon").AddWith<RailVehicle>([&](auto& made) { made.SetStart(at); }).Owner();
    };
    int platforms = 0;
    for (const Ref<CargoStation>& zone : CargoStation::All()) {
        if (!zone->factoryId.starts_with("stop_")) continue;
        // The other zone with the same id is the platform on the other track of this stop.
        const auto other = std::ranges::find_if(CargoStation::All(), [&](const Ref<CargoStation>& next) {
            return next != zone && next->factoryId == zone->factoryId;
        });
        ASSERT_NE(other, CargoStation::All().end()) << zone->factoryId;
        const int onward = zone->segment->trafficDirection;
        const SignalAhead starter = RailSignals::Instance->NextSignal({zone->segment, zone->distance, onward}, 300);
        ASSERT_TRUE(starter) << zone->factoryId;

        // Faces against the traffic of the other platform's track, as a train does that has
        // arrived there and reversed.
        TrackCursor turnedBack{(*other)->segment, (*other)->distance, -(*other)->segment->trafficDirection};
        Object& standing = park(turnedBack);
        game.Run(1);
        EXPECT_NE(starter.signal->Aspect(), SignalAspect::Red) << zone->factoryId << ": a train at the other platform";
        // Has to go before the second case, or the wagon at the platform would still be there when
        // the one that moved up is tested.
        standing.Destroy();

        // Looked up while the cursor is still at the platform, because the move below changes that
        // same cursor.
        const SignalAhead crossingBack = RailSignals::Instance->NextSignal(turnedBack, 300);
        ASSERT_TRUE(crossingBack) << zone->factoryId;
        TrackNavigator::Move(turnedBack, 90);
        Object& movedUp = park(turnedBack);
        game.Run(1);
        EXPECT_EQ(starter.signal->Aspect(), SignalAspect::Red) << zone->factoryId << ": a train that turned back";

        constexpr float WagonFrontToMiddle = 8;  // metres: the front then stands a metre or two short of the signal
        // The cursor is turned round so that the move leads back from the starter, to where a
        // train held by it would stand.
        TrackCursor waiting = starter.signal->Cursor().Reversed();
        TrackNavigator::Move(waiting, WagonFrontToMiddle);
        Object& held = park(waiting);
        const auto [crossover, before] = SetCrossoverAhead(crossingBack.signal->Cursor());
        game.Run(1);
        EXPECT_NE(crossingBack.signal->Aspect(), SignalAspect::Red)
            << zone->factoryId << ": a train that waits at the other track's starter";
        held.Destroy();
        // The same stop comes up again from its other platform, so the switch and the wagons must
        // not carry over; the second of running lets the signals settle without them.
        if (crossover) crossover->SetActiveBranch(before);
        movedUp.Destroy();
        game.Run(1);
        ++platforms;
    }
    // Guards against a filter that matches no stations, with which the loop would check nothing
    // and pass.
    EXPECT_EQ(platforms, 10) << "both platforms of the five stops";
}

// One test, because building the map is what takes the time.
TEST(BuiltMap, KeepsTheRulesThatWouldFailSilently) {
    // Created before the game, so that errors logged while the map is being built are captured as
    // well.
    const LogCapture errors;
    TestGame game(OnTheMap());
    game.Run(0.1f);
    ExpectSoundJunctions();
    ExpectEverySiteReachable(*game->Catalog());
    ExpectClearanceTubeEmpty();
    ExpectTreesOnFreeGround();
    ExpectSceneryWithinItsBounds();
    EXPECT_GE(std::ranges::count_if(Scene::FindAll<LevelCrossing>(), &LevelCrossing::pedestrian), 2);
    EXPECT_GT(RailSignal::All().size(), 60u);
    ExpectSignalHeadsApart();
    // Comes after the checks that read the map as built, since it parks wagons and throws
    // switches. A failed ASSERT in a helper leaves just that helper, so the remaining checks still
    // run.
    ExpectStopsHoldTheThroughTrainForOneThatTurnedBack(game);
    EXPECT_THAT(errors.lines, testing::IsEmpty());
}

}  // namespace
}  // namespace Railway::Content

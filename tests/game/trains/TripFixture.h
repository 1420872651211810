/*
 * Starts a complete game on a freshly laid railway for a test and gives short names to the live
 * objects in it. The game calls back into the fixture twice: one callback lays the track and adds
 * the depot, autopilot and derail service, the other puts an extra wagon into the saved state. The
 * accessors look their objects up at every call, so they follow the current scene instead of
 * keeping pointers into it.
 */
#pragma once

#include "engine/physics/Collider.h"
#include "engine/support/LogCapture.h"
#include "game/economy/Fleet.h"
#include "game/localisation/Loc.h"
#include "game/trains/Autopilot.h"
#include "game/trains/DerailService.h"
#include "support/TestDepot.h"
#include "support/TestGame.h"
#include "support/TestTrain.h"

#include <gmock/gmock.h>

namespace Railway::Game {

/// A whole game on a small railway that runs along +z: 300 m of depot track, 300 m of line, then a switch to two
/// branches of 900 m. The player owns a diesel, a coach and a timber wagon.
class TripFixture : public testing::Test {
protected:
    // The body runs before the members are destroyed, so it judges the lines captured while the
    // game was still up.
    ~TripFixture() override { EXPECT_THAT(errors.lines, testing::IsEmpty()); }

    static TrainSpawner& Spawner() { return *TrainSpawner::Instance; }
    static TrainInteraction& Player() { return *Scene::Find<TrainInteraction>(); }
    static TrainInputHub& Hub() { return *Scene::Find<TrainInputHub>(); }
    static LocomotiveController& Loco() { return *Spawner().Locomotive(); }
    static std::shared_ptr<TrainConsist> Train() { return Loco().Vehicle()->Consist(); }
    static float LocoZ() { return Loco().Owner().Position().z; }

    void DepartAt(TrackSegment& segment, float distance, int direction = 1) {
        // The hook is static and captures the parameters by reference, so it is cleared once the
        // train has departed.
        TrainSpawner::DepartAt = [&] { return TrackCursor(segment, distance, direction); };
        ASSERT_TRUE(Spawner().Depart());
        TrainSpawner::DepartAt = nullptr;
    }

    LogCapture errors;
    Vec3 origin;  ///< of the railway, at the next start
    std::optional<TrackLayout> track;
    Ref<TrackSegment> depotTrack, line, straight, diverging, branch;
    Ref<RailSwitch> railSwitch;

    // The build callback writes to the members above, so the game is declared last: they exist
    // before it and outlive it.
    TestGame game{{.build = [this](RailwayGame& root) { Build(root); }, .save = AddTimberWagon}};

private:
    void Build(RailwayGame& root) {
        // Drops the layout of an earlier build, so that the new one begins at the current origin.
        track.emplace();
        depotTrack = track->Straight(300, origin);
        line = track->Extend(*depotTrack->EndNode(), 300);
        const TrackLayout::Turnout turnout = track->Fork(*line->EndNode(), 100, 12);
        railSwitch = turnout.railSwitch;
        straight = turnout.straight;
        diverging = turnout.diverging;
        // The fork's own branches are 100 m long, and 800 m more on each makes 900.
        track->Extend(*straight->EndNode(), 800);
        branch = track->Extend(*diverging->EndNode(), 800);

        AddTestDepot(*depotTrack->StartNode()).Owner().Add<Autopilot>();
        root.Owner().Add<DerailService>();
    }

    static void AddTimberWagon(GameState& state) {
        const auto wagon = std::make_shared<OwnedWagon>();
        wagon->uid = state.nextUid++;
        wagon->defId = "timber";
        state.wagons.push_back(wagon);
        state.train.wagons.push_back(wagon->uid);
    }
};

}  // namespace Railway::Game

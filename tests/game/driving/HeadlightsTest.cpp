/*
 * Reads back which lamps and beams a vehicle shows and compares them with its motion, its
 * reverser, its neighbours and the player's setting. Shown turns the pieces under the headlight
 * root into a short text for each end, so that most expectations are one string. Further tests
 * check where the lamps sit, that a rebuild replaces them, and that the layout fields of front and
 * rear don't mix. The last one uses a whole TestGame, because the setting has to survive a
 * restart.
 */
#include "Cab.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/trains/LocoHeadlights.h"
#include "game/trains/RearCab.h"
#include "support/TestDepot.h"
#include "support/TestGame.h"

namespace Railway {
namespace {

class Headlights : public Cab {
protected:
    /// What the model's front and rear show, as "front/rear": W for a white lamp, r for a red one, > for a beam.
    std::string Shown(const Object& vehicle) {
        // Gives the lights time to follow whatever the test has just changed.
        Run(0.3f);
        std::string ends[2];
        for (const Object* piece : vehicle.Find(LocoHeadlights::RootName)->Children()) {
            // The comparison serves as the index: 0 for a piece at the front, 1 for one at the
            // rear, where local z is negative.
            std::string& end = ends[piece->LocalPosition().z < 0];
            if (const auto* beam = piece->Get<Light>(); beam && beam->IsRunning()) end += '>';
            // White lamps have a green value above 1 and red ones don't, which is enough to tell
            // them apart.
            if (piece->name == "Lamp" && piece->IsActive())
                end += piece->Get<MeshRenderer>()->GetMaterial()->color.g > 1 ? 'W' : 'r';
        }
        // Sorting makes the text independent of the order of the pieces. In character order >
        // comes before W and W before r, hence ">>WWW".
        for (std::string& end : ends) std::ranges::sort(end);
        return ends[0] + "/" + ends[1];
    }
    std::string Shown() { return Shown(loco->Owner()); }
};

TEST_F(Headlights, FollowTheMotionOrElseTheReverserAndBurnOnlyWhenDriven) {
    MakeTrain(track.Straight(500), 200, 2);
    // With nobody driving the lamps show but no beams burn. Boarding adds the two beams.
    EXPECT_EQ(Shown(), "WWW/rr");
    interaction.EnterLocomotive(loco);
    EXPECT_EQ(Shown(), ">>WWW/rr");
    Tap(Key::R);
    EXPECT_EQ(Shown(), "rr/>>WWW");
    SetCabSpeed(5);
    // The reverser still points back, but the train moves forward, and motion counts for more.
    EXPECT_EQ(Shown(), ">>WWW/rr");
}

TEST_F(Headlights, EndsCoupledToAnotherCabStayDark) {
    TrackSegment& line = track.Straight(500);
    // This locomotive faces the other way, so the two fronts meet at the coupling and both go
    // dark. Its rear is then the leading end of the train and shows white with beams.
    const RailVehicle& opposite = Put(true, line, 219, -1);
    Board(line, 200, 1);
    EXPECT_EQ(Shown(), "/rr");
    EXPECT_EQ(Shown(opposite.Owner()), "/>>WWW");

    wagons.back()->Owner().Add<RearCab>();
    // With a cab on the wagon the locomotive's rear is coupled to a cab as well. It goes dark, and
    // the red lamps move to the wagon's free end.
    EXPECT_EQ(Shown(), "/");
    EXPECT_EQ(Shown(wagons.back()->Owner()), "/rr");
}

TEST_F(Headlights, SitOnTheFacesOfATurnedModelAndSurviveRebuilding) {
    Object& model = Object::CreateInactive("Bare");
    auto& vehicle = model.Add<RailVehicle>();
    vehicle.modelForward = ModelAxis::PlusX;
    vehicle.heightOffset = 1;
    vehicle.SetStart({track.Straight(500), 200, 1});
    auto& lights = model.Add<LocoHeadlights>();
    lights.topLampSide = 0.5f;
    model.SetActive(true);

    for (int build = 0; build < 2; ++build) {
        Run(0.1f);
        // A single child after each round shows that the second build replaced the first instead
        // of adding to it.
        ASSERT_EQ(model.Children().size(), 1u);
        std::vector<Vec3> top;
        for (const Object* piece : model.Children()[0]->Children())
            if (piece->name == "Lamp" && piece->Position().y > 3) top.push_back(piece->Position());
        ASSERT_EQ(top.size(), 2u);
        // Both lamps sit 6.15 m from the middle at 200. The side offset of 0.5 is mirrored, so the
        // front lamp is at x -0.5 and the rear one at 0.5. The height filter above leaves out the
        // lower lamps.
        EXPECT_LT(Distance(top[0], {-0.5f, 3.65f, 206.15f}), 0.01f);
        EXPECT_LT(Distance(top[1], {0.5f, 3.65f, 193.85f}), 0.01f);
        lights.MarkDirty();
    }
}

// Each value of an end's layout is read from that end's own field, and the rear's only once it has a layout of its own.
TEST_F(Headlights, EachEndIsLaidOutFromItsOwnFields) {
    auto& lights = Object::CreateInactive("Lamps").Add<LocoHeadlights>();
    // These two lists and the one in values below must keep the same order, because the results
    // are compared place by place.
    float* const front[] = {&lights.lampHeight,     &lights.lampSpread,    &lights.faceInset,   &lights.topLampHeight,
                            &lights.topLampInset,   &lights.topLampSide,   &lights.lampSize,    &lights.tailLampHeight,
                            &lights.tailLampSpread, &lights.tailLampInset, &lights.tailLampSize};
    float* const rear[] = {&lights.rearLampHeight,    &lights.rearLampSpread,     &lights.rearFaceInset,
                           &lights.rearTopLampHeight, &lights.rearTopLampInset,   &lights.rearTopLampSide,
                           &lights.rearLampSize,      &lights.rearTailLampHeight, &lights.rearTailLampSpread,
                           &lights.rearTailLampInset, &lights.rearTailLampSize};
    std::vector<float> frontValues, rearValues;
    // The front gets 1 to 11 and the rear 101 to 111. No number occurs twice, so a value read from
    // the wrong field shows up.
    for (int i = 0; i < std::ssize(front); ++i) {
        frontValues.push_back(*front[i] = static_cast<float>(i + 1));
        rearValues.push_back(*rear[i] = static_cast<float>(i + 101));
    }
    // The two switches are set differently at each end, so a mix-up of the ends would show here as
    // well.
    lights.tailLamps = false;
    lights.rearTopLamp = false;
    const auto values = [](const LocoHeadlights::EndSet& set) {
        return std::vector<float>{set.lampHeight,   set.lampSpread,  set.faceInset, set.topLampHeight,
                                  set.topLampInset, set.topLampSide, set.lampSize,  set.tailHeight,
                                  set.tailSpread,   set.tailInset,   set.tailSize};
    };
    EXPECT_EQ(values(lights.SetFor(1)), frontValues) << "the rear laid out like the front";
    lights.separateRear = true;
    EXPECT_EQ(values(lights.SetFor(0)), frontValues);
    EXPECT_EQ(values(lights.SetFor(1)), rearValues);
    EXPECT_TRUE(lights.SetFor(0).topLamp && !lights.SetFor(0).tail);
    EXPECT_TRUE(!lights.SetFor(1).topLamp && lights.SetFor(1).tail);

    auto& copy = Object::CreateInactive("Copy").Add<LocoHeadlights>();
    copy.SetEnd(0, lights.SetFor(0));
    // Setting the front doesn't split the layouts. Setting the rear does, or its values would be
    // hidden behind the front's.
    EXPECT_FALSE(copy.separateRear);
    copy.SetEnd(1, lights.SetFor(1));
    EXPECT_TRUE(copy.separateRear);
    for (const int end : {0, 1}) {
        EXPECT_EQ(values(copy.SetFor(end)), values(lights.SetFor(end))) << end;
        EXPECT_EQ(copy.SetFor(end).topLamp, lights.SetFor(end).topLamp) << end;
        EXPECT_EQ(copy.SetFor(end).tail, lights.SetFor(end).tail) << end;
    }
}

TEST(HeadlightsSetting, SwitchesOnlyThePlayersTrainAndIsSaved) {
    Ref<RailVehicle> stranger;
    Game::TestGame game({.build = [&](Game::RailwayGame&) {
        TrackLayout track;
        AddTestDepot(*track.Straight(500).StartNode());
        Object& object = VehicleVisuals::BuildFallback("Stranger", true, RailCarType::Ore, Color::Gray);
        stranger = object.Get<RailVehicle>();
        // The stranger stands on track of its own, 50 m to the side, so it never becomes part of
        // the player's train.
        stranger->SetStart({track.Straight(500, {50, 0, 0}), 100, 1});
        object.SetActive(true);
    }});
    const auto isLit = [](const Component& vehicle) {
        // The root has to exist whether the lamps are on or off, since the result of Find is used
        // directly. Only the renderers below it come and go.
        return vehicle.Owner().Find(LocoHeadlights::RootName)->GetInChildren<MeshRenderer>() != nullptr;
    };
    ASSERT_TRUE(TrainSpawner::Instance->TryDeploy());
    game.Run(0.3f);
    EXPECT_TRUE(isLit(*TrainSpawner::DeployedLocomotive()));

    LocoHeadlights::Toggle();
    game.Run(0.3f);
    EXPECT_FALSE(isLit(*TrainSpawner::DeployedLocomotive()));
    EXPECT_TRUE(isLit(*stranger));
    game.Restart();
    // The setting is read after a restart, so it must have been stored outside the running game.
    EXPECT_FALSE(LocoHeadlights::On());
}

}  // namespace
}  // namespace Railway

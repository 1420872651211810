/*
 * Checks vehicles, consists, crash effects and hangars in a bare scene, with no game around them.
 * The fixture puts one locomotive on a kilometre of straight track. Some tests step that
 * locomotive alone through hours of simulated time at a speed they choose, others let the whole
 * scene run for a moment and look at where things stand. Time scale and hangar visibility are
 * static, so the tests that change them put them back at their end.
 */
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/Prefab.h"
#include "game/localisation/Loc.h"
#include "game/trains/CrashFx.h"
#include "game/trains/DepotHangar.h"
#include "game/trains/RailCar.h"
#include "game/trains/VehicleVisuals.h"
#include "support/TestTrain.h"

#include <gmock/gmock.h>

namespace Railway {
namespace {

using testing::ElementsAre;

class VehicleTest : public testing::Test {
protected:
    VehicleTest() {
        // The constructor's body runs after all members are built, so the handler can write to the
        // list although it is declared last.
        loco.Notification.Add([this](auto&, const std::string& text) { notices.push_back(text); });
    }

    void Simulate(float seconds, float speed) {
        // Steps the locomotive alone and only tells it a speed, so the train itself stays where it
        // is. The count is rounded because a quotient that falls just short of a whole number
        // would otherwise lose a step.
        for (int steps = RoundToInt(seconds / Time::FixedStep); steps > 0; --steps)
            loco.Simulate(Time::FixedStep, speed);
    }

    Scene scene;
    // Each of the next members is made from an earlier one: the line from the track, the train
    // from the line, the locomotive from the train. Their order must stay.
    TrackLayout track;
    TrackSegment& line = track.Straight(1000);
    TestTrain train = TestTrain::Hauled({line, 100, 1});
    LocomotiveController& loco = train.Locomotive();
    std::vector<std::string> notices;
};

TEST_F(VehicleTest, OnlyTheDriverInControlIsObeyedAndControlLapsesWithTheDriver) {
    auto& driver = Object::Create("Driver").Add<DepotHangar>();
    // Control is claimed by address, so a plain int can stand in for a second driver.
    const int stranger = 0;
    ASSERT_TRUE(loco.TryAcquireControl(&driver));
    EXPECT_FALSE(loco.TryAcquireControl(&stranger));
    EXPECT_EQ(loco.ToggleDirection(&stranger).message, Loc::T("loco.no_control"));
    loco.ApplyDriverInput(&stranger, 1.f, 0.f, 1);
    EXPECT_EQ(loco.throttle, 0);

    loco.ApplyDriverInput(&driver, true, false, 1);
    // In 0.02 s both controls move by 0.04, which is 2 a second. The brake is on its way to the
    // 0.5 asked for, while the throttle falls although full throttle is asked for in the same
    // call.
    loco.ApplyDriverInput(&driver, 1.f, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(loco.throttle, 0.96f) << "braking shuts the throttle";
    EXPECT_FLOAT_EQ(loco.brake, 0.04f);
    // Even 1 km/h is too fast for a change of direction, and the driver in control is refused like
    // anybody else.
    train.SetSpeed(FromKmh(1));
    EXPECT_EQ(loco.ToggleDirection(&driver).message, Loc::T("loco.reverse_stopped"));

    // Nobody hands control back here. The locomotive has to notice by itself that its driver is
    // gone, shut the throttle, put the brake on fully and become free for the next driver.
    driver.DestroyNow();
    RunFor(0.5f);
    EXPECT_EQ(loco.throttle, 0);
    EXPECT_EQ(loco.brake, 1);
    EXPECT_TRUE(loco.TryAcquireControl(&stranger));
}

TEST_F(VehicleTest, FuelAndWearAddUpOverAnHourOfSmallSteps) {
    Simulate(60, 0);
    EXPECT_EQ(loco.fuel, 6000) << "nobody in control";
    // An idling hour burns 25, about 0.007 a second, while neighbouring floats near 6000 lie about
    // 0.0005 apart. Steps far shorter than a second would therefore round badly, or vanish, if
    // each were taken straight from the tank.
    train.Drive(0, 1);
    Simulate(3600, 0);
    EXPECT_NEAR(loco.fuel, 6000 - 25, 0.01f);
    // An hour at full throttle burns 475, so 5500 is left, and the running at 25 m/s costs 6.5 of
    // the condition.
    train.Drive(1, 0);
    Simulate(3600, 25);
    EXPECT_NEAR(loco.fuel, 6000 - 25 - 475, 0.01f);
    EXPECT_NEAR(loco.Condition(), 100 - 6.5f, 0.01f);
    // Six minutes at 26 m/s would cost 0.668 at the ordinary rate. Above the speed limit wear
    // counts four times, 2.672 in all, which leaves 90.828.
    Simulate(360, 26);
    EXPECT_NEAR(loco.Condition(), 93.5f - 4 * 0.668f, 0.01f) << "overspeed";
}

TEST_F(VehicleTest, RunningDryAndWearingOutAreReportedOnceAndCostPerformance) {
    train.Drive(1, 0);
    EXPECT_NEAR(loco.ComputeTractionForce(24), 0.8f * 60'000, 10);
    // At 475 an hour a full throttle burns about 0.13 a second, so this last unit is gone after
    // some 8 of the 20 seconds.
    loco.fuel = 1;
    Simulate(20, 0);
    EXPECT_EQ(loco.ComputeTractionForce(0), 0);
    // The result is what went into the tank, not what was offered. Exactly 6000 also shows that
    // the fuel stopped at zero instead of going below it.
    EXPECT_EQ(loco.Refuel(10'000), 6000);

    // Starting a hair above the threshold lets ten seconds of wear cross it, with no need to
    // simulate many hours.
    train.Vehicle(0).condition = 20.001f;
    Simulate(10, 10);
    EXPECT_FLOAT_EQ(loco.EffectiveMaxSpeed(), 10);
    train.Vehicle(0).condition = 0.001f;
    Simulate(10, 10);
    EXPECT_EQ(loco.ComputeTractionForce(0), 0);
    // A broken locomotive no longer pulls but can still brake.
    EXPECT_FLOAT_EQ(loco.AvailableBrakeDeceleration(), 0.55f);
    // Each state lasted for many steps, yet left a single notice, in the order in which the states
    // were reached.
    EXPECT_THAT(notices, ElementsAre(Loc::T("loco.out_of_fuel"), Loc::T("loco.critical"), Loc::T("loco.broken")));
}

TEST_F(VehicleTest, ALoadIsKeptWithinCapacityAndWeighsOnTheVehicle) {
    RailCar& car = train.Vehicle(0).Owner().Add<RailCar>();
    car.SetCarType(RailCarType::Ore);
    // An ore car holds 70 t, so of the 100 only 70 are kept, and they add 70,000 kg to the train.
    car.SetLoad(100);
    EXPECT_EQ(train.Vehicle(0).Car(), &car);
    EXPECT_EQ(train.Consist()->TotalMass(), TestTrain::LocomotiveMass + 70'000);
    // The result is the change really made: with 70 aboard, taking 80 away yields -70 and leaves
    // the car empty, not in debt.
    EXPECT_EQ(car.AddCargo(-80), -70);
    EXPECT_EQ(train.Vehicle(0).CargoMass(), 0);
}

TEST_F(VehicleTest, ACopyOfASidewaysModelStandsOnTheTrackAndSpinsItsOwnWheels) {
    const Prefab model("Wagon");
    RailVehicle& original = model.Root().Add<RailVehicle>();
    // The model's nose points along its own +x, so on a track that runs along +z its right side
    // has to face forward.
    original.modelForward = ModelAxis::PlusX;
    original.heightOffset = 2;
    original.longitudinalOffset = 1;
    original.wheelRadius = 1;
    original.wheels = {model.Root().AddChild("Wheel")};
    original.SetStart({line, 500, 1});

    Object& copy = model.Instantiate();
    const RailVehicle& wagon = *copy.Get<RailVehicle>();
    RunFor(0.1f);
    // The start at 500 m plus the longitudinal offset of 1 gives z = 501, and the height offset
    // gives y = 2. The coupler is measured from the track position without that offset: 500 - 7 =
    // 493.
    EXPECT_LT(Distance(copy.Position(), {0, 2, 501}), 1e-3f);
    EXPECT_LT(Distance(copy.Right(), Axis::Forward), 1e-3f);
    EXPECT_LT(Distance(wagon.GetCouplerWorldPosition(RailVehicle::End::Rear), {0, 1, 493}), 1e-3f);
    EXPECT_NEAR(wagon.TrackPositionAfterShift(-20).z, 481, 1e-3f);

    // A wheel of radius 1 m turns by one radian for each metre rolled, so a shift of pi / 2 metres
    // is a quarter turn.
    wagon.Consist()->Shift(Pi / 2);
    RunFor(0.1f);
    EXPECT_LT(Distance(copy.Find("Wheel")->Up(), Axis::Forward), 1e-2f) << "a quarter turn forward";
    // The copy must turn the wheel in its own hierarchy. A list still pointing at the model's
    // wheel would have turned this one.
    EXPECT_EQ(original.wheels[0]->LocalRotation(), Quat());

    // The wheels follow where the model is drawn: a short jump turns them as a roll would, a long one not at all.
    RailVehicle& placed = *copy.Get<RailVehicle>();
    placed.PlaceFromCenter({line, 500 + Pi, 1});
    RunFor(0.1f);
    EXPECT_LT(Distance(copy.Find("Wheel")->Up(), Axis::Down), 1e-2f) << "another quarter turn";
    // A jump of 30 m would be 30 radians, four whole turns and about 279 degrees more, so a wheel
    // that had followed it would be seen to point elsewhere.
    placed.PlaceFromCenter({line, 530 + Pi, 1});
    RunFor(0.1f);
    EXPECT_LT(Distance(copy.Find("Wheel")->Up(), Axis::Down), 1e-2f) << "over 20 m in one frame";
}

TEST_F(VehicleTest, AWreckSwapsItsCollidersForOneBoxAndBack) {
    RailVehicle& vehicle = train.Vehicle(0);
    // This collider sits on a child, so the swap has to reach the whole hierarchy and not just the
    // vehicle's own object.
    const auto& own = vehicle.Owner().AddChild("Step").Add<SphereCollider>();
    vehicle.BeginPhysicsDerail({}, {}, {});
    const auto* box = vehicle.Owner().Get<BoxCollider>();
    ASSERT_TRUE(box && !own.IsEnabled());
    EXPECT_LT(Distance(box->Size(), {3.007f, 4, 12.998f}), 1e-3f);
    // The box stays on the vehicle, only disabled, and the colliders it replaced work again.
    vehicle.EndPhysicsDerail();
    EXPECT_TRUE(own.IsEnabled() && !box->IsEnabled());
}

TEST_F(VehicleTest, CrashEffectsGrowWithThePowerPlayThroughAPauseAndGoAway) {
    // A Ref tests false once its object is destroyed, which is how the end of this test sees that
    // both effects are gone.
    const Ref<Object> light = CrashFx::Spawn({}, -1).Owner(), heavy = CrashFx::Spawn({}, 2).Owner();
    const auto count = [](const Object& effect, const char* name) {
        return effect.Find(name)->Get<ParticleSystem>()->ParticleCount();
    };
    // With game time stopped the bursts must still come out, so the effects cannot depend on
    // scaled time. The stronger crash throws twice the sparks of the weaker: 276 against 138.
    Time::Scale = 0;
    RunFor(0.3f);
    EXPECT_EQ(count(*light, "Sparks"), 96 + 42);
    EXPECT_EQ(count(*heavy, "Sparks"), 192 + 84);
    EXPECT_EQ(count(*heavy, "Dust"), 40);

    // Every effect draws one soft disc: clear at the corners, nearly opaque in the middle.
    ASSERT_TRUE(CrashFx::soft && CrashFx::softTex);
    EXPECT_EQ(CrashFx::soft->name, "CrashFx");
    EXPECT_EQ(CrashFx::soft->texture, CrashFx::softTex);
    const Texture& sprite = *CrashFx::softTex;
    EXPECT_EQ(sprite.name, "CrashSoft");
    EXPECT_EQ(std::pair(sprite.Width(), sprite.Height()), std::pair(64, 64));
    // The centre of a 64-pixel picture lies between pixels 31 and 32, so (31, 32) and (32, 31) are
    // equally far from it and must match.
    for (const auto& [x, y, alpha] : {std::tuple(0, 0, 0), {63, 63, 0}, {31, 32, 243}, {32, 31, 243}})
        EXPECT_EQ(sprite.GetPixel(x, y).a, alpha) << x << ", " << y;
    Time::Scale = 1;
    RunFor(14.1f);
    EXPECT_FALSE(light || heavy);
}

TEST_F(VehicleTest, AConsistsEndsLieBeyondItsBogiesAndItTurnsRoundWithoutMoving) {
    const TrainConsist& alone = *train.Consist();
    // Both cursors point outward, away from the train. The front one is at 100, and the rear one
    // is 14 m behind it and looks back down the line.
    const TrackCursor endA = alone.EndCouplerCursor(true), endB = alone.EndCouplerCursor(false);
    EXPECT_NEAR(endA.distance, 100, 1e-4f);
    EXPECT_EQ(endA.direction, 1);
    EXPECT_NEAR(endB.distance, 86, 1e-4f);
    EXPECT_EQ(endB.direction, -1);

    const auto hauled = TestTrain::Hauled({line, 600, 1}, 2);
    TrainConsist& consist = *hauled.Consist();
    consist.SetSpeed(3);
    // Turning the consist round swaps its front and rear but moves nothing. The same motion is now
    // backward, so the speed changes its sign, and a second turn must restore everything exactly.
    consist.ReverseOrientation();
    EXPECT_EQ(consist.EndVehicle(true), &hauled.Vehicle(2));
    EXPECT_TRUE(hauled.Vehicle(0).IsFlippedInConsist());
    EXPECT_EQ(hauled.Vehicle(0).BogieA().direction, -1);
    EXPECT_EQ(consist.Speed(), -3);
    consist.ReverseOrientation();
    for (int i = 0; i < 3; ++i) {
        const RailVehicle& vehicle = hauled.Vehicle(i);
        EXPECT_EQ(consist.IndexOf(&vehicle), i);
        EXPECT_FALSE(vehicle.IsFlippedInConsist());
        // Vehicles are 14 m long with bogies 2 m and 12 m behind the nose, so the third vehicle (i
        // = 2) has them at 570 and 560.
        EXPECT_EQ(vehicle.BogieA().distance, 600 - 2 - 14 * i);
        EXPECT_EQ(vehicle.BogieB().distance, 600 - 12 - 14 * i);
        EXPECT_EQ(vehicle.BogieB().direction, 1);
    }
    EXPECT_EQ(consist.Speed(), 3);

    const auto atTheEnd = TestTrain::Hauled({line, 999, 1}, 1);
    const TrackMove move = atTheEnd.Consist()->Shift(5);
    // The leading bogie, not the nose, is what stops at the end of the track: it stands at 999 - 2
    // = 997 and can go 3 m of the 5.
    EXPECT_NEAR(move.moved, 3, 1e-4f);
    EXPECT_EQ(move.stop, TrackStop::DeadEnd);
    EXPECT_NEAR(atTheEnd.Vehicle(1).BogieB().distance, 973 + 3, 1e-4f);

    // A consist without vehicles must answer with zeros and null instead of failing.
    TrainConsist empty;
    EXPECT_EQ(empty.TotalMass(), 0);
    EXPECT_EQ(empty.EndVehicle(true), nullptr);
    EXPECT_EQ(empty.Shift(5).moved, 0);
}

TEST_F(VehicleTest, TheConsistIsDrivenFromTheFirstLocomotiveSomebodyControls) {
    // The first locomotive ends at 86, so this one stands half a metre behind it, close enough to
    // share its consist.
    const auto second = TestTrain::Hauled({line, 86 - 0.5f, 1});
    ASSERT_EQ(second.Consist(), train.Consist());
    EXPECT_EQ(train.Consist()->ControllingLocomotive(), nullptr);
    second.Drive(0, 1);
    EXPECT_EQ(train.Consist()->ControllingLocomotive(), &second.Locomotive());
    train.Drive(0, 1);
    // The place in the train decides, not who took control first: the front locomotive wins
    // although the second was driven earlier.
    EXPECT_EQ(train.Consist()->ControllingLocomotive(), train.Consist()->EndVehicle(true)->Locomotive());
}

TEST_F(VehicleTest, AVehicleWithoutAModelIsBuiltOfBoxesOfItsKindsSize) {
    struct Case {
        bool isLoco;
        RailCarType type;
        float length, bogieSpacing, coupler, mass;
    };
    // Bogies stand 0.62 of the length apart and couplers 0.4 m beyond the ends: 18 m gives 11.16
    // and 9 + 0.4 = 9.4. The last row passes a bare 7 as the type and expects the same 14 m box as
    // the row above it.
    const Case cases[] = {
        {true, RailCarType::Ore, 18, 11.16f, 9.4f, 120'000},
        {false, RailCarType::Passenger, 24, 14.88f, 12.4f, 24'000},
        {false, RailCarType::Timber, 16, 9.92f, 8.4f, 24'000},
        {false, RailCarType::Liquid, 14, 8.68f, 7.4f, 24'000},
        {false, static_cast<RailCarType>(7), 14, 8.68f, 7.4f, 24'000},
    };
    for (const Case& c : cases) {
        Object& model = VehicleVisuals::BuildFallback("Box", c.isLoco, c.type, Color::Gray);
        // The model is built inactive, and its parts have to be complete in that state.
        EXPECT_FALSE(model.IsActive());
        const RailVehicle& vehicle = *model.Get<RailVehicle>();
        EXPECT_NEAR(vehicle.bogieSpacing, c.bogieSpacing, 1e-4f) << c.length;
        EXPECT_NEAR(vehicle.frontCouplerDistance, c.coupler, 1e-4f);
        EXPECT_NEAR(vehicle.rearCouplerDistance, c.coupler, 1e-4f);
        EXPECT_EQ(vehicle.emptyMass, c.mass);
        EXPECT_EQ(model.Find("Body")->LocalScale(), Vec3(3, 3, c.length));
        EXPECT_EQ(model.Find("Bogie R")->LocalPosition(), Vec3(0, 0.55f, -c.bogieSpacing / 2));
        EXPECT_EQ(model.Find("Front Marker")->LocalPosition(), Vec3(0, 3.3f, c.length / 2 + 0.05f));
        EXPECT_TRUE(model.Find("Body")->Get<BoxCollider>());
        EXPECT_FALSE(model.Find("Bogie F")->Get<BoxCollider>());
        if (c.isLoco) {
            const auto& controller = *model.Get<LocomotiveController>();
            EXPECT_EQ(controller.cabSeat->LocalPosition(), Vec3(0, 3, 6.5f));
            EXPECT_EQ(controller.exitPoint->LocalPosition(), Vec3(3.6f, 0.2f, 5));
            EXPECT_TRUE(model.Find("Cab")->Get<BoxCollider>());
        } else {
            EXPECT_EQ(model.Get<RailCar>()->Load(), 0);
            EXPECT_EQ(model.Find("Cab"), nullptr);
        }
        model.DestroyNow();
    }
    EXPECT_EQ(VehicleVisuals::CarTypeFor(Game::CargoClass::Covered), RailCarType::Boxcar);
    EXPECT_EQ(VehicleVisuals::CarTypeFor(Game::CargoClass::Bulk), RailCarType::Ore);
}

TEST_F(VehicleTest, HangarsHideTogetherIncludingOnesMadeLater) {
    const auto makeHangar = []() -> Object& {
        Object& hangar = Object::Create("Hangar");
        Object& roof = hangar.AddChild("Roof");
        hangar.Add<DepotHangar>();
        // The roof is handed back because it is the part that gets hidden. It is added before the
        // component, which therefore finds it in place.
        return roof;
    };
    const Object& first = makeHangar();
    DepotHangar::SetVisible(false);
    // This hangar does not exist yet when the call to hide is made, so the choice has to be
    // remembered and not just applied to the hangars at hand.
    const Object& second = makeHangar();
    EXPECT_FALSE(first.IsActive() || second.IsActive());
    DepotHangar::SetVisible(true);
    EXPECT_TRUE(first.IsActive() && second.IsActive());
}

}  // namespace
}  // namespace Railway

#include "engine/render/Camera.h"
#include "game/core/GameState.h"
#include "game/core/RailwayGame.h"
#include "game/stations/BoardingCamera.h"
#include "game/stations/CargoManager.h"
#include "game/stations/PassengerDoors.h"
#include "game/stations/PlatformCrowd.h"
#include "game/stations/StationSign.h"
#include "game/stations/StockPiles.h"
#include "game/track/LevelCrossing.h"
#include "game/track/RailSignal.h"
#include "game/track/RailSwitch.h"
#include "game/track/TrackNavigator.h"
#include "game/traffic/AiTraffic.h"
#include "game/trains/DerailService.h"
#include "game/trains/LocoHeadlights.h"
#include "game/trains/LocomotiveController.h"
#include "game/trains/RailVehicle.h"
#include "game/trains/TrainConsist.h"
#include "game/trains/TrainSpawner.h"
#include "game/ui/kit/Widgets.h"
#include "game/ui/screens/MenuWindows.h"
#include "game/ui/screens/RailwayUI.h"
#include "game/world/TimeOfDay.h"
#include "journeys/Driver.h"

#include <gtest/gtest.h>

namespace Railway::Game {
namespace {

constexpr float Sight = 700;              ///< metres from the train within which a thing is worth a picture
constexpr double SettlingSeconds = 0.25;  ///< for the detail around a camera that has just been put down

/// Pictures of the line, the stations and the trains, in the states that are hard to meet by chance: every aspect of
/// a signal, a closed crossing, a thrown switch, headlights at night and a wreck. They are for a person to judge, so
/// the journey runs only when asked:
///
///     DOVRANA_PICTURES=folder test_journeys --gtest_filter='Look*'
///
/// DOVRANA_LANGUAGE=ru plays it in Russian. Each picture first checks that the thing it shows is in the state that its
/// name says.
class Look : public testing::Test {
protected:
    void SetUp() override {
        folder = std::getenv("DOVRANA_PICTURES");
        if (!folder) GTEST_SKIP() << "DOVRANA_PICTURES names no folder";
        player.StartAloneInTheCab();
    }

    static TrainConsist& Consist() { return *TrainSpawner::DeployedConsist(); }
    /// The end that the locomotive leads, which faces away from the train.
    static TrackCursor Front() {
        const Vec3 loco = TrainSpawner::DeployedLocomotive()->Owner().Position();
        const TrackCursor a = Consist().EndCouplerCursor(true), b = Consist().EndCouplerCursor(false);
        return Length(a.Position() - loco) < Length(b.Position() - loco) ? a : b;
    }
    static bool FrontIsA() { return Front() == Consist().EndCouplerCursor(true); }
    static Vec3 Ahead() { return Front().GetPose().forward; }
    static Vec3 Right() { return Normalized(Cross(Axis::Up, Ahead())); }

    /// Metres ahead of the front of the train, along its heading; negative behind.
    static float AheadOf(Vec3 point) { return Dot(point - Front().Position(), Ahead()); }

    void Roll(float speed, const std::function<bool()>& until, float seconds) {
        player.Until([&] { return until() || (Consist().SetSpeedToward(FrontIsA(), speed), false); }, seconds,
                     "the place");
        Consist().SetSpeedToward(FrontIsA(), 0);
        player.Wait(1);
    }

    /// A picture from a camera of its own, which stands in for the game's for a few frames, so that the track and the
    /// scenery around it are built at their full detail.
    void From(Vec3 eye, Vec3 target, const std::string& name, double settle = SettlingSeconds) {
        Object& holder = Object::Create("Picture camera");
        Camera& camera = holder.Add<Camera>();
        camera.CopyFrom(*Camera::OnScreen());
        camera.depth = Camera::OnScreen()->depth + 1;
        holder.SetPose(eye, LookRotation(target - eye));
        play.Wait(settle);
        Shoot(name);
        holder.DestroyNow();
    }
    void ShowTheCrowds(const std::string& prefix);
    void Travel(const std::string& site) { driver.DriveTo(site); }
    void Shoot(const std::string& name) { play.Shot(Format("{0}/look_{1}.png", folder, name)); }

    template <class T> static T* Nearest(const std::function<bool(T&)>& wanted, float within = Sight) {
        T* best = nullptr;
        float bestDistance = within;
        for (T* candidate : Scene::FindAll<T>()) {
            const float distance = Length(candidate->Owner().Position() - Front().Position());
            if (distance < bestDistance && wanted(*candidate)) best = candidate, bestDistance = distance;
        }
        return best;
    }

    static std::string Language() {
        const char* chosen = std::getenv("DOVRANA_LANGUAGE");
        return chosen ? chosen : "en";
    }

    Playtest play{{.launch = {.width = 1280, .height = 720}, .language = Language()}};
    Player player{play};
    Driver driver{player};
    const char* folder = nullptr;
};

TEST_F(Look, TheTrackAndItsSignalsCrossingsAndSwitches) {
    const auto crossingAhead = [](LevelCrossing& crossing) {
        return !crossing.pedestrian && AheadOf(crossing.Owner().Position()) > 0;
    };
    LevelCrossing* crossing = Nearest<LevelCrossing>(crossingAhead);
    ASSERT_TRUE(crossing);
    Roll(
        12, [&] { return AheadOf(crossing->Owner().Position()) < 35; }, 120);
    player.Wait(6);
    ASSERT_TRUE(crossing->IsClosed());
    const Vec3 road = crossing->Owner().Position();
    From(road - Ahead() * 14.f - Right() * 16.f + Axis::Up * 5.f, road, "crossing_closed");
    From(road - Ahead() * 3.f - Right() * 18.f + Axis::Up * 1.5f, road, "crossing_from_the_road");
    const Vec3 front = Front().Position();
    From(front + Ahead() * 6.f + Axis::Up * 1.7f, front + Ahead() * 30.f, "track");

    for (const auto aspect : {SignalAspect::Red, SignalAspect::Yellow, SignalAspect::Green}) {
        RailSignal* signal = Nearest<RailSignal>([&](RailSignal& each) { return each.Aspect() == aspect; }, 3000);
        ASSERT_TRUE(signal) << static_cast<int>(aspect);
        const TrackCursor place = signal->Cursor();
        const Vec3 mast = signal->Owner().Position();
        From(place.Position() - place.GetPose().forward * 20.f + Axis::Up * 3.5f, mast + Axis::Up * 2.5f,
             Format("signal_{0}", std::array{"green", "yellow", "red"}[static_cast<int>(aspect)]));
    }

    Roll(
        15, [] { return RailSwitch::Focused && AheadOf(RailSwitch::Focused->Owner().Position()) < 45; }, 240);
    RailSwitch* railSwitch = RailSwitch::Focused.Get();
    const Vec3 node = railSwitch->Owner().Position();
    const auto switchShot = [&](const std::string& name) {
        From(node - Ahead() * 22.f + Right() * 6.f + Axis::Up * 9.f, node + Ahead() * 6.f, name);
        From(node - Ahead() * 4.f + Axis::Up * 7.f, node + Ahead() * 12.f, name + "_above");
    };
    switchShot("switch");
    const int before = railSwitch->activeIndex;
    player.Use(Player::Switch);
    player.Wait(1);
    EXPECT_NE(railSwitch->activeIndex, before);
    switchShot("switch_thrown");
    player.Use(Player::Switch);
    player.Wait(1);
}

TEST_F(Look, TheTrainCloseUpByDayAndItsHeadlightsAtNight) {
    const float leave = Time::Now() + 15;
    Roll(
        10, [&] { return Time::Now() > leave; }, 30);
    int index = 0;
    for (const Ref<RailVehicle>& vehicle : Consist().Vehicles()) {
        const Vec3 middle = vehicle->Owner().Position();
        for (const float side : {1.f, -1.f})
            From(middle + Right() * side * 5.f + Ahead() * 3.f + Axis::Up * 0.9f, middle + Axis::Up * 0.6f,
                 Format("wheels_{0}_{1}", index, side > 0 ? "right" : "left"));
        From(middle + Right() * 9.f + Ahead() * 14.f + Axis::Up * 4.f, middle + Axis::Up * 1.5f,
             Format("vehicle_{0}", index));
        ++index;
    }

    TimeOfDay::Set(TimeOfDay::Night);
    if (!LocoHeadlights::On()) play.Press(Key::L);
    player.Wait(1);
    ASSERT_EQ(TimeOfDay::Current(), TimeOfDay::Night);
    ASSERT_TRUE(LocoHeadlights::On());
    const Vec3 front = Front().Position();
    From(front + Ahead() * 14.f + Right() * 4.f + Axis::Up * 2.5f, front + Axis::Up * 1.8f, "headlights");
    From(front + Ahead() * 10.f - Right() * 12.f + Axis::Up * 2.f, front + Ahead() * 30.f, "headlights_beam");
    Shoot("night_cab");
    const auto closedRoad = [](LevelCrossing& crossing) { return !crossing.pedestrian && crossing.IsClosed(); };
    if (const LevelCrossing* crossing = Nearest<LevelCrossing>(closedRoad, 80)) {
        const Vec3 road = crossing->Owner().Position();
        From(road - Ahead() * 10.f - Right() * 12.f + Axis::Up * 3.f, road, "night_crossing");
    }
    TimeOfDay::Set(TimeOfDay::Day);
}

TEST_F(Look, AWreckAndItsEffects) {
    AiTraffic::SetCount(1);
    TrackCursor place = Front();
    TrackNavigator::Move(place, 250);
    const Ref<AiTrain> train = AiTraffic::Instance->Spawn(AiTrain::Kind::Freight, place);
    player.Until([&] { return train->HasRoute(); }, 20, "a route");
    if (train->Loco()->Direction() > 0) train->YieldWay();
    player.Until([&] { return train->Loco()->CabSpeed() < -1; }, 20, "the train to turn back");
    const Vec3 side = Right(), ahead = Ahead();
    player.Until([&] { return DerailService::PlayerDerailed() || (Consist().SetSpeedToward(FrontIsA(), 12), false); },
                 40, "the crash");
    const Vec3 front = TrainSpawner::DeployedLocomotive()->Owner().Position();
    double shown = 0;
    for (const double after : {0.2, 0.8, 2.0, 5.0}) {
        play.Wait(after - shown - SettlingSeconds);
        shown = after;
        From(front + side * 14.f + ahead * 6.f + Axis::Up * 5.f, front + ahead * 6.f, Format("wreck_{0}s", after));
    }
}

/// Looks down on each platform near the train, and along it at a person's height.
void Look::ShowTheCrowds(const std::string& prefix) {
    const Vec3 front = Front().Position();
    From(front + Ahead() * 5.f - Right() * 14.f + Axis::Up * 6.f, front - Ahead() * 25.f, prefix + "platform_crowd");
    int shots = 0;
    for (const PlatformCrowd* crowd : Scene::FindAll<PlatformCrowd>()) {
        const Vec3 at = crowd->Owner().Position();
        if (Length(at - front) > 300) continue;
        From(at + Axis::Up * 12.f + Ahead() * 20.f + Right() * Dot(at - front, Right()) * 1.5f, at,
             Format("{0}crowd_{1}_above", prefix, shots));
        From(at + Ahead() * 30.f + Axis::Up * 2.5f, at - Ahead() * 10.f + Axis::Up * 1.2f,
             Format("{0}crowd_{1}", prefix, shots++));
    }
}

TEST_F(Look, PassengersBoardingAtAStop) {
    ShowTheCrowds("");
    player.Use(Player::Doors);
    player.Until(BoardingCamera::Active, 10, "the mirror");
    player.Wait(1.5);
    Shoot("mirror");

    const Object& coach = Consist().Vehicles().back()->Owner();
    const PassengerDoors& doors = *coach.GetInChildren<PassengerDoors>();
    const Vec3 toPlatform =
        Dot(Camera::OnScreen()->Owner().Position() - coach.Position(), Right()) > 0 ? Right() : -Right();
    const float side = coach.InverseTransformDirection(toPlatform).x > 0 ? 1.f : -1.f;
    const Vec3 door =
        coach.TransformPoint({side * PassengerDoors::EntryHalfWidth, doors.aisle.y, doors.GetEntries().front()});
    const PassengerDoors::AisleBounds aisle = doors.GetAisleBounds();
    const Vec3 overAisle = coach.TransformPoint(doors.Floor(Lerp(aisle.from, aisle.to, 0.6f))) + Axis::Up * 2.1f;
    const Vec3 aisleEnd = coach.TransformPoint(doors.Floor(aisle.from + 1));
    for (const char* name : {"doors_open", "walking_in"}) {
        From(door + toPlatform * 5.f + Ahead() * 4.f + Axis::Up * 1.6f, door + Axis::Up * 1.f, name);
        player.Wait(3);
    }
    From(overAisle, aisleEnd, "seated");
    player.Until([] { return !CargoManager::Instance->IsBusy(); }, 90, "the end of boarding");
    player.Use(Player::Doors);
    player.Wait(3);
    From(overAisle, aisleEnd, "seated_all");
}

TEST_F(Look, ACrowdAtTheTerminal) {
    Travel("central_station");
    player.Wait(2);
    ShowTheCrowds("central_");
    player.Use(Player::Doors);
    player.Until(BoardingCamera::Active, 10, "the mirror");
    player.Wait(1.5);
    Shoot("central_mirror");
}

TEST_F(Look, TheStationWindowAtTheBase) {
    Travel("player_base");
    player.Wait(2);
    ASSERT_TRUE(Widgets::IsShown(RailwayUI::Instance->Windows().view.stationWindow));
    Shoot("base_window");
}

TEST_F(Look, SignsAndStockPiles) {
    int signs = 0;
    for (const StationSign* sign : Scene::FindAll<StationSign>()) {
        const Object& board = sign->Owner();
        if (Length(board.Position() - Front().Position()) > 200 || signs == 3) continue;
        From(board.Position() + board.TransformDirection({0, -0.3f, -7}), board.Position(),
             Format("sign_{0}", signs++));
    }
    EXPECT_GT(signs, 0);
    for (const StockPiles* stock : Scene::FindAll<StockPiles>()) {
        const Vec3 middle = stock->Owner().Position();
        From(middle + Vec3(18, 14, 18), middle, "stock_" + stock->factoryId, 3);
    }
}

}  // namespace
}  // namespace Railway::Game

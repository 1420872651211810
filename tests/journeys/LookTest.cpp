#include "engine/canvas/CanvasQuery.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/GameState.h"
#include "game/core/RailwayGame.h"
#include "game/stations/BoardingCamera.h"
#include "game/stations/CargoManager.h"
#include "game/stations/PassengerDoors.h"
#include "game/stations/PlatformCrowd.h"
#include "game/stations/StationSign.h"
#include "game/stations/StockPiles.h"
#include "game/track/RailSwitch.h"
#include "game/track/TrackNavigator.h"
#include "game/traffic/AiTraffic.h"
#include "game/traffic/LevelCrossing.h"
#include "game/traffic/TrackEvents.h"
#include "game/trains/CrashFx.h"
#include "game/trains/DerailService.h"
#include "game/trains/LocoHeadlights.h"
#include "game/trains/LocomotiveController.h"
#include "game/trains/RailSignal.h"
#include "game/trains/RailVehicle.h"
#include "game/trains/TrainConsist.h"
#include "game/trains/TrainSettings.h"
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

// A signal is read as a driver reads it: from its own track, a little before it, at the height of a cab.
constexpr float SignalSight = 1200;    ///< metres; a signal farther from the game's camera may be hidden
constexpr float ReadingDistance = 12;  ///< metres before the signal
constexpr float CabEyeHeight = 4;      ///< metres above the rail
constexpr int MiddleLamp = static_cast<int>(SignalAspect::Green);

constexpr float OncomingDistance = 600;  ///< metres ahead of the train, where the freight train that it meets starts
constexpr float ThrownDistance = 2;      ///< metres to the side of where a vehicle's bogies hold it
constexpr float ToppledDegrees = 30;
constexpr float WreckReach = 45;  ///< metres from the point of impact within which the wreck is framed

/// Whether a pixel of a picture shows a lamp of that aspect lit, as a driver would name its colour.
bool LooksLit(SignalAspect aspect, Color32 pixel) {
    const float r = pixel.r / 255.f, g = pixel.g / 255.f, b = pixel.b / 255.f;
    const float value = std::max({r, g, b}), range = value - std::min({r, g, b});
    if (value < 0.7f || range < 0.5f * value) return false;  // too dim or too pale to be read
    float hue = value == r ? (g - b) / range : value == g ? 2 + (b - r) / range : 4 + (r - g) / range;
    hue = Repeat(hue * 60, 360);
    switch (aspect) {
    case SignalAspect::Green: return hue > 100 && hue < 170;
    case SignalAspect::Yellow: return hue > 35 && hue < 65;
    case SignalAspect::Red: return hue < 20 || hue > 340;
    }
    return false;
}
bool LooksDark(Color32 pixel) {
    return std::max({pixel.r, pixel.g, pixel.b}) < 120;
}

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

    /// Sees the camera and the picture that it took.
    using Check = std::function<void(const Camera&, const Image&)>;

    /// A picture from a camera of its own, which stands in for the game's for a few frames, so that the track and the
    /// scenery around it are built at their full detail.
    void From(Vec3 eye, Vec3 target, const std::string& name, double settle = SettlingSeconds,
              const Check& check = {}) {
        Object& holder = Object::Create("Picture camera");
        Camera& camera = holder.Add<Camera>();
        camera.CopyFrom(*Camera::OnScreen());
        camera.depth = Camera::OnScreen()->depth + 1;
        holder.SetPose(eye, LookRotation(target - eye));
        play.Wait(settle);
        Shoot(name);
        if (check) check(camera, play.Capture());
        holder.DestroyNow();
    }

    /// On the signal's own track, before it.
    static Vec3 SignalReadingPlace(const RailSignal& signal) {
        TrackCursor place = signal.Cursor();
        TrackNavigator::Move(place, -ReadingDistance);
        return place.Position() + Axis::Up * CabEyeHeight;
    }
    /// By aspect.
    static std::array<Vec3, 3> SignalLamps(const RailSignal& signal) {
        return {signal.lampGreen->Owner().Position(), signal.lampYellow->Owner().Position(),
                signal.lampRed->Owner().Position()};
    }
    /// Nothing stands between, nor around the eye: no train, no building, no bank.
    static bool InClearSight(Vec3 eye, Vec3 target) {
        const Vec3 line = target - eye;
        return !Physics::Raycast({eye, Normalized(line)}, Length(line)) &&
               !Physics::Raycast({target, -Normalized(line)}, Length(line));
    }
    /// The pixel of the picture on which a point of the world lies.
    static Color32 PixelAt(const Camera& camera, const Image& picture, Vec3 point) {
        const Vec3 screen = camera.WorldToScreen(point);
        const int x = TruncateToInt(screen.x), y = TruncateToInt(screen.y);
        EXPECT_TRUE(screen.z > 0 && x >= 0 && x < picture.width && y >= 0 && y < picture.height) << x << ", " << y;
        return picture.At(Clamp(x, 0, picture.width - 1), Clamp(y, 0, picture.height - 1));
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

    // Each aspect on a mast signal, from the front, with its lamp checked on the picture: lit in its own colour, and
    // the other two dark.
    for (const auto aspect : {SignalAspect::Red, SignalAspect::Yellow, SignalAspect::Green}) {
        const auto readable = [&](RailSignal& each) {
            return each.Aspect() == aspect && !each.dwarf && each.lampRed &&
                   InClearSight(SignalReadingPlace(each), SignalLamps(each)[MiddleLamp]);
        };
        const RailSignal* signal = Nearest<RailSignal>(readable, SignalSight);
        ASSERT_TRUE(signal) << static_cast<int>(aspect);
        const std::array<Vec3, 3> lamps = SignalLamps(*signal);
        From(SignalReadingPlace(*signal), lamps[MiddleLamp],
             Format("signal_{0}", std::array{"green", "yellow", "red"}[static_cast<int>(aspect)]), SettlingSeconds,
             [&](const Camera& camera, const Image& picture) {
                 for (const auto lamp : {SignalAspect::Green, SignalAspect::Yellow, SignalAspect::Red}) {
                     const Color32 pixel = PixelAt(camera, picture, lamps[static_cast<int>(lamp)]);
                     EXPECT_TRUE(lamp == aspect ? LooksLit(lamp, pixel) : LooksDark(pixel))
                         << "lamp " << static_cast<int>(lamp) << " of aspect " << static_cast<int>(aspect) << ": "
                         << int{pixel.r} << ", " << int{pixel.g} << ", " << int{pixel.b};
                 }
             });
        // And close by, where the body, the lamps' shape and the halo can be told apart.
        From(Lerp(SignalReadingPlace(*signal), lamps[MiddleLamp], 0.9f), lamps[MiddleLamp],
             Format("signal_{0}_close", std::array{"green", "yellow", "red"}[static_cast<int>(aspect)]));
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
    // Head on into a freight train, each at its top speed: a crash hard enough to throw wagons off the line, where a
    // slow one only leaves the two trains standing nose to nose.
    AiTraffic::SetCount(1);
    TrackCursor place = Front();
    TrackNavigator::Move(place, OncomingDistance);
    const Ref<AiTrain> train = AiTraffic::Instance->Spawn(AiTrain::Kind::Freight, place.Reversed());
    player.Until([&] { return train->Ready(); }, 20, "the freight train");
    const std::shared_ptr<TrainConsist> oncoming = train->Consist();
    const bool towardUs = Distance(oncoming->EndCouplerCursor(true).Position(), Front().Position()) <
                          Distance(oncoming->EndCouplerCursor(false).Position(), Front().Position());
    const float ours = FromKmh(TrainSpawner::DeployedLocomotive()->maxSpeedKmh), theirs = FromKmh(train->cruiseKmh);
    const Vec3 side = Right(), ahead = Ahead();
    player.Until(
        [&] {
            if (DerailService::PlayerDerailed()) return true;
            Consist().SetSpeedToward(FrontIsA(), ours);
            oncoming->SetSpeedToward(towardUs, theirs);
            return false;
        },
        60, "the crash");
    ASSERT_TRUE(Consist().Derailed() && oncoming->Derailed());
    const auto crashes = Scene::FindAll<CrashFx>();
    ASSERT_FALSE(crashes.empty()) << "a crash without its effects";
    const CrashFx* effects = crashes.front();
    const Vec3 point = effects->Owner().Position();
    const auto alive = [&](std::string_view name) {
        const auto systems = effects->Owner().GetAllInChildren<ParticleSystem>();
        return std::ranges::any_of(systems,
                                   [&](auto* each) { return each->Owner().name == name && each->ParticleCount(); });
    };

    std::vector<Ref<RailVehicle>> wreck;
    for (const auto& consist : {TrainSpawner::DeployedConsist(), oncoming})
        for (const Ref<RailVehicle>& vehicle : consist->Vehicles()) wreck.push_back(vehicle);
    // How far off the line a vehicle lies, to the side of its bogies or tilted over: from 1 it is thrown.
    const auto offTheLine = [](const RailVehicle& vehicle) {
        const RailVehicle::Pose onTrack = vehicle.ComputeTrackPose();
        const float aside = Dot(vehicle.Owner().Position() - onTrack.position, onTrack.rotation * Axis::Right);
        const float tilt = std::acos(Clamp(vehicle.Owner().Up().y, -1.f, 1.f)) / DegToRad;
        return std::max(std::abs(aside) / ThrownDistance, tilt / ToppledDegrees);
    };

    // From above, the whole length of the wreck near the point of impact, while the effects play.
    Bounds nearby;
    for (const Ref<RailVehicle>& vehicle : wreck)
        if (Distance(vehicle->Owner().Position(), point) < WreckReach) nearby.Include(vehicle->Owner().Position());
    const Vec3 middle = nearby.Center();
    const double crashedAt = Time::PreciseRealNow();
    for (const double after : {0.25, 1.0, 2.0, 5.0}) {
        const auto due = [&] { return Time::PreciseRealNow() - crashedAt >= after - SettlingSeconds; };
        player.Until(due, after, "the moment");
        From(middle + side * 34.f - ahead * 14.f + Axis::Up * 26.f, middle, Format("wreck_{0}s", after));
        EXPECT_TRUE(alive("Smoke") && (after > 0.5 || alive("Sparks"))) << after;
    }

    // Close to the vehicle that lies worst, from the side to which it was thrown.
    const RailVehicle& worst =
        **std::ranges::max_element(wreck, {}, [&](const auto& each) { return offTheLine(*each); });
    EXPECT_GE(offTheLine(worst), 1) << "nothing left the line";
    const RailVehicle::Pose onTrack = worst.ComputeTrackPose();
    const Vec3 across = onTrack.rotation * Axis::Right, lies = worst.Owner().Position();
    const Vec3 toward = Dot(lies - onTrack.position, across) >= 0 ? across : -across;
    From(lies + toward * 15.f - ahead * 8.f + Axis::Up * 6.f, lies + Axis::Up * 1.f, "wreck_close");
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

/// The station window wherever the train stands: at a stop, at an industry with a wagon for its goods, and at the base.
/// A window that opens folded is unfolded, as a player would.
TEST_F(Look, TheStationWindowAtAStopAnIndustryAndTheBase) {
    // The window answers on the message line, which lies across it for the while that a message stays.
    const auto messageShown = [] {
        const Object* line = Scene::FindObject("TrainHUD")->Find("Message");
        return line && line->IsActive();
    };
    const auto window = [&](const std::string& name) {
        player.Wait(2);
        player.Until([&] { return !messageShown(); }, 30, "the message to go");
        if (!Widgets::IsShown(RailwayUI::Instance->Windows().view.stationWindow)) player.Tap("StationCollapsed");
        ASSERT_TRUE(Widgets::IsShown(RailwayUI::Instance->Windows().view.stationWindow)) << name;
        for (const CanvasQuery::TextFault& fault : CanvasQuery::Faults())
            ADD_FAILURE() << name << ": " << fault.Describe();
        Shoot(name);
    };
    window("stop_window");
    player.ReturnToDepot();
    player.ComposeTrain({"timber_car", "coach"});
    player.Depart();
    Travel("forest");
    window("industry_window");
    Travel("player_base");
    window("base_window");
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

/// Each event on the line, close up, soon after it is put there: before the cows tire of a train that stands, the car
/// starts or the workers step aside.
TEST_F(Look, TheEventsOnTheLine) {
    using Type = TrackEvents::Type;
    const auto spawn = [&](Type type, float metres) -> Object& {
        TrackCursor place = Front();
        TrackNavigator::Move(place, metres);
        TrackEvents::Instance->Spawn(type, place);
        EXPECT_TRUE(TrackEvents::HasEvent() && TrackEvents::CurrentType() == type);
        return *TrackEvents::CurrentRoot();
    };
    const auto from = [&](const Object& root, Vec3 eye, Vec3 target, const std::string& name) {
        From(root.TransformPoint(eye), root.TransformPoint(target), name);
    };

    const Object& cows = spawn(Type::Cows, 300);
    from(cows, {5, 2, -5}, {0, 0.9f, 4}, "event_cows");
    from(cows, {3.5f, 1.8f, -2.5f}, {0, 1, 1}, "event_cow");
    const Object& car = spawn(Type::StuckCar, 300);
    from(car, {6, 2.5f, -9}, {0, 0.8f, 0}, "event_car");
    const Object& works = spawn(Type::Repair, 220);
    from(works, {-1, 2.2f, -33}, {0, 1.8f, -25}, "event_repair_signs");
    from(works, {6, 3, 18}, {0, 0.6f, 45}, "event_repair");
    from(works, {2.5f, 1.6f, 26}, {0, 1, 32}, "event_worker");
    const Object& tree = spawn(Type::FallenTree, 300);
    from(tree, {6, 4, -10}, {0, 0.4f, 0}, "event_tree");
    TrackEvents::Instance->Clear();
}

}  // namespace
}  // namespace Railway::Game

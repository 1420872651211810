/*
 * Drives a real game with random input and makes sure that it can be brought back to a playable
 * screen. Play runs batches of weighted random actions through Act, and after each batch
 * FindTheWayOut must reach a playable state or throw. The game lives in an optional that Restart
 * replaces, while the folder, the random generator and the options outlast it, so progress carries
 * over between starts. MidGameSave is separate: it plays a short fixed opening and returns the
 * resulting save for other tests.
 */
#include "journeys/robustness/Monkey.h"

#include "engine/base/Utf8.h"
#include "engine/canvas/CanvasQuery.h"
#include "engine/canvas/Ui.h"
#include "engine/system/Files.h"
#include "game/core/GameBalance.h"
#include "game/core/GameCatalog.h"
#include "game/core/GamePause.h"
#include "game/core/GameState.h"
#include "game/core/PlayerPrefsSaveBackend.h"
#include "game/core/Progression.h"
#include "game/core/RailwayGame.h"
#include "game/core/RealTimeJobs.h"
#include "game/economy/BaseService.h"
#include "game/ui/screens/RailwayUI.h"

namespace Railway {
namespace {

using namespace Game;

constexpr int ActionsBetweenChecks = 60;
constexpr int TriesToGetOut = 200;

std::string SaveIn(const TemporaryFolder& folder) {
    return Files::Read(Paths::Join(folder.Path(), PlayerPrefsSaveBackend::FileName));
}

// Without a RailwayUI instance the screen counts as Loading, so the answer is no instead of a null
// access.
bool IsPlayable() {
    using enum RailwayUI::Screen;
    const RailwayUI::Screen screen = RailwayUI::Instance ? RailwayUI::Instance->Current() : Loading;
    return RailwayGame::IsReady() && !GamePause::IsPaused() && Time::Scale > 0 && screen != Loading &&
           screen != Transition;
}

}  // namespace

// Odd seeds play in English and even ones in Russian. The options need the folder's path, so the
// folder must be declared before them; being declared first, it also outlives the game.
Monkey::Monkey(std::uint64_t seed, App::DeviceKind device)
    : random(seed), options{.launch = {.dataFolder = folder.Path(), .device = device},
                            .language = seed % 2 ? "en" : "ru",
                            .seed = seed} {
    game.emplace(options);
}

void Monkey::Play(double seconds) {
    // Adds the time of earlier starts to that of the running one, so that a restart does not set
    // the progress of Play back.
    const auto played = [this] { return playedBefore + Time::PreciseRealNow(); };
    // The time is only compared between batches, so play runs somewhat past the requested seconds.
    for (const double end = played() + seconds; played() < end;) {
        for (int action = 0; action < ActionsBetweenChecks; ++action) Act();
        FindTheWayOut();
    }
}

std::string Monkey::Finish() {
    game->Quit();
    return SaveIn(folder);
}

// The weights add up to 1000, so each is a share in thousandths. A roll of 590 becomes 90 after
// the first entry and 10 after the second, then falls below zero at the third, which is
// DragAnywhere. A changed weight has to be balanced by another.
void Monkey::Act() {
    static constexpr std::pair<int, void (Monkey::*)()> Weights[] = {
        {500, &Monkey::TapAControl}, {80, &Monkey::TapAnywhere}, {80, &Monkey::DragAnywhere}, {180, &Monkey::PressAKey},
        {50, &Monkey::Drive},        {80, &Monkey::Idle},        {10, &Monkey::Leave},        {5, &Monkey::Restart},
        {1, &Monkey::Reset},         {14, &Monkey::Prosper}};
    int roll = random.Range(0, 1000);
    for (const auto& [weight, action] : Weights) {
        if ((roll -= weight) >= 0) continue;
        (this->*action)();
        break;
    }
    game->Wait(random.Range(0.f, 0.5f));
}

// Gathers a tap point for each button that CanvasQuery finds one for, and picks among those.
// Without any, it taps at random, so that an action still happens.
void Monkey::TapAControl() {
    std::vector<Vec2> points;
    for (const UiButton* button : Scene::FindAll<UiButton>())
        if (const auto point = CanvasQuery::FindTap(*button)) points.push_back(*point);
    if (points.empty()) return TapAnywhere();
    const Vec2 point = random.Pick(points);
    // The canvas and the tap count height from opposite edges: with a height of 720, a y of 700
    // becomes 20.
    game->TapAt({point.x, options.launch.height - point.y});
}

void Monkey::TapAnywhere() {
    game->TapAt(AnyPixel());
}

void Monkey::DragAnywhere() {
    // Drawn in a statement of its own, because C++ leaves the order of argument evaluation open
    // and the same seed must give the same drag.
    const Vec2 from = AnyPixel();
    game->Drag(from, AnyPixel());
}

void Monkey::PressAKey() {
    game->Press(static_cast<Key>(random.Range(0, static_cast<int>(Key::Count))));
}

void Monkey::Drive() {
    const Key key = random.Range(0, 4) > 0 ? Key::W : Key::S;
    game->Hold(key, random.Range(1.f, 12.f));
}

void Monkey::Idle() {
    game->Wait(random.Range(0.5f, 8.f));
}

void Monkey::Leave() {
    game->Background();
    game->Wait(random.Range(0.f, 20.f));
    if (random.Range(0, 3) == 0) game->LowMemory();
    game->Foreground();
}

// On a roll of 0 the game is replaced without Quit, as if it had been killed. The clocks are read
// before emplace, which destroys the old game before it builds the new one, so two games never
// share the folder. The new start lies 1 or more past the old time and may be offline.
void Monkey::Restart() {
    if (random.Range(0, 3) > 0) game->Quit();
    playedBefore += Time::PreciseRealNow();
    options.now = game->UnixNow() + random.Range(1, 100'000);
    options.online = random.Range(0, 4) > 0;
    game.emplace(options);
}

void Monkey::Reset() {
    if (RailwayGame::IsReady()) RailwayGame::Instance->ResetProgress();
}

void Monkey::Prosper() {
    if (RailwayGame::IsReady())
        RailwayGame::Instance->Progression().Grant(Reward::Of(40'000, 40, 6'000, 100, 200), "test");
}

void Monkey::FindTheWayOut() {
    // Even attempts press Escape and odd ones tap a control, since some screens may close only by
    // a button. With half a second after each, the game gets about 100 seconds before it counts as
    // stuck.
    for (int attempt = 0; attempt < TriesToGetOut; ++attempt) {
        if (IsPlayable()) return;
        attempt % 2 ? TapAControl() : game->Press(Key::Escape);
        game->Wait(0.5);
    }
    throw PlaytestError("stuck with this on screen: " + Utf8::Join(game->Texts(), " | "));
}

Vec2 Monkey::AnyPixel() {
    const int x = random.Range(0, options.launch.width);
    return {x, random.Range(0, options.launch.height)};
}

// The waits let the game start before its instance is used. The reward comes before the upgrades,
// each of which is tried once with its result ignored. The file is read after Quit, while the
// temporary folder still exists.
std::string MidGameSave() {
    const TemporaryFolder folder;
    Playtest game({.launch = {.dataFolder = folder.Path()}});
    game.Wait(3);
    game.Press(Key::Q);
    game.Wait(2);
    RailwayGame& root = *RailwayGame::Instance;
    root.Progression().Grant(Reward::Of(200'000, 100, 60'000, 250, 500), "test");
    for (const auto& upgrade : root.Balance()->baseUpgrades) root.Base().TryUpgrade(upgrade->track.key);
    game.Wait(2);
    game.Quit();
    return SaveIn(folder);
}

}  // namespace Railway

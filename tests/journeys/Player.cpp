/*
 * Plays the game frame by frame as a person would, and throws an error that quotes the texts on
 * the screen when something awaited does not come. Waiting runs through Step, which closes help
 * pages and takes timed pictures on the way. Menu taps run through TapWhereFound, which scrolls
 * the front window until the control is found or gives up. The larger moves, such as composing a
 * train or moving cargo, are chains of these, and several first bring the player to the screen
 * they start from.
 */
#include "journeys/Player.h"

#include "engine/base/Utf8.h"
#include "engine/canvas/CanvasQuery.h"
#include "engine/canvas/UiScrollView.h"
#include "engine/system/Screen.h"
#include "game/core/GameCatalog.h"
#include "game/core/GameState.h"
#include "game/core/RailwayGame.h"
#include "game/core/Unlocks.h"
#include "game/economy/Fleet.h"
#include "game/economy/GarageService.h"
#include "game/localisation/Loc.h"
#include "game/stations/CargoManager.h"
#include "game/traffic/AiTraffic.h"
#include "game/traffic/RouteGuide.h"
#include "game/trains/TrainSpawner.h"
#include "game/ui/hud/GameHints.h"
#include "game/ui/hud/ThrottleLever.h"
#include "game/ui/screens/DailyRewardWindow.h"
#include "game/ui/screens/DepotScreen.h"
#include "game/ui/screens/RailwayUIParts.h"
#include "support/MapIcons.h"

namespace Railway::Game {
namespace {

constexpr double ReactionSeconds = 0.4;  ///< also long enough for a window to fade and a list to be filled
constexpr double QuietSeconds = 2.5;     ///< with no popup for this long, no more will come
constexpr double LongestTransfer = 300;  ///< seconds
constexpr int SecondsPerPicture = 20;
constexpr int MostScrolls = 12;
constexpr float ScrollShare = 0.7f;  ///< of the window's height, in one drag

struct Popup {
    const char* name;
    const char* button;
};
constexpr Popup Popups[] = {
    {"offline", "OfflinePopup/Window/Take"},
    {"trip", "TripPopup/Window/Buttons/Ok"},
    {"level", "LevelPopup/Window/Ok"},
    {"update", "UpdatePopup/Window/Ok"},
    {"offer", "Later"},
    {"daily", "DailyWindow/Panel/TitleBar/Close"},
};

RailwayUI& Screens() {
    return *RailwayUI::Instance;
}

bool IsOn(RailwayUI::Screen screen) {
    return RailwayUI::Instance && Screens().Current() == screen;
}

// Canvas points count y from the bottom and taps from the top, so y is turned over. The half takes
// a pixel's centre to its index: on a screen 720 high, (100.5, 700.5) becomes (100, 19).
Vec2 ToPixel(Vec2 point) {
    return {point.x - 0.5f, Screen::Size().y - point.y - 0.5f};
}

/// The window that a finger would scroll now, if any.
const UiWindow* FrontWindow() {
    // An open window comes before the station window. The result is null when there is neither,
    // which TapWhereFound checks before it scrolls.
    if (const UiWindow* open = Screens().Windows().Open()) return open;
    const Ref<UiWindow>& station = Screens().Windows().view.stationWindow;
    return Widgets::IsShown(station) ? station.Get() : nullptr;
}

}  // namespace

RailwayGame& Player::TheGame() {
    return *RailwayGame::Instance;
}

void Player::Step() {
    play.Step();
    CloseHints();
    // Look moves the time of the next picture on, so a named picture also puts off the next timed
    // one.
    if (play.UnixNow() >= nextPictureAt) Look("play");
}

void Player::CloseHints() {
    // Another page may follow the one just closed, hence the loop. It waits with play.Wait, since
    // the player's own Wait goes through Step and would come straight back here.
    while (GameHints::IsOpen()) {
        play.Wait(ReactionSeconds);
        Look("hint");
        play.TapObject("Guide/OK");
    }
}

void Player::Wait(double seconds) {
    for (auto left = std::llrint(seconds * Playtest::FramesPerSecond); left > 0; --left) Step();
}

void Player::Until(const std::function<bool()>& condition, double seconds, std::string_view what) {
    // The condition is tested before the limit, so one that already holds costs no frame, and one
    // that comes true in the last allowed frame still counts: 40 frames allow 41 tests.
    for (auto left = std::llrint(seconds * Playtest::FramesPerSecond); !condition(); --left) {
        if (left <= 0) GiveUp(Format("waited {0} s in vain for {1}", seconds, what));
        Step();
    }
}

void Player::UntilShown(std::string_view text, double seconds) {
    Until([&] { return play.Shows(text); }, seconds, Format("the text \"{0}\"", text));
}

void Player::WaitForTheGame() {
    Until([] { return RailwayGame::IsReady(); }, 20, "the game to load");
    Wait(1);
}

void Player::StartAloneInTheCab() {
    Until([] { return TrainSpawner::DeployedConsist() && RailwayUI::IsDrivingScreen(); }, 20, "the cab");
    GameState& state = TheGame().State();
    state.tutorial.done = true;
    state.profile.level = 10;
    for (const Unlocks::News& news : Unlocks::PendingNews()) Unlocks::MarkSeen(news);
    RailwayUI::Instance->Windows().view.dailyWindow->showOnStart = false;
    AiTraffic::SetCount(0);
    Wait(5);
}

void Player::Look(std::string_view name) {
    nextPictureAt = play.UnixNow() + SecondsPerPicture;
    if (const char* folder = std::getenv("DOVRANA_PICTURES"))
        play.Shot(Format("{0}/{1:000}_{2}.png", folder, pictures++, name));
}

void Player::GiveUp(const std::string& why) {
    // The picture has to come before the throw. As this never returns, callers may go on to use
    // what they have just checked, such as a definition that was not null.
    Look("stuck");
    throw PlaytestError(Format("{0}. On the screen: {1}", why, Utf8::Join(play.Texts(), " | ")));
}

// In the cab

void Player::Use(Control control) {
    CloseHints();
    hands == Hands::Keyboard ? play.Press(control.key) : play.TapObject(control.button);
}

int Player::Lever() {
    return Screens().Hub()->TouchLever();
}

void Player::SetLever(int level) {
    const int row = ThrottleLever::RowOf(level);
    // The lever is read again after each move, so the loop ends on the level itself and not on a
    // number of presses. It allows Rows + 1 moves.
    for (int tries = 0; Lever() != level; ++tries) {
        if (tries > ThrottleLever::Rows) GiveUp("the lever does not move");
        CloseHints();
        if (hands == Hands::Keyboard) {
            // Row numbers grow downward, so a target with a smaller row lies above the lever and
            // needs W.
            play.Press(row < ThrottleLever::RowOf(Lever()) ? Key::W : Key::S);
        } else {
            const Rect notches = Screens().Hud().view.throttleLever->track->ScreenRect();
            // Aims at the middle of the notch: on a track 100 high with 5 rows, row 1 lies 100 *
            // 1.5 / 5 = 30 below the top.
            const float below = notches.height * (static_cast<float>(row) + 0.5f) / ThrottleLever::Rows;
            play.TapAt(ToPixel({notches.Center().x, notches.Max().y - below}));
        }
    }
}

void Player::ChooseTarget(const std::string& site) {
    Wait(ReactionSeconds);
    if (RouteGuide::TargetId() == site) return;
    Use(Map);
    Wait(ReactionSeconds);
    TapWhereFound(
        [&] {
            const UiButton* icon = FullMapIcon(site);
            return icon ? CanvasQuery::FindTap(*icon) : std::nullopt;
        },
        site);
    Look("map");
    Tap("Close");
}

void Player::ServePassengers() {
    const CargoManager& cargo = *CargoManager::Instance;
    Until([&] { return cargo.CanUseDoors(); }, 2, "a platform at the doors");
    Wait(ReactionSeconds);
    Use(Doors);
    // The same control opens and closes the doors, so the second press must wait until the service
    // is complete.
    Until([&] { return cargo.PassengerServiceComplete(); }, LongestTransfer, "the passengers");
    Wait(ReactionSeconds);
    Look("boarded");
    Use(Doors);
    Until([&] { return !cargo.DoorsOpen(); }, 2, "the doors to close");
}

void Player::Load() {
    Transfer(Loc::T("station.btn_load"));
}

void Player::Unload() {
    Transfer(Loc::T("station.btn_unload"));
}

void Player::Transfer(std::string_view label) {
    const CargoManager& cargo = *CargoManager::Instance;
    Wait(ReactionSeconds);
    if (!FrontWindow()) Tap("StationCollapsed");
    Look("station");
    TapLabel(label);
    // Gives the transfer time to begin; before that the cargo is not busy either, and the wait
    // below would end at once. A transfer that is over sooner does no harm.
    Wait(3);
    Look("transfer");
    Until([&] { return !cargo.IsBusy(); }, LongestTransfer, "the transfer to end");
    Wait(ReactionSeconds);
    Look("transferred");
}

// In the menus

void Player::Tap(std::string_view object) {
    TapWhereFound([&] { return CanvasQuery::FindTapByName(object); }, object);
}

void Player::TapLabel(std::string_view text) {
    TapWhereFound([&] { return CanvasQuery::FindTapByText(text); }, text);
}

void Player::TapWhereFound(const Finder& find, std::string_view what) {
    CloseHints();
    if (!find() && !IsOn(RailwayUI::Screen::Driving)) ClosePopups();
    // First down to the end of the list, then back up to its top.
    for (int scrolls = 0; !find(); ++scrolls) {
        // Scrolls 0 to 11 go down and 12 to 35 go up, twice as many, because the list may not have
        // stood at its top at first. Without a window to scroll, the first miss is final.
        if (!FrontWindow() || scrolls == 3 * MostScrolls) GiveUp(Format("\"{0}\" cannot be tapped", what));
        ScrollWindow(scrolls < MostScrolls ? ScrollShare : -ScrollShare);
    }
    // Searches once more, so that the tap goes to where the control stands after the last scroll.
    play.TapAt(ToPixel(*find()));
    Wait(ReactionSeconds);
}

void Player::ScrollWindow(float screens) {
    // A positive share drags the finger upward and so shows what is further down. In a view 400
    // high, 0.7 gives a drag of 280, from 140 below the centre to 140 above it.
    const Rect view = FrontWindow()->scroll->Frame().ScreenRect();
    const Vec2 half(0, view.height * screens / 2);
    play.Drag(ToPixel(view.Center() - half), ToPixel(view.Center() + half));
}

void Player::OpenWindow(std::string_view name) {
    if (IsOn(RailwayUI::Screen::Driving)) {
        Use(PauseMenu);
        Wait(ReactionSeconds);
        Tap(Format("PauseMenu/Window/{0}", name));
    } else {
        const std::string left = Format("LeftMenu/{0}", name);
        // The left menu is asked first; if the tile is in neither, Tap gives up with the name from
        // the right one.
        Tap(CanvasQuery::FindTapByName(left) ? left : Format("RightMenu/{0}", name));
    }
    Look(name);
}

void Player::CloseWindow() {
    Look("done");
    Tap("TitleBar/Close");
    if (Screens().Pause().IsOpen()) Tap("PauseMenu/Window/Resume");
    if (!IsOn(RailwayUI::Screen::Driving)) ClosePopups();
}

std::vector<std::string> Player::ClosePopups() {
    std::vector<std::string> closed;
    // Ends after seven rounds of 0.4 s without a popup. A closed one sets the count back, because
    // another may follow it.
    for (double quiet = 0; quiet < QuietSeconds; quiet += ReactionSeconds) {
        Wait(ReactionSeconds);
        for (const Popup& popup : Popups) {
            if (!CanvasQuery::FindTapByName(popup.button)) continue;
            Wait(1);
            // Looks again after a second, and leaves alone a popup that has gone or can no longer
            // be tapped.
            if (!CanvasQuery::FindTapByName(popup.button)) continue;
            Look(popup.name);
            Tap(popup.button);
            closed.emplace_back(popup.name);
            quiet = 0;
        }
    }
    return closed;
}

std::vector<std::string> Player::ReturnToDepot() {
    if (IsOn(RailwayUI::Screen::Consist)) Tap("Consist/Back");
    if (IsOn(RailwayUI::Screen::Driving)) {
        Use(PauseMenu);
        Wait(ReactionSeconds);
        Look("pause");
        Tap("PauseMenu/Window/ToDepot");
    }
    return ClosePopups();
}

void Player::EnterConsistEditor() {
    if (IsOn(RailwayUI::Screen::Consist)) return;
    if (!IsOn(RailwayUI::Screen::Depot)) ReturnToDepot();
    Look("depot");
    // This button also buys a locomotive that is not owned yet, as ChooseLocomotive uses it, so
    // the depot must be showing one that is.
    Tap("Depot/Main");
}

void Player::ChooseLocomotive(std::string_view id) {
    ReturnToDepot();
    const auto definition = TheGame().Catalog()->Locomotive(id);
    if (!definition) GiveUp(Format("the catalog has no locomotive {0}", id));
    const auto shown = [&] { return Screens().Depot().view.locoName->Text() == definition->LocalizedName(); };
    for (std::size_t turns = 0; !shown(); ++turns) {
        // As many turns as there are locomotives lead past all the plates, so one not seen by then
        // will not come.
        if (turns == TheGame().Catalog()->locomotives.size()) GiveUp(Format("the depot never shows {0}", id));
        Tap("NamePlate/Next");
    }
    if (!TheGame().Fleet().OwnsLocomotive(id)) {
        Look("locomotive");
        Tap("Depot/Main");
        if (!TheGame().Fleet().OwnsLocomotive(id)) GiveUp(Format("{0} could not be bought", id));
    }
    Tap("Depot/Main");
    // The plates were compared by their localized name; this check goes by id.
    const auto chosen = TheGame().Fleet().Definition(TheGame().Garage().SelectedLocomotive());
    if (!chosen || chosen->id != id) GiveUp(Format("{0} was not taken for the train", id));
}

void Player::BuyWagon(std::string_view id) {
    EnterConsistEditor();
    Tap("AddWagon");
    Look("wagons");
    Tap(Format("buy_{0}/Buttons/Main", id));
    CloseWindow();
}

void Player::ComposeTrain(const std::vector<std::string>& ids) {
    EnterConsistEditor();
    for (auto coupled = TheGame().State().train.wagons.size(); coupled > 0; --coupled) Tap("Remove");
    Tap("AddWagon");
    for (const std::string& id : ids) {
        // Looked up anew for each id, since the tap before has changed which wagons are free. For
        // two coaches with one spare, uid 7, the taps go to w7 and then to buy_coach.
        const auto& owned = TheGame().Fleet().Wagons();
        const auto spare = std::ranges::find_if(
            owned, [&](const auto& wagon) { return wagon->defId == id && !TheGame().Garage().IsInTrain(wagon); });
        Tap((spare == owned.end() ? "buy_" + id : Format("w{0}", (*spare)->uid)) + "/Buttons/Main");
    }
    // Counts on a purchase coupling the wagon as well, and so also notices one that failed.
    if (TheGame().State().train.wagons.size() != ids.size()) GiveUp("a wagon is missing from the train");
    CloseWindow();
}

void Player::Depart() {
    if (IsOn(RailwayUI::Screen::Driving)) return;
    EnterConsistEditor();
    Look("consist");
    Tap("Consist/Depart");
    Until([] { return IsOn(RailwayUI::Screen::Driving); }, 10, "the departure");
    Wait(1);
    Look("departed");
}

}  // namespace Railway::Game

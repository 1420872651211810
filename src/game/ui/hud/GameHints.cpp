/*
 * Shows help pages one at a time in a single window, and queues those that can't come up yet. Show
 * and ShowAgain resolve the key, see that the page is marked as seen and either display or queue
 * it; Close brings up the next in line. The static page state ties these together, and the
 * graphics screen sets the current page aside and puts it back through the suspend and resume
 * calls.
 */
#include "game/ui/hud/GameHints.h"

#include "game/core/Analytics.h"
#include "game/core/CatalogDefinitions.h"
#include "game/core/GamePause.h"
#include "game/core/GameState.h"
#include "game/core/RailwayGame.h"
#include "game/economy/Tutorial.h"
#include "game/graphics/GraphicsMaster.h"
#include "game/stations/CargoManager.h"
#include "game/track/CargoStation.h"
#include "game/ui/hud/hints/DrivingHints.h"
#include "game/ui/hud/hints/HintWindow.h"
#include "game/ui/kit/UiKit.h"

#include <algorithm>
#include <deque>

namespace Railway::Game {
namespace {

constexpr std::string_view GraphicsPage = "graphics";
constexpr int SortingOrder = 1150;
constexpr int OverGraphicsOrder = 2001;

constexpr const char* HelpName = "SectionHelp";
constexpr Color HelpColor{0.19f, 0.44f, 0.79f, 1};
constexpr Vec2 HelpAlone{-16, -16};  ///< from the top right of a bar that has no close button
constexpr float HelpSize = 64, HelpGap = 12;
constexpr int HelpFontSize = 38, SmallestHeading = 20;

struct Pages {
    Ref<HintWindow> window;
    std::deque<std::string> queue;
    std::string showing;
    std::string suspended;  ///< what was on screen when the graphics screen opened
    DrivingHints driving;
};

Pages pages;  ///< also the owner of the pause

const StartupHook resetHook(StartupHook::Reset, &GameHints::ResetStatics);

// At a stop the general key "station" gives way to the page for its kind, "passengers" or
// "warehouse"; other keys, and "station" away from a stop, pass unchanged. Seen and queued pages
// are therefore compared by the resolved key.
std::string StationPage(const std::string& key) {
    const CargoStation* zone = CargoManager::Instance ? CargoManager::Instance->CurrentStation() : nullptr;
    if (key != "station" || !zone) return key;
    if (zone->Kind() == FactoryKind::Station) return "passengers";
    return zone->Kind() == FactoryKind::PlayerBase ? "warehouse" : key;
}

bool IsQueued(const std::string& key) {
    return std::ranges::count(pages.queue, key) > 0;
}

// The caller must have checked that the game is ready. The queue isn't part of the saved state, so
// a page still waiting when the game ends won't come up by itself again.
void MarkSeen(const std::string& key) {
    RailwayGame::Instance->State().hintsSeen.push_back(key);
    RailwayGame::Instance->RequestSave();
    Analytics::Event("hint", {{"id", key}});
}

void Close();

void Display(const std::string& key) {
    if (!pages.window) pages.window = HintWindow::Build(Close);
    pages.showing = key;
    GamePause::Set(&pages, HintPages::TraitsOf(key).pauses);
    pages.window->Show(key, GraphicsMaster::IsOpen() ? OverGraphicsOrder : SortingOrder);
}

// Leaves the pause and the queue alone, which is what sets it apart from Close.
void Hide() {
    pages.showing.clear();
    if (pages.window) pages.window->Owner().SetActive(false);
}

void Close() {
    Hide();
    GamePause::Set(&pages, false);
    if (pages.queue.empty() || GraphicsMaster::IsOpen() || !RailwayGame::IsReady()) return;
    // Taken out before the pop, which destroys the string at the front that Display is to read.
    const std::string next = std::move(pages.queue.front());
    pages.queue.pop_front();
    Display(next);
}

/// Keeps the heading left of `right`, and a centred one centred.
void Narrow(UiText& heading, float right) {
    UiRect& frame = heading.Frame();
    right = std::min(frame.OffsetMax().x, right);
    // Offsets from the right edge are negative: with no close button the limit is -16 - 64 - 12 =
    // -92, and a centred heading gets 92 on the left to match.
    const float left = heading.Alignment() == Anchor::MiddleCenter ? -right : frame.OffsetMin().x;
    frame.SetOffsets({left, frame.OffsetMin().y}, {right, frame.OffsetMax().y});
    heading.SetBestFit(SmallestHeading, heading.FontSize());
}

}  // namespace

bool GameHints::IsOpen() {
    return pages.window && pages.window->Owner().IsActiveSelf();
}

const std::string& GameHints::Showing() {
    return pages.showing;
}

bool GameHints::Seen(const std::string& key) {
    return RailwayGame::IsReady() && std::ranges::count(RailwayGame::Instance->State().hintsSeen, key) > 0;
}

void GameHints::Show(const std::string& key) {
    if (key.empty() || !RailwayGame::IsReady()) return;
    const std::string page = StationPage(key);
    // Returns before the page is marked, so one held back by the lesson can still come up later.
    if (Tutorial::Active() && !HintPages::TraitsOf(page).duringTutorial) return;
    if (Seen(page) || page == pages.showing || IsQueued(page)) return;
    MarkSeen(page);
    if (IsOpen() || GraphicsMaster::IsOpen())
        pages.queue.push_back(page);
    else
        Display(page);
}

void GameHints::ShowAgain(const std::string& key) {
    if (key.empty() || !RailwayGame::IsReady()) return;
    const std::string page = StationPage(key);
    if (page == pages.showing) return;
    if (!Seen(page)) MarkSeen(page);
    // Over the graphics screen only its own page may open; another waits in the queue, unless it
    // is the suspended one, which comes back without queueing.
    if (!IsOpen() && (!GraphicsMaster::IsOpen() || page == GraphicsPage))
        Display(page);
    else if (page != pages.suspended && !IsQueued(page))
        pages.queue.push_back(page);
}

void GameHints::Tick() {
    if (IsOpen()) pages.window->Refresh();
    pages.driving.Tick();
}

void GameHints::AddHelp(const Ref<UiText>& heading, const Ref<UiButton>& close, const std::string& key) {
    Object* bar = heading ? heading->Owner().Parent() : nullptr;
    // Finding an earlier button by name makes a second call for the same bar do nothing.
    if (!bar || key.empty() || bar->Find(HelpName)) return;

    const Vec2 corner = close ? Vec2(close->Frame().OffsetMin().x - HelpGap, close->Frame().OffsetMax().y) : HelpAlone;
    UiButton& help =
        UiKit::MakeButton(*bar, HelpName, heading->GetFont(), "?", HelpColor, HelpFontSize, [key] { ShowAgain(key); });
    help.Frame().Place(At::TopRight(corner, Vec2(HelpSize)));
    help.Owner().GetInChildren<UiText>()->SetBold();
    if (const UiImage* face = close ? close->Owner().Get<UiImage>() : nullptr)
        help.Owner().Get<UiImage>()->SetSprite(face->GetSprite()).SetType(face->GetType());
    Narrow(*heading, corner.x - HelpSize - HelpGap);
}

void GameHints::SuspendForGraphics() {
    pages.suspended = pages.showing;
    Hide();
}

// Close moves the queue on only when GraphicsMaster no longer reports itself open, so the call
// belongs after that. Either branch also takes the graphics screen's own page off if it is still
// up.
void GameHints::ResumeAfterGraphics() {
    const std::string held = std::exchange(pages.suspended, {});
    if (!held.empty() && RailwayGame::IsReady())
        Display(held);
    else
        Close();
}

bool GameHints::IsGraphicsHelpCanvas(const Canvas& canvas) {
    return pages.showing == GraphicsPage && IsOpen() && canvas.Owner().IsWithin(pages.window->Owner());
}

bool GameHints::CloseGraphicsHelp() {
    if (pages.showing != GraphicsPage) return false;
    Close();
    return true;
}

void GameHints::ResetStatics() {
    pages = {};
}

}  // namespace Railway::Game

/*
 * Opens, closes and fills the menu windows, and keeps `openWindow` as the single one that is open.
 * `SetUp` comes first, as it gives the windows their lists and handlers. `OpenWindow` then passes
 * the gate, swaps the windows and refreshes the UI. `FillWindow` points `list` at the window's own
 * list and runs the body, which emits its items through `CardOrRow` and `LockedLine`. Hints and
 * gates come from one table, looked up by the window's address.
 */
#include "game/ui/screens/MenuWindows.h"

#include "game/core/Analytics.h"
#include "game/core/RailwayGame.h"
#include "game/core/Unlocks.h"
#include "game/core/VehiclePrefabs.h"
#include "game/ui/hud/GameHints.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/Widgets.h"
#include "game/ui/screens/CardLayouts.h"
#include "game/ui/screens/DailyRewardWindow.h"
#include "game/ui/screens/RailwayUI.h"
#include "game/ui/screens/WagonPicker.h"
#include "game/ui/windows/WindowBodies.h"

namespace Railway::Game {
namespace {

using Widgets::Sized;
using Widgets::Tinted;

constexpr float ItemRowHeight = 80;

// `window` is a pointer to a member, so that the table can be constant while the windows
// themselves differ with each view.
struct WindowTraits {
    Ref<UiWindow> MenuWindowsView::*window;
    const char* hint;  ///< the page that its help button opens
    bool hintOnFirstOpening;
    std::optional<Feature> gate;
};

constexpr WindowTraits AuthoredWindows[] = {
    {&MenuWindowsView::shopWindow, "shop", true, Feature::Shop},
    {&MenuWindowsView::baseWindow, "base", true, Feature::BaseUpgrades},
    {&MenuWindowsView::factoriesWindow, "factories", true, Feature::FactoriesView},
    {&MenuWindowsView::tasksWindow, "tasks", true, {}},
    {&MenuWindowsView::achievementsWindow, "achievements", true, Feature::Achievements},
    {&MenuWindowsView::exchangeWindow, "exchange", true, Feature::Exchange},
    {&MenuWindowsView::passWindow, "pass", true, Feature::BattlePass},
    {&MenuWindowsView::settingsWindow, "settings", false, {}},
    {&MenuWindowsView::leaderboardWindow, "leaderboard", false, Feature::Leaderboard},
    {&MenuWindowsView::wagonPicker, "wagons", true, {}},
    {&MenuWindowsView::stationWindow, "station", true, {}},
};
// The answer for a window that is not in the table, such as `promoWindow`. Its null member pointer
// must never be applied to a view, so it stays outside the array that `TraitsOf` walks.
constexpr WindowTraits ContestWindow{nullptr, "video_promo", false, {}};

const WindowTraits& TraitsOf(const MenuWindowsView& view, const UiWindow& window) {
    for (const WindowTraits& traits : AuthoredWindows)
        if (view.*traits.window == &window) return traits;
    return ContestWindow;
}

}  // namespace

// Leaves out `stationWindow`, so neither `SetupWindow` nor `HideAll` touches it. Entries may be
// null, and whoever walks the array has to expect that.
std::array<Ref<UiWindow>, 11> MenuWindows::AllWindows() const {
    return {view.shopWindow,         view.baseWindow,     view.factoriesWindow, view.tasksWindow,
            view.achievementsWindow, view.exchangeWindow, view.passWindow,      view.settingsWindow,
            view.leaderboardWindow,  view.wagonPicker,    promoWindow};
}

bool MenuWindows::DailyWindowOpen() const {
    return view.dailyWindow && view.dailyWindow->IsOpen();
}

void MenuWindows::SetUp() {
    for (UiWindow* window : AllWindows())
        if (window) SetupWindow(*window);
    // Gets the fade and the help button but no list or handlers, since it is filled and closed
    // elsewhere.
    if (view.stationWindow) Dress(*view.stationWindow);
    if (DailyRewardWindow* daily = view.dailyWindow) {
        UiFade::Attach(daily->Owner(), daily->panel);
        GameHints::AddHelp(daily->title, daily->closeButton, "daily");
    }
}

void MenuWindows::Dress(UiWindow& window) const {
    UiFade::Attach(window.Owner());
    GameHints::AddHelp(window.title, window.closeButton, TraitsOf(view, window).hint);
}

void MenuWindows::SetupWindow(UiWindow& window) {
    Dress(window);
    window.list = view.rowTemplates ? std::make_shared<UiList>(window.content, view.rowTemplates)
                                    : std::make_shared<UiList>(window.content, UiKit::DefaultFont());
    window.list->Clicked.Add(&ui, &RailwayUI::Refresh);
    // The handler holds the window by reference, so the window has to live as long as its own
    // event can be raised.
    window.CloseRequested.Add(this, [this, &window] { CloseWindow(window); });
    window.TabChanged.Add(this, [this](int) { ui.Refresh(); });
    window.Owner().SetActive(false);
}

// Null does not mean that there is no page: the settings and leaderboard windows have one behind
// their help button, but it does not come up by itself.
const char* MenuWindows::HintFor(const UiWindow& window) const {
    const WindowTraits& traits = TraitsOf(view, window);
    return traits.hintOnFirstOpening ? traits.hint : nullptr;
}

std::optional<Feature> MenuWindows::WindowFeature(const UiWindow* window) const {
    return window ? TraitsOf(view, *window).gate : std::nullopt;
}

bool MenuWindows::GateWindow(const UiWindow& window) {
    const std::optional<Feature> feature = WindowFeature(&window);
    return !feature || ui.GateFeature(*feature);
}

// Does nothing for a null window, before the game is ready, or when the gate refuses. `openWindow`
// is set before the calls that follow, because code they reach may ask which window is open, as
// `CardSize` does.
void MenuWindows::OpenWindow(const Ref<UiWindow>& window) {
    if (!window || !RailwayGame::IsReady() || !GateWindow(*window)) return;

    // Taken out and emptied whichever window opens, so that a source counts for one opening only.
    const std::string source = std::exchange(shopSource, {});
    // Opening the shop while it is already open is not reported again.
    if (window == view.shopWindow && window != openWindow)
        Analytics::Event("shop", {{"source", source.empty() ? "button" : source}});

    if (openWindow && openWindow != window) UiFade::Hide(openWindow->Owner());
    openWindow = window;
    UiFade::Show(window->Owner());
    window->Owner().SetAsLastSibling();
    ui.Bodies().OnOpened(*window);
    if (const char* hint = HintFor(*window)) GameHints::Show(hint);

    // A window with tabs selects its active tab again. One without tabs drops its old rows and its
    // scroll position, so that it does not start where the last visit ended.
    if (!window->tabs.empty()) {
        window->SetTab(window->ActiveTab());
    } else {
        if (window->list) window->list->Clear();
        if (window->scroll) window->scroll->SetVerticalPosition(1);
    }
    ui.UpdatePause();
    ui.Refresh();
}

void MenuWindows::OpenBaseTab(int tab) {
    OpenWindow(view.baseWindow);
    // The tab is set after the opening, which selects the former one. The signed size compares
    // cleanly with an `int`: with 2 tabs, 1 is selected and 2 is ignored.
    if (view.baseWindow && std::ssize(view.baseWindow->tabs) > tab) view.baseWindow->SetTab(tab);
}

void MenuWindows::CloseWindow(const Ref<UiWindow>& window) {
    if (!window) return;
    UiFade::Hide(window->Owner());
    // Closing a window that is not the open one must leave the record of the open one alone.
    if (window == openWindow) openWindow = nullptr;
    ui.UpdatePause();
    ui.Refresh();
    VehiclePrefabs::RequestCollect();
}

// Unlike `CloseWindow` it updates neither the pause nor the UI, which is left to the caller.
void MenuWindows::HideAll() {
    for (const Ref<UiWindow>& window : AllWindows()) Widgets::SetActive(window, false);
    openWindow = nullptr;
}

void MenuWindows::FillWindow(UiWindow& window) {
    // Shares ownership of the list, and leaves it set after the pass. `List`, `CardOrRow` and
    // `LockedLine` all write to it, so they need a window to have been filled first.
    list = window.list;
    if (!list) return;
    list->Begin();
    try {
        if (view.wagonPicker == &window)
            ui.Picker().FillWagonPicker();
        else
            ui.Bodies().Fill(window);
    } catch (...) {
        // Whatever was thrown, the rows before it stay and the window stays usable; the next pass tries again.
        const Log::Caught fault = Log::CurrentException();
        list->Line("error", Tinted("ff7070", fault.ShortType() + ": " + fault.message), 40);
    }
    // Stands after the handler, so that `Begin` gets its `End` even when a body has thrown.
    list->End();
}

Vec2 MenuWindows::CardSize(std::string_view grid) const {
    if (grid == "research") return researchCardSize;
    if (grid == "staff") return staffCardSize;
    // The first test matters where the layout has no picker: with no window open, null would equal
    // null and give the picker's size.
    return openWindow && openWindow == view.wagonPicker ? pickerCardSize : shopCardSize;
}

// Cards get a size only from templates of version 2 or later; older ones are passed zero. The
// result is null when a row was emitted, so callers must check it, and it is the card's own rect
// when the card has no button.
UiRect* MenuWindows::CardOrRow(std::string_view grid, std::string_view key, const MenuItem& item) {
    const bool cardsStretch = view.rowTemplates && view.rowTemplates->version > 1;
    ProductCard* card = list->Card(grid, key, cardsStretch ? CardSize(grid) : Vec2(0));
    if (!card) {
        EmitRow(key, item);
        return nullptr;
    }
    if (cardsStretch && (grid == "research" || grid == "staff")) CardLayouts::BigCard(*card, grid == "research");
    card->Set(item.photo, item.sprite, item.title, item.info, item.main.label, item.main.enabled, item.main.action,
              item.second.label, item.second.enabled, item.second.action, item.ribbon);
    return card->button ? &card->button->Frame() : card->Owner().Get<UiRect>();
}

// Puts title and ribbon on the first line and the info, smaller, on the second. An empty ribbon or
// info leaves no gap, and an empty second label makes a row with one button instead of two.
void MenuWindows::EmitRow(std::string_view key, const MenuItem& item) {
    std::string text = "<b>" + item.title + "</b>";
    if (!item.ribbon.empty()) text += "  " + Tinted("7fd17f", item.ribbon);
    if (!item.info.empty()) text += "\n" + Sized(20, item.info);
    if (item.second.label.empty())
        list->ActionRow(key, text, item.main.label, item.main.enabled, item.main.action, ItemRowHeight);
    else
        list->Buttons(key, text, {item.main.label, item.second.label}, {item.main.enabled, item.second.enabled},
                      {item.main.action, item.second.action}, {}, ItemRowHeight);
}

void MenuWindows::LockedLine(std::string_view key, Feature feature) {
    list->Line(key, Tinted("ffb060", Unlocks::LockedText(feature)), 44);
}

}  // namespace Railway::Game

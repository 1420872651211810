/*
 * Announces new levels and newly opened features in one popup with two modes. OnLevelUp gathers
 * levels in pendingLevels, and ShowPendingLevel turns the whole set into one popup with a card for
 * each unlock, up to the limit of the row. CloseLevel fades it out and then goes on to the news,
 * or from the news to levels that came meanwhile. newsMode tells which of the two the popup holds,
 * and so which title it bears and what follows it. Cards on show and cards fading out are kept in
 * separate lists, so that a popup can be refilled during the fade.
 */
#include "game/ui/screens/LevelPopup.h"

#include "game/core/Analytics.h"
#include "game/core/GameCatalog.h"
#include "game/core/Progression.h"
#include "game/core/RailwayGame.h"
#include "game/economy/BaseService.h"
#include "game/localisation/Loc.h"
#include "game/localisation/LocalizedText.h"
#include "game/ui/kit/GameIcons.h"
#include "game/ui/kit/UiFade.h"
#include "game/ui/screens/CardLayouts.h"
#include "game/ui/screens/MenuTiles.h"
#include "game/ui/screens/MenuWindows.h"
#include "game/ui/screens/ModelPreview.h"
#include "game/ui/screens/RailwayUI.h"
#include "game/ui/screens/TripResult.h"
#include "game/ui/screens/UiSounds.h"
#include "game/ui/windows/WindowBodies.h"

namespace Railway::Game {
namespace {

using namespace Widgets;

// Bounds both kinds of popup: AddCard refuses a sixth card, and the news is cut to this number.
constexpr std::size_t MostCards = 5;
constexpr const char* LevelTitle = "ui.level.title";
constexpr const char* NewsTitle = "unlock.title";
constexpr int UpgradesTab = 0, StaffTab = 1, ResearchTab = 2;

/// Where the news of a feature leads: the tile that lends its icon, and the window, unless it takes more than opening.
struct Destination {
    std::string_view key;
    Ref<MenuButton> MenuTilesView::*tile;
    // Null where TryNews must open a tab of the base or press the tile instead.
    Ref<UiWindow> MenuWindowsView::*window;
};

constexpr Destination Destinations[] = {
    {"daily_reward", &MenuTilesView::dailyButton, &MenuWindowsView::shopWindow},
    {"base", &MenuTilesView::baseButton, nullptr},
    {"research", &MenuTilesView::baseButton, nullptr},
    {"staff", &MenuTilesView::baseButton, nullptr},
    {"exchange", &MenuTilesView::exchangeButton, &MenuWindowsView::exchangeWindow},
    {"achievements", &MenuTilesView::achievementsButton, &MenuWindowsView::achievementsWindow},
    {"pass", &MenuTilesView::passButton, &MenuWindowsView::passWindow},
    {"factory_buy", &MenuTilesView::factoriesButton, &MenuWindowsView::factoriesWindow},
    {"factories", &MenuTilesView::factoriesButton, &MenuWindowsView::factoriesWindow},
    {"leaderboard", &MenuTilesView::leaderboardButton, nullptr},
    {"shop", &MenuTilesView::shopButton, &MenuWindowsView::shopWindow},
};
// The fallback for a key that the table doesn't list, so DestinationOf has a result for every key.
constexpr Destination Tasks{"", &MenuTilesView::tasksButton, &MenuWindowsView::tasksWindow};

const Destination& DestinationOf(std::string_view key) {
    for (const Destination& destination : Destinations)
        if (destination.key == key) return destination;
    return Tasks;
}

/// The icon of the tile that the news leads to.
SpritePtr NewsIcon(const MenuTilesView& tiles, const Unlocks::News& news) {
    // The table holds pointers to members, so the same entry works for whichever view is passed
    // in; the tile itself may be absent.
    const MenuButton* tile = tiles.*DestinationOf(news.key).tile;
    return tile && tile->icon ? tile->icon->GetSprite() : nullptr;
}

// Research falls back to the upgrades while there is no research center, and so does a key that is
// neither staff nor research.
int BaseTabFor(std::string_view key) {
    if (key == "staff") return StaffTab;
    return key == "research" && RailwayGame::Instance->Base().HasResearchCenter() ? ResearchTab : UpgradesTab;
}

bool OnTheLine(const RailwayUI& ui) {
    return ui.Current() == RailwayUI::Screen::Transition || ui.Current() == RailwayUI::Screen::Driving;
}

}  // namespace

void LevelPopup::Wire() {
    UiFade::Attach(view.levelPopup);
    On(view.levelOkButton, [this] { CloseLevel(); });
}

void LevelPopup::OnGameReady() {
    // Letting go of the earlier progression first keeps a second call from leaving the handler on
    // it, and levels still pending from before are dropped.
    Unsubscribe();
    boundProgression = RailwayGame::Instance->Progression();
    boundProgression->LevelUp.Add(this, &LevelPopup::OnLevelUp);
    pendingLevels.clear();
    SetActive(view.levelPopup, false);
}

void LevelPopup::Unsubscribe() {
    // The member is cleared as it is read, so calling this again does nothing.
    if (Progression* progression = std::exchange(boundProgression, nullptr)) progression->LevelUp.RemoveAll(this);
}

void LevelPopup::OnLevelUp(int level) {
    pendingLevels.insert(level);
    ui.Sounds().PlayLevelUp(1);
    // On the line the level stays in pendingLevels after its banner, until ShowPendingLevel is
    // called at a good moment. In the menus it is tried at once.
    if (OnTheLine(ui))
        ui.SpawnBanner(Loc::T("ui.level.banner", level));
    else
        ShowPendingLevel();
}

bool LevelPopup::IsGoodMoment() const {
    return view.levelPopup && !OnTheLine(ui) && !ui.Trip().IsShown();
}

void LevelPopup::ShowPendingLevel() {
    if (pendingLevels.empty()) return ShowPendingNews();
    // An open level popup is filled anew, but open news is left alone: CloseLevel returns to the
    // pending levels once the news has faded out.
    if (!IsGoodMoment() || (IsShown() && newsMode)) return;

    // Levels 4, 5 and 6 together give one popup that shows 6 and the unlocks of all three. The set
    // is sorted and was found not empty above, so its last element is the highest.
    const std::set<int> levels = std::exchange(pendingLevels, {});
    const int highest = *levels.rbegin();
    DestroyCards();
    const int count = ShowUnlocks(levels);
    SetText(view.levelNumberText, std::to_string(highest));
    SetText(view.levelUnlocksText, count > 0 ? Loc::T("ui.level.unlocked", count) : Loc::T("ui.level.nothing"));
    // newsMode can still be set here if a news popup is no longer shown but its fade has not yet
    // run the callback that ends the mode.
    EndNewsMode();
    UiFade::Show(view.levelPopup);
    ui.SpawnBanner(Loc::T("ui.level.banner", highest));
}

int LevelPopup::ShowUnlocks(const std::set<int>& levels) {
    const GameCatalog* catalog = RailwayGame::Instance->Catalog();
    if (!catalog) return 0;
    int count = 0;
    const auto announce = [&](const std::shared_ptr<Texture>& photo, const SpritePtr& icon, const Described& item,
                              std::string_view kindKey) {
        // Counted before a card is asked for: seven unlocks give five cards and a subtitle that
        // says seven.
        ++count;
        if (ProductCard* card = AddCard({180, 230}, false))
            card->Set(photo, icon, item.LocalizedName(), Loc::T(kindKey), "", false, {});
    };
    // Factories come first, then locomotives, then wagons, so when the row is full it is the later
    // kinds that go without a card. An item matches only its exact level: one that needs level 5
    // is missed unless 5 itself is in the set.
    for (const auto& factory : catalog->factories)
        if (factory && factory->purchasable && levels.contains(Unlocks::FactoryBuyLevel(factory.get())))
            announce(nullptr, GameIcons::Factory(factory.get()), *factory, "ui.level.unlock_factory");
    for (const auto& locomotive : catalog->locomotives)
        if (locomotive && levels.contains(locomotive->requiredLevel))
            announce(ModelPreview::For(locomotive), ui.locoCardIcon, *locomotive, "ui.level.unlock_loco");
    for (const auto& wagon : catalog->wagons)
        if (wagon && levels.contains(wagon->requiredLevel))
            announce(ModelPreview::For(wagon), ui.wagonCardIcon, *wagon, "ui.level.unlock_wagon");
    return count;
}

void LevelPopup::ShowPendingNews() {
    // Levels go before news, so nothing is shown here while some are pending, nor over a popup
    // that is already open.
    if (!IsGoodMoment() || IsShown() || ui.Current() == RailwayUI::Screen::Loading || !pendingLevels.empty()) return;
    std::vector<Unlocks::News> pending = Unlocks::PendingNews();
    if (pending.empty()) return;
    // What does not fit stays news for the next popup, rather than be marked as seen unseen.
    if (pending.size() > MostCards) pending.resize(MostCards);

    newsMode = true;
    DestroyCards();
    SetTitleKey(NewsTitle);
    SetText(view.levelNumberText, "!");
    SetText(view.levelUnlocksText,
            pending.size() == 1 ? Loc::T("unlock.subtitle_one") : Loc::T("unlock.subtitle", pending.size()));
    for (const Unlocks::News& news : pending) {
        // Up to three cards are 220 wide, and four or five are 180, so that a full row takes 900
        // before any spacing.
        if (ProductCard* card = AddCard({pending.size() < 4 ? 220 : 180, 240}, true)) {
            card->Set(nullptr, NewsIcon(ui.Tiles().view, news), news.Name(),
                      "<size=17>" + news.Description() + "</size>", Loc::T("unlock.try"), true, {});
            // The key is captured on its own, as the list of news is gone by the time the button
            // is pressed.
            OnlyOn(card->button, [this, key = news.key] { TryNews(key); });
        }
        Unlocks::MarkSeen(news);
    }
    UiFade::Show(view.levelPopup);
    ui.Sounds().PlayLevelUp(0.6f);
}

ProductCard* LevelPopup::AddCard(Vec2 size, bool hasButton) {
    const UiRowTemplates* templates = ui.Windows().view.rowTemplates;
    // The size of unlockCards is both the limit and the number in the name, so the cards run from
    // Card0 to Card4.
    if (unlockCards.size() >= MostCards || !view.levelUnlocksRow || !templates || !templates->card) return nullptr;
    ProductCard& card = Ui::Clone(*templates->card, view.levelUnlocksRow, "Card" + std::to_string(unlockCards.size()));
    Ui::Element(card).FixSize(size).Frame().SetSize(size);
    CardLayouts::Announcement(card, hasButton);
    unlockCards.emplace_back(card.Owner());
    return &card;
}

void LevelPopup::DestroyCards() {
    DestroyLeaving();
    // The list is emptied before its cards are destroyed, and a card that is already gone is
    // skipped.
    for (Object* card : std::exchange(unlockCards, {}))
        if (card) card->DestroyNow();
}

void LevelPopup::DestroyLeaving() {
    for (Object* card : std::exchange(leavingCards, {}))
        if (card) card->DestroyNow();
}

void LevelPopup::CloseLevel() {
    // A level that comes while it fades out fills it anew with cards of its own, which stay.
    std::ranges::move(std::exchange(unlockCards, {}), std::back_inserter(leavingCards));
    // The mode is captured now because EndNewsMode clears newsMode before the callback decides
    // what comes next.
    UiFade::Hide(view.levelPopup, [this, closingNews = newsMode] {
        DestroyLeaving();
        EndNewsMode();
        // One page of news at a time: what did not fit waits for the next return to the depot.
        if (!closingNews)
            ShowPendingNews();
        else if (!pendingLevels.empty())
            ShowPendingLevel();
    });
    ui.Refresh();
}

void LevelPopup::EndNewsMode() {
    // Does nothing outside news mode, so it may be called from any path that ends or replaces the
    // news.
    if (std::exchange(newsMode, false)) SetTitleKey(LevelTitle);
}

// The caption is recognised by the key it has now, which is one of the two titles, so it is found
// again after each swap and the other captions keep their keys.
void LevelPopup::SetTitleKey(const std::string& key) const {
    for (LocalizedText* caption : view.levelPopup->GetAllInChildren<LocalizedText>(Include::Inactive))
        if (caption->key == LevelTitle || caption->key == NewsTitle) return caption->SetKey(key);
}

void LevelPopup::TryNews(const std::string& key) {
    Analytics::Event("onb_try", {{"feature", key}});
    CloseLevel();
    const Destination& destination = DestinationOf(key);
    MenuWindows& windows = ui.Windows();
    // The order of the tests matters. The daily reward also names the shop window, which opens
    // only if there is no daily window. Base, research and staff have no window and go to a tab of
    // the base; what remains, such as the leaderboard, acts as if its tile had been pressed.
    if (destination.tile == &MenuTilesView::dailyButton && windows.view.dailyWindow)
        ui.Bodies().OpenDaily();
    else if (destination.window)
        windows.OpenWindow(windows.view.*destination.window);
    else if (destination.tile == &MenuTilesView::baseButton)
        windows.OpenBaseTab(BaseTabFor(key));
    else if (const MenuButton* tile = ui.Tiles().view.*destination.tile; tile && tile->button)
        tile->button->Clicked.Raise();
}

}  // namespace Railway::Game

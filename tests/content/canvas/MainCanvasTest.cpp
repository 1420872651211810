/*
 * Checks the main canvas in two ways: by building it alone in a scene and testing that its
 * references are bound, and by playing the game through it with taps on six displays. The tapped
 * tests share one fixture, whose helpers each leave a certain screen open and expect the one
 * before to have done so. Nearly all checks go through `Inspect`, which lets the screen settle,
 * looks for faults and can take a picture. One walk covers pause, the depot, the train and the
 * popups; the other covers the map, the station window and the help pages.
 */
#include "content/canvas/MainCanvas.h"
#include "engine/canvas/CanvasQuery.h"
#include "game/core/GameCatalog.h"
#include "game/core/GameEvents.h"
#include "game/core/Progression.h"
#include "game/core/RailwayGame.h"
#include "game/core/UpdateNotes.h"
#include "game/core/Wallet.h"
#include "game/economy/GarageService.h"
#include "game/localisation/Loc.h"
#include "game/localisation/LocDefaults.h"
#include "game/stations/CargoManager.h"
#include "game/track/CargoStation.h"
#include "game/traffic/RouteGuide.h"
#include "game/trains/TrainInteraction.h"
#include "game/ui/hud/GameHints.h"
#include "game/ui/hud/MessageLine.h"
#include "game/ui/hud/hints/HintWindow.h"
#include "game/ui/screens/DailyRewardWindow.h"
#include "game/ui/screens/OfferPopup.h"
#include "game/ui/screens/RailwayUIParts.h"
#include "playtest/Playtest.h"
#include "support/BoundReferences.h"
#include "support/CanvasChecks.h"
#include "support/MapIcons.h"

namespace Railway::Game {
namespace {

TEST(MainCanvas, BindsEveryReference) {
    Scene scene;
    Scene::Assemble([] { Content::BuildMainCanvas(); });
    const RailwayUI& ui = *Scene::Find<RailwayUI>();

    EXPECT_ALL_BOUND(ui.Top().view, bar, coins, gems, science, level, objective, xp, coinsPlus, gemsPlus, pause, claim);
    EXPECT_ALL_BOUND(ui.Tiles().view, shop, base, factories, tasks, achievements, exchange, pass, leaderboard, settings,
                     daily);
    EXPECT_ALL_BOUND(ui.Windows().view, shop, base, factories, tasks, achievements, exchange, pass, settings,
                     leaderboard, picker, templates, daily, station, collapsed, collapsedText);
    EXPECT_ALL_BOUND(ui.Depot().view, screen, drag, previous, next, name, info, main, mainText, service, condition,
                     fuel, repair, repairAd, refuel, repairText, repairAdText, refuelText, upgrades);
    EXPECT_ALL_BOUND(ui.Consist().view, screen, cards, cardTemplate, add, back, depart, info);
    EXPECT_ALL_BOUND(ui.Pause().view, panel, resume, toDepot, tasks, exchange, settings, factories, achievements,
                     photo);
    EXPECT_ALL_BOUND(ui.Offline().view, popup, title, text, take, doubled);
    EXPECT_ALL_BOUND(ui.Trip().view, popup, coins, stats, doubleText, ok, doubled);
    EXPECT_ALL_BOUND(ui.Levels().view, popup, number, unlocks, row, ok);
    EXPECT_ALL_BOUND(ui.UpdateNews().view, popup, title, version, heading, text, page, okText, photo, frame, area, ok,
                     back);
    EXPECT_ALL_BOUND(ui.Bodies().pass.view, level, progress, time, scroll, columns, columnTemplate);
    EXPECT_ALL_BOUND(ui.Bodies().daily.view, cards, hint, claim);

    // Closed windows and hidden templates are inactive, so the searches here have to include those
    // too, or they would pass over most of what a player opens later.
    for (const UiWindow* w : Scene::FindAll<UiWindow>(Include::Inactive))
        EXPECT_TRUE(w->title && w->closeButton && w->scroll && w->content && w->footer) << w->Owner().name;
    for (const UpgradeCard* c : Scene::FindAll<UpgradeCard>(Include::Inactive))
        EXPECT_TRUE(c->title && c->level && c->icon && c->button && c->buttonText && c->adButton && c->adButtonText);
    for (const DailyRewardCard* c : Scene::FindAll<DailyRewardCard>(Include::Inactive))
        EXPECT_TRUE(c->day && c->reward && c->icon && c->claimedMark && c->todayFrame && c->header && c->status);
    // The icon is tested before its sprite is asked for, so an unbound icon fails the check
    // instead of crashing the test.
    for (const MenuButton* tile : Scene::FindAll<MenuButton>(Include::Inactive))
        EXPECT_TRUE(tile->button && tile->icon && tile->icon->GetSprite()) << tile->Owner().name;
    const WagonCard& wagon = *ui.Consist().view.wagonCardTemplate;
    EXPECT_TRUE(wagon.title && wagon.info && wagon.icon && wagon.photo && wagon.moveLeft && wagon.moveRight &&
                wagon.remove);
    const ProductCard& card = *ui.Windows().view.rowTemplates->card;
    EXPECT_TRUE(card.photo && card.icon && card.title && card.info && card.buttonText && card.button2Text &&
                card.ribbonText);
    const DailyRewardWindow& daily = *ui.Windows().view.dailyWindow;
    EXPECT_TRUE(daily.cards.size() == 7 && daily.closeButton && daily.timerText && daily.claimText && daily.doubleText);
    EXPECT_TRUE(ui.Effects().fxLayer && ui.icons && ui.coinSprite && ui.gemSprite && ui.scienceSprite && ui.xpSprite &&
                ui.locoCardIcon && ui.wagonCardIcon);
}

// One run of the tour. The name becomes both the test's suffix and the start of its picture files,
// such as "en_1280x720". It leaves the device out, so two displays that differ only in that would
// clash, as test names must be unique within a suite.
struct Display {
    const char* language;
    int width, height;
    App::DeviceKind device = App::DeviceKind::Desktop;

    std::string Name() const { return Format("{0}_{1}x{2}", language, width, height); }
};

/// Walks through the screens and popups by taps, so every button on the way is shown to be within reach, and finds no
/// fault with any text. Set DOVRANA_PICTURES to a folder to look at them.
class Tour : public testing::TestWithParam<Display> {
protected:
    // A fresh game for each test and display. GoogleTest sets the parameter before it constructs
    // the fixture, which is why a member initialiser may read it.
    Playtest play{{.launch = {.width = GetParam().width, .height = GetParam().height, .device = GetParam().device},
                   .language = GetParam().language}};

    static RailwayUI& Screens() { return *RailwayUI::Instance; }
    static RailwayGame& TheGame() { return *RailwayGame::Instance; }

    // Each tap is followed by 0.4 s of play, so that the next step meets the screen the tap led
    // to. An `Inspect` right after it adds its own 0.4 s and so looks 0.8 s after the tap.
    void Tap(std::string_view object) {
        play.TapObject(object);
        play.Wait(0.4);
    }

    // Pictures are taken after the check and only when the variable is set, for example
    // "en_1280x720_pause.png" in the given folder. Two calls with the same name in one test write
    // to the same path, so the names are kept apart, as with "update_plain" and
    // "update_plain_last".
    void Inspect(std::string_view name) {
        play.Wait(0.4);
        ExpectASoundScreen(name);
        if (const char* folder = std::getenv("DOVRANA_PICTURES"))
            play.Shot(Format("{0}/{1}_{2}.png", folder, GetParam().Name(), name));
    }

    /// The station window answers on the message line, which crosses the window's foot: the line is drawn over the
    /// window, also with the longest answer. That is to a load that was paid for, of the goods and to the site with
    /// the longest names, with the longer of the two texts of where to take it and the longest reason for the end.
    void ExpectTheLongestAnswerOverTheStationWindow() {
        // Takes the texts by value and returns a copy of the winner, since the iterator points
        // into a vector that dies with the call. Length is counted in bytes, and the list must not
        // be empty.
        const auto longest = [](std::vector<std::string> texts) {
            return *std::ranges::max_element(texts, {}, &std::string::size);
        };
        const auto& catalog = *TheGame().Catalog();
        // Passengers count as length 0, so that any good with a name wins over them: the answer is
        // about cargo.
        const auto named = std::ranges::max_element(catalog.goods, {}, [&](const auto& g) {
            return g->id == catalog.passengersGoodId ? 0 : g->LocalizedName().size();
        });
        const std::string good = (*named)->LocalizedName();
        std::vector<std::string> sites;
        for (const auto& site : catalog.factories) sites.push_back(site->LocalizedName());
        // The distance belongs to the site's text and makes it longer still, so it is appended
        // before the route texts are built.
        const std::string site = longest(sites) + Loc::Format(" · {0:0.0} {1}", 123.4f, Loc::T("unit.km"));
        // Three parts joined by line breaks: what was loaded and paid, where to take it, and why
        // loading ended. The candidates are compared with their names already filled in, because a
        // short phrase with a long site can beat a long phrase with a short good.
        const std::string answer =
            Loc::T("cargo.loaded_paid", 120, (*named)->LocalizedUnit(), good, Wallet::Format(123456)) + "\n" +
            longest({Loc::T("cargo.destination_route", Loc::T("cargo.supply_site", site)),
                     Loc::T("cargo.destination_route", Loc::T("cargo.sell_site", site)),
                     Loc::T("cargo.where_base", good)}) +
            "\n" +
            longest({Loc::T("cargo.stopped_moving"), Loc::T("cargo.source_empty"), Loc::T("cargo.wagons_full"),
                     Loc::T("cargo.storage_full")});
        // The short wait lets frames run with the new text before the line's height and the
        // drawing order are read.
        Screens().Interaction()->Show(answer);
        play.Wait(0.2);
        const Object& line = *Scene::FindObject("TrainHUD")->Find("Message");
        const Object& window = *Scene::FindObject("StationWindow");
        EXPECT_GT(line.Get<UiRect>()->Height(), 2 * MessageLine::LowestBox) << "three lines at least: " << answer;
        // Bottom to top: the answer after every text of the window.
        std::optional<std::size_t> answered, lastRow;
        // The texts come in drawing order, and later matches overwrite earlier ones, so both
        // indices end at the topmost text of their owner. If the window's last text is at 40, the
        // answer has to be at 41 or later.
        const auto texts = CanvasQuery::Texts();
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const Object& owner = texts[i].source->Owner();
            if (owner.IsWithin(line)) answered = i;
            if (owner.IsWithin(window)) lastRow = i;
        }
        // Both must have been found before they are dereferenced. A failure here leaves only this
        // helper, without its picture, and the test goes on.
        ASSERT_TRUE(answered && lastRow) << answer;
        EXPECT_GT(*answered, *lastRow) << texts[*lastRow].text;
        Inspect("station_answer");
    }

    /// Past the lesson, and past the help pages that would open by themselves.
    void SkipIntroductions() {
        // The opening screen is inspected before the state below is changed, so that it is seen as
        // a new player gets it.
        play.Until([] { return RailwayGame::IsReady(); }, 20);
        Inspect("start");
        GameState& state = TheGame().State();
        state.tutorial.done = true;
        state.hintsSeen = {"wagons", "currency", "base", "shop", "daily", "controls"};
        Screens().Windows().view.dailyWindow->showOnStart = false;
        play.Wait(1);
    }

    // Gives the trip something to report and the player money and levels, then goes to the depot
    // by way of the pause menu. The deliveries are published as events, without a train having to
    // drive them.
    void ComeHome() {
        TheGame().Wallet().Add(Currency::Coins, 112'480, "fare");
        GameEvents::Publish(CargoDelivered{.goodId = "wood", .amount = 120, .fromSite = "forest"});
        GameEvents::Publish(PassengersDelivered{.count = 48});
        while (TheGame().Progression().Level() < 4) TheGame().Progression().AddXp(50, "tour");
        play.Wait(2.5);
        Tap("TopBar/Pause");
        Inspect("pause");
        Tap("ToDepot");
        play.Wait(0.5);
        Inspect("trip");
        Tap("TripPopup/Window/Buttons/Ok");
        play.Wait(2);
        Inspect("level");
        // The same button is tapped twice: the first tap leads from the new level to the news, the
        // second dismisses that, and the depot is free for the next step.
        Tap("LevelPopup/Window/Ok");
        Inspect("news");
        Tap("LevelPopup/Window/Ok");
    }

    void VisitDepot() {
        const auto locomotive = TheGame().Garage().SelectedLocomotive();
        // Worn and short of fuel, so that the service buttons have work to offer.
        locomotive->condition = 62;
        locomotive->fuel = 500;
        Inspect("depot");
        Tap("Service/Repair");
        Inspect("repair");
        Tap("Service/Repair");
        Tap("Upgrade1/Buttons/Buy");
        Inspect("upgrade");
        Tap("Upgrade1/Buttons/Buy");
        // Starts at 1 because the selected locomotive has been inspected already. With four in the
        // catalogue the loop taps three times, and the tap after it makes four, one for each
        // locomotive.
        for (std::size_t i = 1; i < TheGame().Catalog()->locomotives.size(); ++i) {
            Tap("NamePlate/Next");
            Inspect("browse");
        }
        Tap("NamePlate/Next");
    }

    // Has to start in the depot, and leaves the consist screen open, from which `ShowRarePopups`
    // departs.
    void ComposeTrain() {
        Tap("Depot/Main");
        Tap("AddWagon");
        for (const char* wagon : {"timber_car", "boxcar"}) Tap(Format("buy_{0}/Buttons/Main", wagon));
        Tap("WagonPicker/Window/TitleBar/Close");
        Inspect("consist");
        Tap("Card2/Remove");
        Tap("AddWagon");
        Tap("Buttons/Second");
        Inspect("picker");
        Tap("WagonPicker/Window/TitleBar/Close");
    }

    void OpenWindows() {
        // One word serves as tile, picture name and window prefix: "Base" taps "LeftMenu/Base" and
        // closes "BaseWindow".
        for (const char* tile : {"Base", "Shop"}) {
            Tap(Format("LeftMenu/{0}", tile));
            Inspect(tile);
            Tap(Format("{0}Window/Window/TitleBar/Close", tile));
        }
    }

    /// Every label of the full map is drawn over the icons and the player's arrow.
    static void ExpectLabelsOnTop(std::string_view name) {
        const Object& paper = *Scene::FindObject("FullMap")->Find("Area/Paper");
        // Siblings are drawn in order, so the last child lies on top. Anything added to the paper
        // after the labels would cover them.
        EXPECT_EQ(paper.Children().back(), paper.Find("Labels")) << name;
    }

    /// A long page scrolls rather than run off the screen: a menu page keeps 20 from the top and the bottom, a
    /// driving page hangs 110 below the top and keeps 20 from the bottom.
    static void ExpectRoomFor(const std::string& name) {
        const Object& backdrop = *Scene::Find<HintWindow>()->Owner().Find("SafeArea/Backdrop");
        const UiRect& room = *backdrop.Get<UiRect>();
        const UiRect& window = *backdrop.Find("Guide")->Get<UiRect>();
        const bool driving = HintPages::TraitsOf(name).driving;
        // 130 is 110 above and 20 below, 40 is 20 at either end. In a room 720 high a driving page
        // may be 590 tall and a menu page 680.
        EXPECT_LE(window.Height(), room.Height() - (driving ? 130 : 40)) << name;
        // The height alone would pass a window that fits but is shifted, so its edges are compared
        // with the room's as well, in screen coordinates.
        EXPECT_TRUE(window.ScreenRect().Min().y >= room.ScreenRect().Min().y &&
                    window.ScreenRect().Max().y <= room.ScreenRect().Max().y)
            << name;
        EXPECT_TRUE(window.ScreenRect().Min().x >= room.ScreenRect().Min().x &&
                    window.ScreenRect().Max().x <= room.ScreenRect().Max().x)
            << name;
    }

    // Expects the page to be open already. It closes it at the end, so that the next page can be
    // shown.
    void ReadHelpPage(const std::string& name) {
        Inspect("hint_" + name);
        ExpectRoomFor(name);
        auto& scroll = *Scene::Find<HintWindow>()->Owner().GetInChildren<UiScrollView>();
        // The scrollbar runs only when the page is longer than its window. Position 0 is the
        // bottom, so the second picture shows the end of the text.
        if (scroll.scrollbar->IsRunning()) {
            scroll.SetVerticalPosition(0);
            Inspect("hint_" + name + "_end");
        }
        Tap("Guide/OK");
    }

    // Returned by value, so a rectangle kept from one page can be compared after the popup has
    // changed to another.
    static Rect UpdatePanel() { return Screens().UpdateNews().view.updateTextArea->Parent()->ScreenRect(); }

    /// A page without a photo hides its frame, and its text takes the full width from 48; the panel stays as it is.
    static void ExpectTheTextToTakeTheWidth(const Rect& withPhoto) {
        const UpdatePopupView& view = Screens().UpdateNews().view;
        EXPECT_FALSE(view.updateText->Fitted().dropsLines);
        EXPECT_FALSE(Widgets::IsShown(view.updatePhotoFrame));
        EXPECT_EQ(view.updateTextArea->OffsetMin().x, 48);
        EXPECT_EQ(UpdatePanel(), withPhoto);
    }

    void ShowRarePopups() {
        const auto notes = UpdateNotes::Load();
        Screens().UpdateNews().ShowUpdate(notes);
        Inspect("update");
        const Rect withPhoto = UpdatePanel();
        Tap("UpdatePopup/Window/Ok");
        // The same words without a photo, alone and as the second of two pages, which has all three buttons.
        auto plain = std::make_shared<UpdateNotes>(*notes);
        // The photo is removed from a copy, as the loaded notes are needed again with theirs for
        // the first of two pages.
        plain->pages.front().photo.clear();
        Screens().UpdateNews().ShowUpdate(plain);
        Inspect("update_plain");
        ExpectTheTextToTakeTheWidth(withPhoto);
        Tap("UpdatePopup/Window/Ok");
        // The pages are now one with the photo and then one without. Ok turns to the second and
        // Back returns to the first, so two more taps on Ok are needed to get through both and
        // close the popup.
        plain->pages.insert(plain->pages.begin(), notes->pages.front());
        Screens().UpdateNews().ShowUpdate(plain);
        Tap("UpdatePopup/Window/Ok");
        Inspect("update_plain_last");
        ExpectTheTextToTakeTheWidth(withPhoto);
        Tap("UpdatePopup/Window/Back");
        EXPECT_EQ(UpdatePanel().height, withPhoto.height) << "the page with the photo is as tall as at first";
        Tap("UpdatePopup/Window/Ok");
        Tap("UpdatePopup/Window/Ok");
        OfferPopup::Instance->Show("social_tg", "menu");
        Inspect("offer");
        Tap("Later");
        Screens().Bodies().OpenDaily();
        Screens().Windows().view.dailyWindow->Open();
        Inspect("daily");
        Screens().Windows().view.dailyWindow->Close();
        play.Wait(0.4);
        // Relies on the consist screen that `ComposeTrain` left open beneath the popups. The
        // derail popup is then shown over the drive, with callbacks that do nothing.
        Tap("Consist/Depart");
        play.Wait(1.5);
        Screens().ShowDerail(
            48, [] {}, [] {});
        Inspect("derail");
        Tap("DerailPopup/Window/Take");
    }
};

TEST_P(Tour, FindsNoFault) {
    SkipIntroductions();
    // With the chance at 0 no offer turns up by luck over a button that is about to be tapped. The
    // popup is shown on purpose later.
    OfferPopup::Instance->menuChance = 0;
    // The order matters: this brings in the coins and opens the depot, and the steps after it buy
    // things there before the train departs.
    ComeHome();
    VisitDepot();
    OpenWindows();
    ComposeTrain();
    ShowRarePopups();
}

TEST_P(Tour, FindsNoFaultWithTheMapsOrTheHelpPages) {
    play.Until([] { return RailwayUI::IsDrivingScreen(); }, 20);
    play.Wait(2);
    Tap("MiniMap/Open");
    Inspect("map");
    ExpectLabelsOnTop("map");
    for (const auto& site : TheGame().Catalog()->factories) {
        const UiButton* icon = FullMapIcon(site->id);
        // Stops the test at a site without an icon, since the icon is dereferenced next.
        ASSERT_TRUE(icon) << site->id;
        play.TapControl(*icon);
        play.Wait(0.4);
        EXPECT_EQ(RouteGuide::TargetId(), site->id);
    }
    // The last site tapped is still the target here, so the map is also checked with a route on
    // it.
    Inspect("map_target");
    ExpectLabelsOnTop("map_target");
    Tap("FullMap/Close");

    Tap("StationCollapsed");
    Inspect("station");
    ExpectTheLongestAnswerOverTheStationWindow();
    auto& rows = *Screens().Windows().view.stationWindow->scroll;
    if (rows.scrollbar->IsRunning()) {
        rows.SetVerticalPosition(0);
        Inspect("station_end");
    }
    Tap("StationWindow/Window/TitleBar/Close");
    EXPECT_TRUE(play.Shows(CargoManager::Instance->CurrentStation()->DisplayName()));

    // The pages are found by their titles in the text table, so a new page is read here as soon as
    // it has one. "hint.name.shop" gives the page "shop".
    for (const auto& [key, text] : LocDefaults::Table()) {
        constexpr std::string_view TitlePrefix = "hint.name.";
        if (!std::string_view(key).starts_with(TitlePrefix)) continue;
        const std::string page(std::string_view(key).substr(TitlePrefix.size()));
        GameHints::ShowAgain(page);
        ReadHelpPage(page);
    }
    // The train stands at a stop, which for a moment passes for each kind of industry.
    CargoStation& zone = *CargoManager::Instance->CurrentStation();
    for (const char* industry : {"forest", "refinery"}) {
        // The stop's own industry goes back as soon as the page is open, before `ReadHelpPage`
        // lets the game run on, so no frame of play sees the borrowed one.
        const std::string stop = std::exchange(zone.factoryId, industry);
        GameHints::ShowAgain("station");
        zone.factoryId = stop;
        ReadHelpPage(industry);
    }
    // An exact count, which has to be changed along with the set of pages that end up marked as
    // seen.
    EXPECT_EQ(TheGame().State().hintsSeen.size(), 26u);
}

constexpr auto Phone = App::DeviceKind::Phone;
// Three screen shapes in two languages make six displays, and with two tests twelve runs, named
// like "MainCanvas/Tour.FindsNoFault/ru_1024x768".
INSTANTIATE_TEST_SUITE_P(MainCanvas, Tour,
                         testing::Values(Display{"en", 1280, 720}, Display{"ru", 1280, 720},
                                         Display{"en", 2400, 1080, Phone}, Display{"ru", 2400, 1080, Phone},
                                         Display{"en", 1024, 768}, Display{"ru", 1024, 768}),
                         [](const auto& run) { return run.param.Name(); });

}  // namespace
}  // namespace Railway::Game

/*
 * Plays the game through its real screens and checks that windows, popups and messages do what
 * they show and are drawn without faults. One fixture sets up a mid-game save in the depot, and
 * its tests tap tiles and rows by name, then compare the game's state with what they expect. Two
 * tours, run once for each language and screen size, walk through the windows and look for faults
 * in texts and controls. Nearly every step is a tap followed by a wait, because the interface
 * answers over the next frames; an expectation placed before the wait would read the old screen.
 * Rows are found by names that carry their state, so a row can have another name once its button
 * has been pressed.
 */
#include "engine/canvas/CanvasQuery.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/UiScrollView.h"
#include "engine/render/Image.h"
#include "engine/system/Clipboard.h"
#include "engine/system/Links.h"
#include "engine/system/Screen.h"
#include "game/core/GameBalance.h"
#include "game/core/GameCatalog.h"
#include "game/core/GameSettings.h"
#include "game/core/Wallet.h"
#include "game/economy/BaseService.h"
#include "game/economy/FactoryService.h"
#include "game/economy/ObjectivesService.h"
#include "game/economy/OrdersService.h"
#include "game/graphics/GraphicsMaster.h"
#include "game/photo/PhotoTasksWindow.h"
#include "game/trains/TrainSpawner.h"
#include "game/ui/hud/GameHints.h"
#include "game/ui/kit/ProductCard.h"
#include "game/ui/kit/UiArrows.h"
#include "game/ui/screens/DailyRewardWindow.h"
#include "game/ui/screens/OfferPopup.h"
#include "game/ui/screens/RailwayUIParts.h"
#include "game/ui/screens/TripResult.h"
#include "game/world/TimeOfDay.h"
#include "playtest/Playtest.h"
#include "support/CanvasChecks.h"
#include "support/MidGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

namespace Railway::Game {
namespace {

// A language and a screen to run the game on. Two tours take it as their test parameter, while the
// plain tests use the fixture's default of 1280 by 720 in English.
struct Display {
    const char* language;
    int width, height;
    App::DeviceKind device = App::DeviceKind::Desktop;

    // Gives for example "en_1280x720". GoogleTest accepts letters, digits and underscores in the
    // name of a parameterised test, and wants each name once in a suite, so two displays that
    // differ in device alone would clash.
    std::string Name() const { return Format("{0}_{1}x{2}", language, width, height); }
};

/// The whole game on a mid-game save, in the depot.
class MenuJourney : public testing::Test {
protected:
    Playtest play;

    // The default argument lets GoogleTest build the fixture without parameters for the plain
    // tests, while WindowTour passes its own display.
    explicit MenuJourney(const Display& display = {"en", 1280, 720})
        : play({.launch = {.width = display.width, .height = display.height, .device = display.device},
                .language = display.language}) {
        // The state belongs to the running game, so nothing may touch it before the game is ready.
        play.Until([] { return RailwayGame::IsReady(); }, 20);
        MakeMidGame(State());
        // Marks the help pages as seen, so that they do not come up over the windows that the
        // tests open. A test that wants a page takes its name out again or asks for the page by
        // hand.
        State().hintsSeen = {"shop",     "base", "factories", "tasks",  "achievements", "exchange",
                             "currency", "pass", "daily",     "wagons", "controls"};
        // The daily reward and the offers would otherwise come up by themselves and take the taps
        // meant for the depot. Both are turned off before the depot opens.
        Screens().Windows().view.dailyWindow->showOnStart = false;
        OfferPopup::Instance->menuChance = 0;
        Screens().OnToDepot();
        play.Wait(2);
    }

    // These helpers read the instance anew on every call. A test may therefore go on using them
    // after a reset, whereas a reference kept from before it might not hold.
    static RailwayUI& Screens() { return *RailwayUI::Instance; }
    static RailwayGame& TheGame() { return *RailwayGame::Instance; }
    static GameState& State() { return TheGame().State(); }
    static UiWindow& OpenWindow() { return *Ref(Screens().Windows().Open()); }

    // The wait lets the window that the tap opens or closes settle before the next step looks for
    // something in it.
    void Tap(std::string_view object) {
        play.TapObject(object);
        play.Wait(0.4);
    }
    // The path starts with the name of the open window itself, for example
    // "ShopWindow/Window/TitleBar/Close", so a close button of another window cannot be meant. The
    // daily reward has a panel in place of "Window" and needs its own path.
    void Close() { Tap(OpenWindow().Owner().name + "/Window/TitleBar/Close"); }

    /// Scrolls to a row or a card of the open window, and taps its button of that number.
    void Press(const std::string& row, std::size_t button = 0) {
        // The search covers everything under the window, not just the direct rows, and the first
        // object of that name wins.
        for (const UiRect* rect : OpenWindow().Owner().GetAllInChildren<UiRect>()) {
            if (rect->Owner().name != row) continue;
            // Buttons count from 0 in the order in which they are found under the row. A number
            // past the last one throws from at() and so fails the test.
            const UiRect& target = rect->Owner().GetAllInChildren<UiButton>().at(button)->Frame();
            // A row below the fold has a place outside the visible part of the list. It is
            // scrolled into view first, and the step lets the layout follow before its place is
            // read.
            target.Owner().GetInParents<UiScrollView>()->Reveal(target);
            play.Step();
            const Vec2 middle = target.ScreenRect().Center();
            // Screen rectangles and taps count the height from opposite edges, so y is turned
            // over: on a screen 720 high, a button whose middle is at 500 is tapped at 220.
            play.TapAt({middle.x, static_cast<float>(Screen::Height()) - middle.y});
            // Leaves the loop at once: the tap may rebuild the list, and the rectangles gathered
            // before it should not be used again.
            return play.Wait(0.6);
        }
        // Throwing stops the test at the row that was not found, rather than letting the later
        // steps fail for reasons that are harder to read.
        throw PlaytestError("there is no row " + row);
    }
};

// The steps share one save and build on each other: the wood put in stock for the order is what
// the exchange sells afterwards, and the pin has to be gone before an achievement can take its
// place.
TEST_F(MenuJourney, ClaimsTradesAndPins) {
    Tap("Tasks");
    Press("b:task1:1");
    EXPECT_TRUE(State().daily.tasks[1]->claimed && play.Shows("Received:"));
    // The same row serves for both directions: the first press accepts the run and the second
    // gives it up, which leaves no active run.
    Press(Format("b:run{0}:1", State().schedule.front()->id));
    ASSERT_TRUE(TheGame().Orders().ActiveRun());
    Press(Format("b:run{0}:1", TheGame().Orders().ActiveRun()->id));
    EXPECT_FALSE(TheGame().Orders().ActiveRun());

    // A copy of the list's entry, not a reference into the list, so that it can still be looked
    // for after the order has left the list.
    const auto order = State().orders.front();
    const std::string orderRow = Format("b:order{0}:1", order->id);
    // Asks for more than the stock holds. With 23 of 30 in the warehouse the button cannot
    // deliver, and the press pins the order instead, with its progress as the text.
    order->items = {{"wood", 30}};
    Press(orderRow);
    EXPECT_TRUE(play.Shows("Special order: Wood 23/30"));
    // 23 and 10 make 33, enough for the 30 asked, so the same button now delivers. About 3 stay in
    // stock for the exchange below.
    TheGame().Factories().WarehousePut("wood", 10);
    play.Wait(0.3);
    Press(orderRow);
    EXPECT_EQ(std::ranges::count(State().orders, order), 0);
    EXPECT_EQ(State().trackedGoal, "") << "the pin goes with its order";
    Close();

    Tap("Exchange");
    Press("b:ex_wood:1");
    // The sale leaves a part of a unit behind, so the amount is compared with a tolerance rather
    // than with zero.
    EXPECT_NEAR(TheGame().Factories().WarehouseAmount("wood"), 0.7f, 0.01f);
    Close();
    Tap("Achievements");
    Press("b:ach_pax_1000:1");
    Press("b:ach_cargo_500:1");
    // One kind of button, two outcomes: the first achievement is claimed, while the second is
    // pinned and does not join the claimed list, whose last entry is still the first one.
    EXPECT_EQ(State().achievementsClaimed.back(), "pax_1000");
    EXPECT_EQ(State().trackedGoal, "ach:cargo_500");
    Close();
    Tap("Pass");
    Press("Level3");
    // The lists count levels from 0, so the row "Level3" stands as 2 in the premium list. The free
    // list holds no 2.
    EXPECT_EQ(State().battlePass.claimedPremium, (std::vector{0, 2}));
    EXPECT_EQ(State().battlePass.claimedFree, (std::vector{0, 1}));
    Close();

    // Taken just before the reward, because the claims and the sale above may have changed the
    // coins.
    const std::int64_t coins = State().wallet.coins;
    Tap("Daily");
    Tap("DailyWindow/Panel/Double");
    // Doubling takes its time, so the test waits for the streak to change instead of for a fixed
    // moment. The coins are compared after that, when twice the first day's reward must have
    // arrived.
    play.Until([] { return State().dailyReward.streak == 1; }, 30);
    EXPECT_EQ(State().wallet.coins, coins + 2 * TheGame().Balance()->dailyRewards[0].coins);
    play.Until([] { return !Screens().Windows().DailyWindowOpen(); }, 10);
}

/// A row of the open window, by its name in the list.
const Object& RowOfOpenWindow(std::string_view name) {
    // Looks at the direct children of the list's content, unlike Press, and throws when no name
    // fits, so callers need no check for null. The reference is to the live row, so it should be
    // fetched again once the window has been closed or rebuilt.
    for (const Object* row : Ref(RailwayUI::Instance->Windows().Open())->content->Owner().Children())
        if (row->name == name) return *row;
    throw PlaytestError("there is no row " + std::string(name));
}

// The height that the row asks of the layout, in units of the canvas, so it does not depend on the
// size of the screen.
float HeightOf(const Object& row) {
    return row.Get<LayoutElement>()->Height().preferred;
}

// A row without an icon object and a row whose icon is switched off both count as showing none.
bool ShowsAnIcon(const Object& row) {
    const Object* icon = row.Find("Icon");
    return icon && icon->IsActiveSelf();
}

std::string TextOf(const Object& row) {
    return row.GetInChildren<UiText>()->Text();
}

TEST_F(MenuJourney, RowsStandAtTheirOwnHeightsAndIndents) {
    // With the upgrade under way the row "b:fu_forest_speed:2" exists, which has a second button.
    // Before a start, the same kind of row ends in 1.
    TheGame().Factories().TryStartUpgrade("forest", FactoryService::SpeedKey);
    const auto& upgrades = TheGame().Balance()->baseUpgrades;
    const auto slots =
        *std::ranges::find(upgrades, BaseService::WagonSlots, [](const auto& one) { return one->track.key; });
    // Sets the level to the number of levels in the track: with 5 of them, to 5. Nothing is left
    // to buy, so the row becomes "l:bu_wagon_slots", which the table below looks for.
    for (auto& [key, level] : State().baseUpgrades)
        if (key == BaseService::WagonSlots) level = static_cast<int>(slots->track.levels.size());

    struct Case {
        const char* tile;
        const char* tab;  ///< or none
        const char* row;
        float height;
    };
    // Each case opens its window afresh and closes it again, so the order of the lines does not
    // matter. A row's name is part of the check, since it changes with the row's state: a claimed
    // task is found under "l:" and one still to claim under "b:".
    for (const Case& one : std::initializer_list<Case>{
             {"Tasks", nullptr, "l:task0", 72},  // claimed
             {"Tasks", nullptr, "b:task1:1", 80},
             {"Tasks", nullptr, "b:orders_refresh:1", 64},
             {"Factories", nullptr, "l:wh_wood", 40},
             {"Factories", nullptr, "c:chainsfalseen", 56},
             {"Factories", nullptr, "c:routesen", 60},
             {"Factories", nullptr, "c:factoryFilteren", 60},
             {"Factories", nullptr, "b:fu_forest_storage:1", 64},
             {"Factories", nullptr, "b:fu_forest_speed:2", 64},
             {"Base", "Tab0", "l:bu_wagon_slots", 72},  // at its last level
             {"Base", "Tab0", "b:bu_warehouse:1", 80},
             {"TopBar/Settings", nullptr, "b:social_tg:1", 72},
             {"TopBar/Settings", nullptr, "b:feedback:1", 72},
             {"TopBar/Settings", nullptr, "b:privacy_row:1", 64},
         }) {
        Tap(one.tile);
        if (one.tab) Tap(one.tab);
        EXPECT_EQ(HeightOf(RowOfOpenWindow(one.row)), one.height) << one.row;
        Close();
    }

    Tap("Factories");
    // The leading spaces are the indent: two for goods in the warehouse, four for the upgrades
    // further down. The capacity is cut to a whole number, as on the screen.
    EXPECT_EQ(TextOf(RowOfOpenWindow("l:wh_wood")),
              "  Wood: 23 / " + std::to_string(FloorToInt(TheGame().Factories().WarehouseCapacity())) + " t");
    EXPECT_TRUE(TextOf(RowOfOpenWindow("b:fu_forest_storage:1")).starts_with("    ")) << "under its business's card";
    const Object& skip = RowOfOpenWindow("b:fu_forest_speed:2");
    const std::vector<UiButton*> buttons = skip.GetAllInChildren<UiButton>();
    // Stops here if the count is wrong, because the second button is taken by its number below.
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_TRUE(TextOf(skip).starts_with("    "));
    for (const UiButton* button : buttons) EXPECT_EQ(button->Owner().Get<LayoutElement>()->Width().preferred, 230);
    EXPECT_EQ(buttons[1]->targetGraphic->GetColor(), (Color{0.2f, 0.55f, 0.3f, 1})) << "the ad's";
    Close();

    Tap("Tasks");
    EXPECT_FALSE(ShowsAnIcon(RowOfOpenWindow(Format("b:run{0}:1", State().schedule.front()->id))));
    EXPECT_TRUE(ShowsAnIcon(RowOfOpenWindow("b:task1:1")));
    Close();

    Tap("Shop");
    // The sprites are compared by identity with those that the interface holds, so a card with a
    // look-alike picture of its own would fail.
    for (const auto& [card, sprite] :
         {std::pair{"coins_50", Screens().coinSprite}, {"sci_20", Screens().scienceSprite}}) {
        const auto cards = OpenWindow().Owner().GetAllInChildren<ProductCard>();
        const auto found =
            std::ranges::find(cards, std::string_view(card), [](const auto* one) { return one->Owner().name; });
        ASSERT_NE(found, cards.end()) << card;
        EXPECT_EQ((*found)->icon->GetSprite(), sprite) << card;
    }
    Close();

    Screens().OpenWindow(Screens().Windows().view.leaderboardWindow);
    play.Wait(0.4);
    EXPECT_EQ(HeightOf(RowOfOpenWindow("l:lb_you")), 56);
    EXPECT_FALSE(ShowsAnIcon(RowOfOpenWindow("l:lb_you")));
    Screens().CloseWindow(Screens().Windows().view.leaderboardWindow);

    // Brings back the state of a player still in the first missions, in which the row of mission
    // hints is shown. It comes last because the cases above count on everything being open.
    State().onboarding.allOpen = State().onboarding.chainDone = false;
    Tap("Tasks");
    const Object& hints = RowOfOpenWindow("b:mission_hints:2");
    EXPECT_EQ(HeightOf(hints), 56);
    for (const UiButton* button : hints.GetAllInChildren<UiButton>())
        EXPECT_EQ(button->Owner().Get<LayoutElement>()->Width().preferred, 140);
}

/// A route through a plant: the arrows, the plant's two columns and the frames of the nodes.
TEST_F(MenuJourney, ARouteIsDrawnWhereItsPartsAreGiven) {
    Tap("Factories");
    const Object& route = RowOfOpenWindow("c:route_forest_wood_planten");
    std::vector<std::pair<float, float>> arrows;
    for (const UiArrows::Arrow& arrow : route.Get<UiArrows>()->arrows) {
        // Arrows are given in fractions of the card, so 0.5 is the middle of its height.
        EXPECT_EQ(arrow.from.y, 0.5f);
        arrows.emplace_back(arrow.from.x, arrow.to.x);
    }
    // Both arrows are 0.035 long (0.297 less 0.262, and 0.787 less 0.752), with 0.455 between the
    // end of the first and the start of the second. Compared exactly, so a change of the layout's
    // numbers has to be made here too.
    EXPECT_EQ(arrows, (std::vector<std::pair<float, float>>{{0.262f, 0.297f}, {0.752f, 0.787f}}));

    const Object& plant = *route.Find("Node_wood_plant");
    EXPECT_EQ(plant.Get<UiImage>()->GetColor(), (Color{1, 0.66f, 0.32f, 1}));
    const UiRect& inner = *plant.Find("Panel")->Get<UiRect>();
    // The inner panel is set in by 3 on every side, and the accent colour of the node behind it
    // shows through the gap.
    EXPECT_EQ(inner.OffsetMin(), Vec2(3)) << "the accent shows as a frame";
    EXPECT_EQ(inner.OffsetMax(), Vec2(-3));
    std::vector<std::pair<float, float>> columns;
    // Other children of the panel are passed over. The tables have to come in order from left to
    // right, the first from 0 to one half of the width and the second from there to 1.
    for (const Object* child : inner.Owner().Children())
        if (child->name == "PriceTable")
            columns.emplace_back(child->Get<UiRect>()->AnchorMin().x, child->Get<UiRect>()->AnchorMax().x);
    EXPECT_EQ(columns, (std::vector<std::pair<float, float>>{{0, 0.5f}, {0.5f, 1}}));
}

TEST_F(MenuJourney, EveryPurchaseNeedsItsMoneyAndOtherwiseLeadsToTheShop) {
    // One thing to buy. An empty tab means that the window needs none, and `done` tells from the
    // game's state whether the purchase went through.
    struct Purchase {
        const char *tile, *tab, *row;
        std::function<bool()> done;
    };
    const BaseService& base = TheGame().Base();
    const FactoryService& factories = TheGame().Factories();
    // Keeps the order that stood first before any refresh. The refresh counts as done once another
    // one stands in its place.
    const auto order = State().orders.front();
    // The order of the lines matters. The repair shop's first line starts a job and its second,
    // under a new row name, finishes it; the two lines for the brakes do the same with research.
    // The mine has to be owned before its speed can be upgraded. The shop's limits follow from the
    // rich wallet: 500,000 coins and 5,750 more, 900 science and 46 more.
    const Purchase purchases[] = {
        {"Base", "Tab0", "b:bu_repair_shop:1", [&] { return base.UpgradeJobFor("repair_shop") != nullptr; }},
        {"Base", "Tab0", "b:bu_repair_shop:2", [&] { return base.Level("repair_shop") == 1; }},
        {"Base", "Tab1", "staff_Drivers", [&] { return base.StaffCount(StaffKind::Drivers) == 1; }},
        {"Base", "Tab2", "rs_brakes", [&] { return base.ResearchJobFor("brakes_1") != nullptr; }},
        {"Base", "Tab2", "rs_brakes", [&] { return base.IsResearched("brakes_1"); }},
        {"Factories", "", "c:stock_mineen", [&] { return factories.IsOwned("mine"); }},
        {"Factories", "", "b:fu_mine_speed:1", [&] { return factories.UpgradeJobFor("mine", "speed") != nullptr; }},
        {"Tasks", "", "b:orders_refresh:1", [&] { return State().orders.front() != order; }},
        {"Shop", "", "coins_50", [] { return State().wallet.coins >= 505'750; }},
        {"Shop", "", "sci_20", [] { return State().wallet.science >= 946; }},
    };
    for (const Purchase& purchase : purchases) {
        // Poor comes first: the refusal leaves the purchase still to be made, and the rich round
        // then makes it. The other way round, `done` would already be true in the poor round.
        for (const bool rich : {false, true}) {
            SCOPED_TRACE(Format("{0}, rich: {1}", purchase.row, rich));
            // The whole wallet is replaced each time, so nothing gained or spent by an earlier
            // purchase carries over.
            State().wallet = rich ? WalletState{500'000, 300, 900} : WalletState{};
            Tap(purchase.tile);
            // Tests the first character, so an empty string stands for no tab. A null pointer is
            // not allowed here, unlike in the table of heights.
            if (*purchase.tab) Tap(purchase.tab);
            Press(purchase.row);
            EXPECT_EQ(purchase.done(), rich);
            // Without money the player must end up in the shop, with a message that says why.
            EXPECT_TRUE(rich || (OpenWindow().Owner().name == "ShopWindow" && play.Shows("Not enough")));
            // Closes whichever window is open now: the one of the purchase, or the shop after a
            // refusal. Either way the next round starts from the depot's tiles.
            Close();
        }
    }
}

TEST_F(MenuJourney, LinksLanguageAndReset) {
    std::vector<std::string> opened;
    // Catches links in a list instead of opening them, and reports success by the value after the
    // comma. It refers to a local variable, so it is taken out again below, before the list goes
    // out of scope.
    Links::Opener = [&](const std::string& url) { return opened.push_back(url), true; };
    GameSettings::Current.links = {{"tg", "https://example.org/news"}, {"contest", "https://example.org/jury"}};
    const std::int64_t gems = State().wallet.gems;
    // Two visits, one reward: both taps open the link, but the gems grow by 20, not by 40.
    Tap("Telegram");
    Tap("Telegram");
    EXPECT_EQ(State().wallet.gems, gems + 20);
    Tap("PromoVideo");
    Press("b:promo_id:1");
    Press("b:promo_send:1");
    Links::Opener = nullptr;
    // Two visits to the channel and one message for the contest. Has to hold before the last link
    // is read.
    ASSERT_EQ(opened.size(), 3);
    // The text travels percent-encoded: %20 is a space, %0A a line break and %3A a colon. The
    // player's ID comes from the clipboard, where the row pressed before has put it.
    EXPECT_EQ(opened.back(), "https://example.org/jury?text=Dovrana%20video%20contest%0AMy%20ID%3A%20" +
                                 Clipboard::Text() + "%0AVideo%20link%3A%20");
    Close();

    Tap("TopBar/Settings");
    // Button 1 is the second of the row's two, which turns the penalties off. In the language row
    // below, the first button is pressed, and the window's title then stands in Russian.
    Press("b:penalty_row:2", 1);
    Press("b:lang_row:2");
    EXPECT_TRUE(!State().settings.speedPenalties && State().settings.language == "ru" && play.Shows("Настройки"));
    // The first press changes nothing yet, as the level of 9 shows; the second one erases the
    // game.
    Press("b:reset:1");
    EXPECT_EQ(State().profile.level, 9);
    Press("b:reset:1");
    // The reset starts the game again, so the test waits as the fixture does before it reads the
    // new state. The new game has lost the reward for the link too, and begins on the driving
    // screen rather than in the depot.
    play.Until([] { return RailwayGame::IsReady(); }, 20);
    play.Wait(1);
    EXPECT_EQ(State().profile.level, 1);
    EXPECT_TRUE(State().socialRewards.empty());
    EXPECT_EQ(Screens().Current(), RailwayUI::Screen::Driving);
}

TEST_F(MenuJourney, SettingsChoicesHaveTheirWidthsAndTheFirstLevelKeepsAnotherTimeOfDayForLater) {
    State().onboarding.allOpen = false;
    State().profile.level = 1;
    Tap("TopBar/Settings");
    // The first pair fixes the type for the whole list. The numbers are floats because the
    // layout's widths are compared with them exactly.
    for (const auto& [row, width] : {std::pair{"b:lang_row:2", 260.f},
                                     {"b:gfx_row4:4", 190.f},
                                     {"b:tod_row:4", 130.f},
                                     {"b:penalty_row:2", 160.f}})
        for (const UiButton* button : RowOfOpenWindow(row).GetAllInChildren<UiButton>())
            EXPECT_EQ(button->Owner().Get<LayoutElement>()->Width().preferred, width) << row;
    // The time of day serves as the number of the button, so the row's buttons must keep the order
    // of these values.
    Press("b:tod_row:4", TimeOfDay::Night);
    EXPECT_EQ(State().settings.timeOfDay, TimeOfDay::Night) << "kept for later";
    EXPECT_EQ(TimeOfDay::Current(), TimeOfDay::Day);
    const auto options = RowOfOpenWindow("b:tod_row:4").GetAllInChildren<UiButton>();
    // The setting already says night, yet the button that cannot be pressed is that of the day:
    // the row goes by the time in force, not by the choice kept for later.
    for (int option = 0; option < std::ssize(options); ++option)
        EXPECT_EQ(options[option]->IsInteractable(), option != TimeOfDay::Day) << option;
    EXPECT_FALSE(play.Shows(Loc::T("unlock.locked", 2)));
}

TEST_F(MenuJourney, TheDailyRewardOpensByItselfOnceAndNotOverAWindow) {
    // A window has to be open before the reward is allowed to show itself, or the reward would
    // come up at once.
    Tap("Exchange");
    Screens().Windows().view.dailyWindow->showOnStart = true;
    play.Wait(1);
    EXPECT_FALSE(Screens().Windows().DailyWindowOpen());
    Close();
    // Relies on the reward having opened by itself after the window above it closed, since nothing
    // here opens it.
    Tap("DailyWindow/Panel/TitleBar/Close");
    play.Wait(1);
    EXPECT_FALSE(Screens().Windows().DailyWindowOpen());

    // Closed once, the reward no longer comes by itself, but its tile still opens it, and the
    // first day can be claimed.
    Tap("Daily");
    Tap("DailyWindow/Panel/Day1");
    EXPECT_EQ(State().dailyReward.streak, 1);
}

/// A help page stays until the player closes it, even when the window under it has gone, and a page that waited its
/// turn comes up after it.
TEST_F(MenuJourney, AHelpPageStaysUntilClosedAndTheNextComesUpAfterIt) {
    // The fixture has marked both pages as seen; they are taken out of the list so that their
    // windows bring them up again.
    for (const char* page : {"shop", "tasks"}) std::erase(State().hintsSeen, std::string(page));
    Tap("Shop");
    ASSERT_EQ(GameHints::Showing(), "shop");
    // Opened by a call and not by its tile, while the shop's page is still showing. The new page
    // has to wait behind it.
    Screens().OpenWindow(Screens().Windows().view.tasksWindow);
    play.Wait(0.6);
    EXPECT_EQ(GameHints::Showing(), "shop");
    EXPECT_TRUE(GameHints::Seen("tasks")) << "counted as seen from the moment that it waits";

    Tap("Guide/OK");
    EXPECT_EQ(GameHints::Showing(), "tasks");
    // The page must outlive its window: it is closed by its own button alone.
    Screens().CloseWindow(Screens().Windows().Open());
    play.Wait(0.6);
    EXPECT_EQ(GameHints::Showing(), "tasks");
    Tap("Guide/OK");
    EXPECT_FALSE(GameHints::IsOpen());
}

/// The colour that covers most of a part of the screen: a face, whatever is written on it.
Color32 MostOf(const Image& shot, const Rect& rect) {
    // Counts the pixels of each colour. Letters and icons cover less than the face behind them, so
    // the most frequent colour is that of the face.
    std::map<std::uint32_t, int> counts;
    for (int y = RoundToInt(rect.y); y < RoundToInt(rect.Max().y); ++y)
        for (int x = RoundToInt(rect.x); x < RoundToInt(rect.Max().x); ++x) {
            const Color32 pixel = shot.At(x, y);
            // Packs a colour into one number, so {200, 10, 5} becomes 0xC80A05; transparency is
            // left out. The cast to 8 bits further down cuts off the higher parts again.
            ++counts[pixel.r << 16 | pixel.g << 8 | pixel.b];
        }
    // The map is sorted by colour and the first greatest count wins, so a tie goes to the smaller
    // number and the result is the same on every run. The rectangle has to hold at least one
    // pixel.
    const auto most = std::ranges::max_element(counts, {}, [](const auto& count) { return count.second; })->first;
    return {static_cast<std::uint8_t>(most >> 16), static_cast<std::uint8_t>(most >> 8),
            static_cast<std::uint8_t>(most)};
}

/// A help page as a player sees it: a dark blue panel with a red close button and a green OK, and among the cool rows
/// of the page its tip in a warm brown.
TEST_F(MenuJourney, AHelpPageShowsItsButtonsAndItsTipInTheirColours) {
    GameHints::ShowAgain("shop");
    play.Wait(0.5);
    const Object& guide = *Scene::FindObject("Game hints")->Find("SafeArea/Backdrop/Guide");
    const std::vector<Object*> rows = guide.Find("Viewport")->Get<UiScrollView>()->content->Owner().Children();
    // The tip is the last row. It is scrolled into view because colours are read from the picture,
    // where a row outside the view would show something else.
    guide.Find("Viewport")->Get<UiScrollView>()->Reveal(*rows.back()->Get<UiRect>());
    play.Wait(0.2);
    // One picture serves for all the parts, so nothing may move or scroll after it is taken.
    const Image shot = play.Capture();
    const auto seen = [&](const Object& part) { return MostOf(shot, part.Get<UiRect>()->ScreenRect()); };

    const Rect panel = guide.Get<UiRect>()->ScreenRect();
    // Judges a strip 40 pixels high along the panel's edge, because the rows and buttons would
    // cover too much of the panel as a whole.
    const Color32 frame = MostOf(shot, Rect::Between({panel.x, panel.y}, {panel.Max().x, panel.y + 40}));
    EXPECT_TRUE(frame.b > frame.r && std::max({frame.r, frame.g, frame.b}) < 80) << "dark blue";
    const Color32 close = seen(*guide.Find("Close"));
    // Compares the channels with each other instead of with fixed values, so a slightly changed
    // shade still passes while another hue does not.
    EXPECT_TRUE(close.r > 2 * close.g && close.r > 2 * close.b) << "red";
    const Color32 ok = seen(*guide.Find("OK"));
    EXPECT_TRUE(ok.g > ok.b && ok.b > ok.r) << "green";
    // The last row is the tip and the one before it an ordinary section; the two must lean to
    // opposite sides by more than 15.
    const Color32 tip = seen(*rows.back()), section = seen(*rows[rows.size() - 2]);
    EXPECT_TRUE(tip.r > tip.b + 15) << "warm";
    EXPECT_TRUE(section.b > section.r + 15) << "cool";
}

TEST_F(MenuJourney, DropsAPinThatNamesNothing) {
    for (const char* pin : {"task:2", "task:-1:0", "task:2:x", "order:x", "ach:pax_1000", "mission", "other"}) {
        State().trackedGoal = pin;
        // Asking for the text is what clears a pin that leads nowhere, so the pin is read after
        // the call and not before.
        EXPECT_FALSE(GoalTracker::TrackedText()) << pin;
        EXPECT_EQ(State().trackedGoal, "");
    }

    // An achievement is known only from the balance.
    State().trackedGoal = "ach:cargo_500";
    ASSERT_TRUE(GoalTracker::TrackedText());
    // Takes the balance away after the pin has been shown to work. The expectation that follows
    // does not end the test when it fails, so the balance is always put back.
    const auto balance = std::exchange(TheGame().Catalog()->balance, nullptr);
    EXPECT_FALSE(GoalTracker::TrackedText());
    TheGame().Catalog()->balance = balance;
    EXPECT_EQ(State().trackedGoal, "");
}

/// A slider's value keeps to its column of 80, in which a longer value such as "1000 m" wraps.
bool IsSliderValue(const UiText& text) {
    // A text at the top of the tree has no parent, hence the check before the name of the row is
    // read.
    const Object* row = text.Owner().Parent();
    return text.Owner().name == "Value" && row && row->name.starts_with("s:");
}

/// Finds no fault with any text or control on the screen. Set DOVRANA_PICTURES to a folder to look at them.
class Inspection {
public:
    Inspection(Playtest& play, std::string display) : play(play), display(std::move(display)) {}

    void Look(std::string_view name) {
        // Gives the last scroll or tap a moment to reach the screen before it is judged.
        play.Wait(0.1);
        ExpectASoundScreen(name, IsSliderValue);
        if (const char* folder = std::getenv("DOVRANA_PICTURES"))
            play.Shot(Format("{0}/{1}_{2}.png", folder, display, name));
    }

    /// The open window, a screenful at a time.
    void LookThrough(std::string_view name) {
        UiScrollView& scroll = *Ref(RailwayUI::Instance->Windows().Open())->scroll;
        // The number of scrolls after the first look. With a content of 1500 in a frame of 600,
        // 2.5 is rounded up to 3 screenfuls, so 2 scrolls. A content that fits gives 0, and one
        // look.
        const int turns = std::max(0, CeilToInt(scroll.content->Height() / scroll.Frame().Height()) - 1);
        for (int page = 0; page <= turns; ++page) {
            // Position 1 is the top and 0 the bottom. With 2 scrolls the looks are at 1, 0.5 and
            // 0; the lower limit of 1 keeps a list that fits from dividing zero by zero.
            scroll.SetVerticalPosition(1 - static_cast<float>(page) / static_cast<float>(std::max(1, turns)));
            Look(Format("{0}{1}", name, page));
        }
    }

private:
    Playtest& play;
    const std::string display;
};

/// Every window of a game played for some days.
class WindowTour : public MenuJourney, public testing::WithParamInterface<Display> {
protected:
    // The parameter can be read this early because GoogleTest keeps it in a static place, set
    // before the fixture is built.
    WindowTour() : MenuJourney(GetParam()) {}

    void Inspect(std::string_view name) { inspection.Look(name); }
    void InspectPages(std::string_view name) { inspection.LookThrough(name); }

    // Built after the base class, whose driver it refers to.
    Inspection inspection{play, GetParam().Name()};
};

TEST_P(WindowTour, FindsNoFault) {
    // Starts an upgrade, a research, a factory job and a run, so that the windows are also
    // inspected with their rows for work in progress, which differ from the idle ones.
    TheGame().Base().TryUpgrade(BaseService::RepairShop);
    TheGame().Base().TryResearch("brakes_1");
    TheGame().Factories().TryStartUpgrade("forest", FactoryService::SpeedKey);
    TheGame().Orders().TryAccept(TheGame().Orders().Runs().back());
    play.Wait(1);
    Inspect("Depot");

    for (const char* tile : {"Tasks", "Shop", "Factories", "Exchange", "Achievements", "Pass", "PromoVideo"}) {
        Tap(tile);
        InspectPages(tile);
        Close();
    }
    Tap("Base");
    // The tabs belong to one open window, so it is closed after the last of them and not in
    // between.
    for (const char* tab : {"Tab0", "Tab1", "Tab2"}) {
        Tap(tab);
        InspectPages(tab);
    }
    Close();
    Tap("TopBar/Settings");
    Press("b:help_toggle:1");
    InspectPages("Settings");
    Press("b:gfx_master:1");
    play.Wait(1);
    Inspect("Graphics");
    // The graphics screen lies over the settings, so it is closed first and the settings after it.
    Scene::Find<GraphicsMaster>()->Close();
    play.Wait(0.4);
    Close();
    // Its tile leads to the games service, and is hidden where there is none.
    Screens().OpenWindow(Screens().Windows().view.leaderboardWindow);
    play.Wait(0.4);
    InspectPages("Leaderboard");
    Close();
    Tap("Daily");
    Inspect("Daily");
    // Closed by its full path, as the helper's path does not fit this window.
    Tap("DailyWindow/Panel/TitleBar/Close");

    // The fixture has set the chance of an offer to 0, so this one is asked for by name.
    OfferPopup::Instance->Show("social_tg", "menu");
    play.Wait(1);
    Inspect("Offer");
}

// 12 looks over 2.4 seconds are 0.2 seconds apart, so a banner is met several times on its way up.
constexpr int EffectLooks = 12;
constexpr double EffectSeconds = 2.4;  ///< as long as a banner lasts

/// What a new player meets in the first hour, from the cab to the depot: the mission card over the line, the station
/// window and the pause menu with its windows, the cards that greet the train in the depot and the wagons to buy.
class FirstHourTour : public testing::TestWithParam<Display> {
protected:
    FirstHourTour()
        : play({.launch = {.width = GetParam().width, .height = GetParam().height, .device = GetParam().device},
                .language = GetParam().language}) {}

    static RailwayUI& Screens() { return *RailwayUI::Instance; }
    static GameState& State() { return RailwayGame::Instance->State(); }

    void Tap(std::string_view object) {
        play.TapObject(object);
        play.Wait(0.6);
    }
    static Rect ScreenRectOf(const Object& object) { return object.Get<UiRect>()->ScreenRect(); }
    /// Looks again and again while the banners, amounts and messages of this moment rise and fade. The effects fly over
    /// whatever lies where they rise, so only the rest of the screen must stay sound; each banner keeps to its way,
    /// from 120 units above the middle of the screen up to 360. Returns how many of the looks showed a banner.
    int WatchEffects(std::string_view name, std::optional<Rect> keepClear = {}) {
        int banners = 0;
        for (int look = 0; look < EffectLooks; ++look) {
            const std::string moment = Format("{0}{1}", name, look);
            // Texts of the effects are excused from this check, and the messages are then checked
            // on their own against the controls and the area to keep clear.
            ExpectASoundScreen(moment, IsEffect);
            ExpectClearOfControls("/Message/", moment, keepClear);
            const std::vector<Vec2> shown = BannersShown();
            for (const Vec2 at : shown) {
                // Measured in the layer's own units from its middle, so the same limits hold for
                // each screen size. The half unit allows for rounding.
                EXPECT_NEAR(at.x, 0, 0.5f) << moment;
                EXPECT_TRUE(at.y >= 119.5f && at.y <= 360.5f) << moment << ": " << at.y;
            }
            // Counts looks and not banners: two banners in one look still add 1.
            if (!shown.empty()) ++banners;
            if (const char* folder = std::getenv("DOVRANA_PICTURES"))
                play.Shot(Format("{0}/{1}_{2}.png", folder, GetParam().Name(), moment));
            play.Wait(EffectSeconds / EffectLooks);
        }
        return banners;
    }
    static bool IsEffect(const UiText& text) { return text.Owner().Path().find("/Effects/") != std::string::npos; }
    /// Where the golden texts stand, in units of the layer of the effects.
    static std::vector<Vec2> BannersShown() {
        // Turns places on the screen into the layer's units, in which the banners' path is given.
        const UiRect& layer = *Screens().Effects().fxLayer;
        std::vector<Vec2> shown;
        for (const CanvasQuery::VisibleText& text : CanvasQuery::Texts())
            if (IsEffect(*text.source) && text.source->GetColor().g < text.source->GetColor().r - 0.1f)
                shown.push_back(layer.FromScreen(text.source->Frame().ScreenRect().Center()));
        return shown;
    }
    static int EffectsShown() {
        return static_cast<int>(std::ranges::count_if(
            CanvasQuery::Texts(), [](const CanvasQuery::VisibleText& text) { return IsEffect(*text.source); }));
    }
    static std::string MissionDone() {
        return Loc::T("onb.done", RailwayGame::Instance->Catalog()->Wagon("timber_car")->LocalizedName());
    }
    /// Closes the card with this button, and looks at it first.
    /// Waits for the card and looks at it; `check` may look further before the button is tapped.
    void Answer(std::string_view card, std::string_view button, const std::function<void()>& check = {}) {
        // Waits for the button to be within reach rather than for the card to exist, since a card
        // may still be moving in or lie under another one. After 10 seconds the wait gives up
        // under the card's name.
        play.Until([&] { return CanvasQuery::FindTapByName(button).has_value(); }, 10, card);
        play.Wait(1);
        inspection.Look(card);
        if (check) check();
        Tap(button);
    }

    // Stands before the inspection, which is built from it: members are initialised in the order
    // of their declaration.
    Playtest play;
    Inspection inspection{play, GetParam().Name()};
};

TEST_P(FirstHourTour, FindsNoFault) {
    // Needs both the train on the line and the driving screen. The fixture does not wait, so
    // nothing above this line may use the game's state.
    play.Until([] { return TrainSpawner::DeployedConsist() && RailwayUI::IsDrivingScreen(); }, 30, "the cab");
    State().tutorial.done = true;
    State().hintsSeen = {"drive",    "wear",   "speeding", "signal",   "signal_red", "turnout",
                         "back",     "tasks",  "exchange", "shop",     "daily",      "factories",
                         "currency", "wagons", "station",  "controls", "passengers"};
    OfferPopup::Instance->menuChance = 0;
    Screens().Trip().StartTrip();
    play.Wait(3);
    inspection.Look("Cab");
    // Over the cab's controls and the mission card with its button.
    Screens().SpawnBanner(MissionDone());
    // At least one look must have met the banner. Otherwise the limits on its path would pass
    // without having been tried.
    EXPECT_GT(WatchEffects("CabBanner"), 0);
    // The window may be folded or open by now, and the tap is meant for the folded one.
    if (!Widgets::IsShown(Screens().Windows().view.stationWindow)) Tap("StationCollapsed");
    inspection.Look("Station");
    const Rect rows = Screens().Windows().view.stationWindow->scroll->Frame().ScreenRect();
    // The name of each camera in turn, on the line that crosses the foot of the window.
    for (int camera = 0; camera < 2; ++camera) {
        // Taps directly with a short wait, because the name of the camera is a passing message
        // that the longer wait of the helper could miss.
        play.TapObject("CameraButton");
        play.Wait(0.2);
        // Exactly one message: the name of the second camera has to replace the first instead of
        // standing beside it.
        EXPECT_EQ(ExpectClearOfControls("/Message/", "Camera", rows), 1);
        ExpectASoundScreen("Camera");
    }
    if (const char* folder = std::getenv("DOVRANA_PICTURES"))
        play.Shot(Format("{0}/{1}_Camera.png", folder, GetParam().Name()));

    // The first mission pays at the platform, and brings level 2 with the windows that the pause menu opens.
    RailwayGame::Instance->Wallet().Add(Currency::Coins, 700, "fare");
    RailwayGame::Instance->Objectives().Onb(OnbKind::FirstRun, 8, "central_station");
    play.Wait(0.7);
    // The message line that tells what the mission paid keeps off its rows; the amounts pop up over the window.
    EXPECT_GE(EffectsShown(), 2) << "two amounts";
    EXPECT_EQ(ExpectClearOfControls("/Message/", "MissionDone", rows), 1);
    WatchEffects("MissionDone", rows);
    play.Wait(1);
    play.Press(Key::Escape);
    play.Wait(0.6);
    inspection.Look("Pause");
    // Remembered here and compared once the tasks have been closed again, to show that the menu
    // has not moved.
    const Rect menu = ScreenRectOf(*Screens().Pause().view.pausePanel->Find("Window"));
    for (const char* button : {"Tasks", "Exchange", "Factories", "Settings"}) {
        Tap(Format("PauseMenu/Window/{0}", button));
        inspection.LookThrough(button);
        Tap("TitleBar/Close");
    }
    // Accepting the run that the mission asks for gives the mission card a longer text, with a line more; neither the
    // menu nor the window under it moves for that.
    Tap("PauseMenu/Window/Tasks");
    const Rect tasks = ScreenRectOf(*Screens().Windows().view.tasksWindow->Owner().Find("Window"));
    ASSERT_TRUE(RailwayGame::Instance->Orders().TryAccept(RailwayGame::Instance->Orders().Runs().back()));
    play.Wait(1);
    inspection.Look("Accepted");
    EXPECT_EQ(ScreenRectOf(*Screens().Windows().view.tasksWindow->Owner().Find("Window")), tasks);
    Tap("TitleBar/Close");
    EXPECT_EQ(ScreenRectOf(*Screens().Pause().view.pausePanel->Find("Window")), menu);
    Tap("PauseMenu/Window/ToDepot");
    // The day's reward comes up with the trip's result, over it.
    Answer("DailyReward", "DailyWindow/Panel/TitleBar/Close");
    Answer("Trip", "TripPopup/Window/Buttons/Ok");
    // The second level opens the wagon shop and the timber car with it, so its card does not say that nothing opens
    // beside the news of the features that follows.
    // The card comes with its banner, which rises over it.
    play.Until([] { return Screens().Levels().IsShown(); }, 10, "LevelUp");
    // Watched as soon as the card is up. Answer waits and looks around before it taps, and the
    // banner could be gone by then.
    EXPECT_GT(WatchEffects("LevelUp"), 0);
    Answer("LevelUp", "LevelPopup/Window/Ok", [&] {
        EXPECT_TRUE(play.Shows(Loc::T("ui.level.unlocked", 1)));
        EXPECT_TRUE(play.Shows(RailwayGame::Instance->Catalog()->Wagon("timber_car")->LocalizedName()));
    });
    Answer("News", "LevelPopup/Window/Ok");
    // The banner has already been shown with the card, so in the depot it must not rise a second
    // time.
    EXPECT_EQ(WatchEffects("DepotLevel"), 0) << "the banner of the level rose with its card";
    inspection.Look("Depot");
    // A mission done and a level gained in the depot.
    Screens().SpawnBanner(MissionDone());
    // Two banners at once: each must keep to the same path and stay clear of faults, even though
    // they share it.
    Screens().SpawnBanner(Loc::T("ui.level.banner", 3));
    EXPECT_GT(WatchEffects("DepotBanners"), 0);

    Tap("LeftMenu/Shop");
    inspection.LookThrough("Shop");
    Tap("TitleBar/Close");
    Tap("Depot/Main");
    Screens().SpawnBanner(MissionDone());
    EXPECT_GT(WatchEffects("ConsistBanner"), 0);
    Tap("AddWagon");
    inspection.LookThrough("Wagons");
    Tap("buy_timber_car/Buttons/Main");
    inspection.LookThrough("Bought");
    // What the purchase brings waits for the window.
    Tap("TitleBar/Close");
    // Whether a banner rises here is left open, so the count is not used; the looks still check
    // whatever does appear.
    WatchEffects("Consist");
}

constexpr auto Phone = App::DeviceKind::Phone;
// The displays that both tours cover. The second tour takes the whole list, so a new entry joins
// it by itself, but the first names its entries one by one and needs the new one added.
constexpr Display EveryDisplay[] = {
    {"en", 1920, 1080},        {"ru", 1920, 1080}, {"en", 2400, 1080, Phone},
    {"ru", 2400, 1080, Phone}, {"en", 1024, 768},  {"ru", 1024, 768},
};
INSTANTIATE_TEST_SUITE_P(MenuWindows, WindowTour,
                         testing::Values(Display{"en", 1280, 720}, Display{"ru", 1280, 720}, EveryDisplay[0],
                                         EveryDisplay[1], EveryDisplay[2], EveryDisplay[3], EveryDisplay[4],
                                         EveryDisplay[5]),
                         [](const auto& run) { return run.param.Name(); });
INSTANTIATE_TEST_SUITE_P(MenuWindows, FirstHourTour, testing::ValuesIn(EveryDisplay),
                         [](const auto& run) { return run.param.Name(); });

}  // namespace
}  // namespace Railway::Game

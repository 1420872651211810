/*
 * Drives the station window as a player would, pressing buttons found by their captions and
 * reading the texts on the canvases while the train moves between sites. StationWindow adds the
 * pressing and a check for canvas faults in both languages to the station fixture. The tests
 * compare what is shown with stock, ownership and recorded events. Time has to run between an
 * action and its check, because a canvas answers at its next refresh and not at the click.
 */
#include "StationFixture.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasQuery.h"
#include "engine/canvas/Ui.h"
#include "game/core/Progression.h"
#include "game/core/Unlocks.h"
#include "game/ui/screens/station/Blocks.h"

namespace Railway::Game {
namespace {

using CanvasQuery::ShowsText;

class StationWindow : public StationFixture {
protected:
    // Clicks the first button whose text begins with the caption, so the start of a longer label
    // is enough. A text with no button above it is passed over. When nothing matches, FAIL marks
    // the test as failed but leaves only this helper.
    void Press(const std::string& caption) {
        for (const auto& shown : CanvasQuery::Texts()) {
            auto* button = shown.source->Owner().GetInParents<UiButton>();
            if (!button || !shown.text.starts_with(caption)) continue;
            button->Click();
            // Its own canvas answers at the next refresh.
            return game.Run(0.25f);
        }
        FAIL() << "no button reads " << caption;
    }
    void ExpectReadableInBothLanguages() {
        // English comes last, so the captions that a test looks for afterwards are in English
        // again.
        for (const char* language : {"ru", "en"}) {
            Loc::SetLanguage(language);
            game.Run(0.5f);
            for (const auto& fault : CanvasQuery::Faults()) ADD_FAILURE() << fault.Describe();
        }
    }
};

TEST_F(StationWindow, OpensByItselfOnlyWhereTheTrainCameToTrade) {
    DepartFrom("wood_plant", {"coach"});
    game.Run(0.3f);
    EXPECT_TRUE(ShowsText("► ")) << "the train has only just appeared";
    game->Factories().WarehousePut("boards", 12);
    MoveTo("player_base");
    EXPECT_TRUE(ShowsText("Storage and market"));
    ExpectReadableInBothLanguages();

    SetStock("stop_east", "passengers", 9);
    MoveTo("stop_east");
    // At the base the window stood open on arrival; here it has to be opened by hand.
    Press("► ");
    EXPECT_TRUE(ShowsText("Passengers waiting: 9"));
    EXPECT_FALSE(ShowsText("Storage and market"));
    Press("Board");
    game.Run(1);
    ExpectReadableInBothLanguages();
    Press("Stop");
    // One record is expected for the whole boarding, however many got in before it was stopped.
    EXPECT_EQ(boardings.size(), 1);

    Train().SetSpeed(5);
    // In 0.3 s the train rolls about 1.5 m, so the window must close because the train moves, not
    // because it has left the site.
    game.Run(0.3f);
    EXPECT_FALSE(ShowsText(game->Factories().SiteName("stop_east")));
}

TEST_F(StationWindow, AnIndustrysButtonsTradeOrSayWhyNot) {
    // The train has no boxcar, so the window has to name that type as the one needed.
    DepartFrom("wood_plant", {"timber_car", "coach"});
    SetStock("wood_plant", "boards", 10);
    game.Run(0.3f);
    Press("► ");
    EXPECT_TRUE(ShowsText("Not on train"));
    EXPECT_TRUE(ShowsText("Wrong wagon type"));
    EXPECT_TRUE(ShowsText("→ Boxcar"));
    ExpectReadableInBothLanguages();

    SetStock("forest", "wood", 20);
    MoveTo("forest");
    Press("Load");
    game.Run(2);
    // Two seconds in, loading still runs and the amount it is heading for is shown. Three more
    // seconds are enough to take the 20 t and empty the site.
    EXPECT_TRUE(ShowsText("/ ≈ 20 t"));
    EXPECT_TRUE(ShowsText("Busy"));
    ExpectReadableInBothLanguages();
    game.Run(3);
    EXPECT_TRUE(ShowsText("Out of stock"));
}

/// On the window's own canvas an industry's blocks stand in a list of their own, and the other sites' rows without.
TEST_F(StationWindow, TakesTurnsBetweenItsRowsAndTheIndustrysBlocksWithoutLeavingAnyBehind) {
    game->Factories().WarehousePut("boards", 12);
    DepartFrom("forest", {"timber_car"});
    // The base is visited before the plant as well as after it, so each kind of content has to
    // replace the other once.
    MoveTo("player_base");
    MoveTo("wood_plant");
    EXPECT_TRUE(ShowsText("Products · buy from site"));
    EXPECT_FALSE(ShowsText("Storage and market"));
    MoveTo("player_base");
    EXPECT_TRUE(ShowsText("Storage and market"));
    EXPECT_FALSE(ShowsText("Products · buy from site"));
    EXPECT_FALSE(ShowsText("In zone"));
}

// The parameter is the number of timber cars in the train.
class WagonStrip : public StationWindow, public testing::WithParamInterface<int> {};

/// One wagon fills the strip; more are 390 units each, and the arrows move it by one of them.
TEST_P(WagonStrip, ScrollsByAWagonWhenItHoldsMoreThanOne) {
    const int count = GetParam();
    DepartFrom("forest", std::vector<std::string>(count, "timber_car"));
    MoveTo("wood_plant");
    const std::vector<CanvasQuery::VisibleText> texts = CanvasQuery::Texts();
    const auto cell = std::ranges::find_if(
        texts, [](const CanvasQuery::VisibleText& text) { return text.text.starts_with("Timber car"); });
    ASSERT_NE(cell, texts.end());
    // The wagon's caption is the way in: up from the text to the mask that clips the strip, then
    // down by name to the strip itself.
    const UiRect& view = cell->source->Owner().GetInParents<RectMask>()->Frame();
    const UiRect& strip = *view.Owner().Find("Strip")->Get<UiRect>();
    EXPECT_EQ(ShowsText("▶"), count > 1);
    // A single wagon is stretched to the view, while four take 4 * 390 = 1560 units whatever the
    // view's width.
    EXPECT_FLOAT_EQ(strip.Width(), count == 1 ? view.Width() : 390.f * count);
    if (count == 1) return;

    const UiScrollView& scroll = *view.Owner().Get<UiScrollView>();
    const float hidden = strip.Width() - view.Width();
    Press("▶");
    // The position runs from 0 to 1 over the hidden width. With 780 units hidden, one press gives
    // 390 / 780 = 0.5; with less than 390 hidden it stops at 1, and with nothing hidden it stays
    // at 0.
    EXPECT_NEAR(scroll.HorizontalPosition(), hidden > 0 ? std::min(1.f, 390 / hidden) : 0, 1e-4f);
    Press("◀");
    EXPECT_NEAR(scroll.HorizontalPosition(), 0, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Wagons, WagonStrip, testing::Values(1, 2, 4));

/// Below its level the purchase keeps its blue face: only its caption says why it takes no touch.
TEST_F(StationWindow, ASiteAboveThePlayersLevelIsOfferedButNotSold) {
    // A full wallet leaves the player's level as the one thing in the way.
    game->Wallet().SetStart(10'000'000, 1000);
    DepartFrom("wood_plant", {"timber_car"});
    MoveTo("forest");
    const int buyLevel = Unlocks::FactoryBuyLevel(game->Factories().Def("forest").get());
    // If the player already had the level, the rest of the test would prove nothing.
    ASSERT_GT(buyLevel, game->Progression().Level());
    const std::string caption = Loc::T("ui.btn.need_level", buyLevel);
    const auto texts = CanvasQuery::Texts();
    const auto shown = std::ranges::find(texts, caption, &CanvasQuery::VisibleText::text);
    ASSERT_NE(shown, texts.end());
    const UiButton& button = *shown->source->Owner().GetInParents<UiButton>();
    EXPECT_FALSE(button.IsInteractable());
    EXPECT_EQ(button.targetGraphic->GetColor(), Blocks::Blue);

    // Press clicks without asking whether the button is interactable, so this shows that a click
    // on the disabled button buys nothing.
    Press(caption);
    EXPECT_FALSE(game->Factories().IsOwned("forest"));
}

TEST_F(StationWindow, AnIndustryIsBoughtAndUpgraded) {
    game->Wallet().SetStart(10'000'000, 1000);
    // Raises the player's level so that it does not bar the purchase.
    game->State().profile.level = 40;
    DepartFrom("wood_plant", {"timber_car"});
    MoveTo("forest");
    Press("Buy");
    EXPECT_TRUE(ShowsText("(yours)"));
    Press("Upgrade");
    ExpectReadableInBothLanguages();
    // Completes the running upgrade at once, so the new storage level can be checked without
    // waiting it out.
    Press("Finish now");
    EXPECT_EQ(game->Factories().Level("forest", FactoryService::StorageKey), 1);
}

}  // namespace
}  // namespace Railway::Game

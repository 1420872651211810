#include "StationFixture.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasQuery.h"
#include "engine/canvas/Ui.h"
#include "game/core/Unlocks.h"

namespace Railway::Game {
namespace {

using CanvasQuery::ShowsText;

class StationWindow : public StationFixture {
protected:
    void Press(const std::string& caption) {
        for (const auto& shown : CanvasQuery::Texts()) {
            auto* button = shown.source->Owner().GetInParents<UiButton>();
            if (!button || !shown.text.starts_with(caption)) continue;
            button->Click();
            return game.Run(0.1f);
        }
        FAIL() << "no button reads " << caption;
    }
    /// Each wagon of the industry's strip is shown whole, or its label would seem cut short.
    static void ExpectWholeWagons(const std::vector<std::string>& labels) {
        const std::vector<CanvasQuery::VisibleText> texts = CanvasQuery::Texts();
        for (const std::string& label : labels) {
            const auto shown = std::ranges::find_if(
                texts, [&](const CanvasQuery::VisibleText& text) { return text.text.starts_with(label); });
            ASSERT_NE(shown, texts.end()) << label;
            const Rect cell = shown->source->Frame().ScreenRect();
            const Rect window = shown->source->Owner().GetInParents<RectMask>()->Frame().ScreenRect();
            EXPECT_GE(cell.x, window.x - 0.5f) << label;
            EXPECT_LE(cell.Max().x, window.Max().x + 0.5f) << label;
        }
    }
    void ExpectReadableInBothLanguages() {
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
    Press("► ");
    EXPECT_TRUE(ShowsText("Passengers waiting: 9"));
    EXPECT_FALSE(ShowsText("Storage and market"));
    Press("Board");
    game.Run(1);
    ExpectReadableInBothLanguages();
    Press("Stop");
    EXPECT_EQ(boardings.size(), 1);

    Train().SetSpeed(5);
    game.Run(0.3f);
    EXPECT_FALSE(ShowsText(game->Factories().SiteName("stop_east")));
}

TEST_F(StationWindow, AnIndustrysButtonsTradeOrSayWhyNot) {
    DepartFrom("wood_plant", {"timber_car", "coach"});
    SetStock("wood_plant", "boards", 10);
    game.Run(0.3f);
    Press("► ");
    ExpectWholeWagons({"Timber car", "Passenger coach"});
    EXPECT_TRUE(ShowsText("Not on train"));
    EXPECT_TRUE(ShowsText("Wrong wagon type"));
    EXPECT_TRUE(ShowsText("→ Boxcar"));
    ExpectReadableInBothLanguages();

    SetStock("forest", "wood", 20);
    MoveTo("forest");
    Press("Load");
    game.Run(2);
    EXPECT_TRUE(ShowsText("/ ≈ 20 t"));
    EXPECT_TRUE(ShowsText("Busy"));
    ExpectReadableInBothLanguages();
    game.Run(3);
    EXPECT_TRUE(ShowsText("Out of stock"));
}

TEST_F(StationWindow, AnIndustryIsBoughtAndUpgraded) {
    game->Wallet().SetStart(10'000'000, 1000);
    game->State().profile.level = 40;
    DepartFrom("wood_plant", {"timber_car"});
    MoveTo("forest");
    Press("Buy");
    EXPECT_TRUE(ShowsText("(yours)"));
    Press("Upgrade");
    ExpectReadableInBothLanguages();
    Press("Finish now");
    EXPECT_EQ(game->Factories().Level("forest", FactoryService::StorageKey), 1);
}

}  // namespace
}  // namespace Railway::Game

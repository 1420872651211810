#include "engine/system/Files.h"
#include "game/core/GameBalance.h"
#include "game/core/GameData.h"
#include "game/core/GameSettings.h"
#include "game/core/UpdateNotes.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace Railway::Game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(GameData, TheShippedFilesLoad) {
    EXPECT_THAT(GameData::LoadCatalog()->Validate(), ElementsAre());
    EXPECT_TRUE(GameData::LoadUpdateNotes()->HasContent());
    EXPECT_EQ(GameSettings::Load().saveSigningKey, GameSettings().saveSigningKey);
}

TEST(GameData, ResolvesIdsAndKeepsDefaultsForWhatIsLeftOut) {
    const auto catalog = GameData::ParseCatalog(R"({
        "loadUnitsPerSecond": 30,
        "factories": [{"id": "mill", "siteId": "Mill site", "baseStorage": 250, "storageUpgrades": {"levels": [{"value": 400}]}, "recipes": [
            {"inputs": [{"good": "raw_ore"}]}, {"inputs": [{"good": "raw_ore"}]}]}],
        "goods": [{"displayNameEn": "Raw Ore"}],
        "locomotives": [{"id": "vl60", "prefabSourceGuid": "4f2a", "type": "Electric",
                         "price": {"currency": "Gems", "amount": 5}}]
    })");
    const auto mill = catalog->Factory("mill");
    EXPECT_THAT(mill->InputGoods(), ElementsAre(catalog->goods.at(0)));
    EXPECT_EQ(mill->storageUpgrades.key, "storage");
    EXPECT_EQ(mill->storageUpgrades.ValueAt(0), 250);
    EXPECT_EQ(mill->storageUpgrades.ValueAt(5), 400);
    EXPECT_TRUE(mill->storageUpgrades.NextLevel(0));
    EXPECT_FALSE(mill->storageUpgrades.NextLevel(1) || mill->storageUpgrades.NextLevel(-1));
    EXPECT_EQ(catalog->Locomotive("vl60")->type, LocomotiveType::Electric);
    EXPECT_EQ(ToString(catalog->Locomotive("vl60")->price), "5 Gems");

    const auto balance = GameData::ParseBalance(R"({"xpPerLevel": 900, "coinsPerXp": 12, "balanceRevision": 4,
        "dailyTasks": [{"reward": {"gems": 2}}, {"good": "raw_ore"}],
        "missions": [{"key": "ore", "kind": "DeliverGood", "good": "raw_ore", "toSite": "mill"}]})",
                                                *catalog);
    EXPECT_EQ(balance->dailyTasks.at(0)->reward, Reward::Of(0, 2));
    EXPECT_EQ(balance->dailyTasks.at(1)->reward.coins, 1000);
    EXPECT_EQ(balance->missions.at(0)->good, catalog->goods.at(0));
    EXPECT_EQ(balance->missions.at(0)->reward, Reward::Of(2000, 5, 300, 50)) << "the keys that the game keeps unread";
}

TEST(GameData, AMistakeIsReportedWithItsFileAndEntry) {
    const struct {
        const char *file, *text, *place, *culprit;
    } cases[] = {
        {"catalog.json", R"({"goods": [)", "", ""},
        {"catalog.json", R"({"goods": [{"id": "ore", "basePrize": 3}]})", "goods[0].basePrize", "ore"},
        {"catalog.json", R"({"wagons": [{"id": "a"}, {"id": "b", "cargoClass": "Gas"}]})", "wagons[1].cargoClass",
         "\"b\""},
        {"catalog.json", R"({"wagons": [{"id": "a", "capacity": 0}]})", "wagons[0].capacity", "at least 1"},
        {"catalog.json", R"({"factories": [{"recipes": [{"inputs": [{"good": "tea"}]}]}]})",
         "factories[0].recipes[0].inputs[0].good", "tea"},
        {"catalog.json", R"({"starterWagons": ["coach"]})", "starterWagons[0]", "coach"},
        {"balance.json", R"({"xpExponent": "steep"})", "xpExponent", "number"},
        {"balance.json", R"({"research": [{"key": "b", "requires": "a"}]})", "research", "\"a\""},
    };
    for (const auto& [file, text, place, culprit] : cases) {
        const TemporaryFolder folder;
        Files::Write(Paths::Join(folder.Path(), "catalog.json"), "{}");
        Files::Write(Paths::Join(folder.Path(), file), text);
        EXPECT_THAT([&] { GameData::LoadCatalog(folder.Path()); },
                    testing::ThrowsMessage<FileError>(
                        testing::AllOf(HasSubstr(file + std::string(": ") + place), HasSubstr(culprit))));
    }
}

TEST(GameCatalog, ValidationListsEveryProblemAndLookupsTakeTheFirst) {
    const auto catalog = SmallCatalog();
    catalog->goods.push_back(std::make_shared<GoodDefinition>(*catalog->Good("wood")));
    catalog->locomotives.at(0)->id = " ";
    catalog->wagons.insert(catalog->wagons.begin(), nullptr);
    catalog->Factory("wood_plant")->recipes.at(0).inputs.at(0).good = nullptr;
    EXPECT_THAT(catalog->Validate(),
                ElementsAre("Товар: повторяется id 'wood'", "Локомотив 'diesel': пустой id",
                            "Вагон: пустой элемент списка", "Завод 'wood_plant': пустой входной товар в рецепте"));
    EXPECT_EQ(catalog->Good("wood"), catalog->goods.at(1));
    EXPECT_TRUE(catalog->Wagon("coach"));
}

TEST(GameBalance, TheLargestPackThatFitsGivesTheBonus) {
    GameBalance balance;
    for (const auto& [gems, coins] : {std::pair{9, 900}, {10, 1000}, {50, 5750}, {149, 17'135}, {400, 60'000}})
        EXPECT_EQ(balance.CoinsForGems(gems), coins);
    EXPECT_EQ(balance.ScienceForGems(20), 46);

    balance.coinGemPacks = {50, 10, 10, 100};
    balance.coinGemBonusPercent = {-20, 5, 9};
    for (const auto& [gems, bonus] : {std::pair{49, 5}, {50, 0}, {100, 0}})
        EXPECT_EQ(balance.CoinGemBonus(gems), bonus);
}

TEST(GameBalance, CostsGrowAndNoLevelIsFree) {
    EXPECT_EQ(StaffDef().CostFor(2), 6750);
    EXPECT_EQ(GameBalance{.xpBase = 1}.XpForLevel(3), 100);
}

}  // namespace
}  // namespace Railway::Game

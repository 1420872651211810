/*
 * Checks how the game's JSON files become catalog, balance and settings objects, and what becomes
 * of mistakes in them. Parsing reads goods, wagons and factories first as a catalog, which the
 * balance then needs to turn ids into objects. A wrong entry gives a warning with its place and a
 * usable value instead of stopping the load. The last tests work on objects in memory: validation,
 * lookups and the arithmetic of prices.
 */
#include "engine/support/LogCapture.h"
#include "engine/system/Files.h"
#include "game/core/GameBalance.h"
#include "game/core/GameData.h"
#include "game/core/GameSettings.h"
#include "game/core/UpdateNotes.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace Railway::Game {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

TEST(GameData, TheShippedFilesLoad) {
    const LogCapture warnings(Log::Level::Warning);
    EXPECT_THAT(GameData::LoadCatalog()->Validate(), ElementsAre());
    EXPECT_THAT(warnings.lines, ElementsAre()) << "the data read clean";
    EXPECT_TRUE(GameData::LoadUpdateNotes()->HasContent());
    // The shipped settings and the default in the code must hold the same signing key; changing
    // one alone fails here.
    EXPECT_EQ(GameSettings::Load().saveSigningKey, GameSettings().saveSigningKey);
}

TEST(GameData, ResolvesIdsAndKeepsDefaultsForWhatIsLeftOut) {
    // The factory names a good that comes later in the text and has no id of its own: "raw_ore" is
    // derived from the display name "Raw Ore". References can therefore be resolved only once the
    // goods are known.
    const auto catalog = GameData::ParseCatalog(R"({
        "loadUnitsPerSecond": 30,
        "factories": [{"id": "mill", "siteId": "Mill site", "baseStorage": 250, "storageUpgrades": {"levels": [{"value": 400}]}, "recipes": [
            {"inputs": [{"good": "raw_ore"}]}, {"inputs": [{"good": "raw_ore"}]}]}],
        "goods": [{"displayNameEn": "Raw Ore"}],
        "locomotives": [{"id": "vl60", "prefabSourceGuid": "4f2a", "type": "Electric",
                         "price": {"currency": "Gems", "amount": 5}}]
    })");
    const auto mill = catalog->Factory("mill");
    // Both recipes use the same good, and it is listed once.
    EXPECT_THAT(mill->InputGoods(), ElementsAre(catalog->goods.at(0)));
    EXPECT_EQ(mill->storageUpgrades.key, "storage");
    // Level 0 is the base storage, and a level past the end of the list gives its last value, so 5
    // gives 400.
    EXPECT_EQ(mill->storageUpgrades.ValueAt(0), 250);
    EXPECT_EQ(mill->storageUpgrades.ValueAt(5), 400);
    EXPECT_TRUE(mill->storageUpgrades.NextLevel(0));
    // Level 1 is the last here, and a negative level has no next one either.
    EXPECT_FALSE(mill->storageUpgrades.NextLevel(1) || mill->storageUpgrades.NextLevel(-1));
    EXPECT_EQ(catalog->Locomotive("vl60")->type, LocomotiveType::Electric);
    EXPECT_EQ(ToString(catalog->Locomotive("vl60")->price), "5 Gems");

    const auto balance = GameData::ParseBalance(R"({"xpPerLevel": 900, "coinsPerXp": 12, "balanceRevision": 4,
        "dailyTasks": [{"reward": {"gems": 2}}, {"good": "raw_ore"}],
        "missions": [{"key": "ore", "kind": "DeliverGood", "good": "raw_ore", "toSite": "mill"}]})",
                                                *catalog);
    // A reward that is given replaces the default as a whole: naming only gems leaves 0 coins,
    // whereas the task without a reward gets the default 1000.
    EXPECT_EQ(balance->dailyTasks.at(0)->reward, Reward::Of(0, 2));
    EXPECT_EQ(balance->dailyTasks.at(1)->reward.coins, 1000);
    EXPECT_EQ(balance->missions.at(0)->good, catalog->goods.at(0));
    EXPECT_EQ(balance->missions.at(0)->reward, Reward::Of(2000, 5, 300, 50)) << "the keys that the game keeps unread";
}

TEST(GameData, AMistakeIsReportedWithItsFileAndEntryAndTheGameReadsOn) {
    // Each row holds one mistake and must give one warning. A misspelt key or wrong type leaves
    // the default (basePrice 10, xpExponent 1.35), a number out of range moves to the nearest
    // limit (capacity 0 to 1, volatility 2 to 0.9), and a list entry that is no object is dropped.
    const struct {
        const char *file, *text, *place, *culprit;
        std::function<bool(const GameCatalog&)> readOn;  ///< what was read all the same
    } cases[] = {
        {"catalog.json", R"({"goods": [{"id": "ore", "basePrize": 3}]})", "goods[0].basePrize", "ore",
         [](const auto& catalog) { return catalog.Good("ore")->basePrice == 10; }},
        {"catalog.json", R"({"wagons": [{"id": "a"}, {"id": "b", "cargoClass": "Gas", "capacity": 8}]})",
         "wagons[1].cargoClass", "\"b\"",
         [](const auto& catalog) {
             const auto wagon = catalog.Wagon("b");
             // The capacity stands after the bad class, so one wrong field does not end the
             // reading of its entry.
             return wagon->cargoClass == CargoClass::Bulk && wagon->capacity == 8;
         }},
        {"catalog.json", R"({"wagons": [{"id": "a", "capacity": 0}]})", "wagons[0].capacity", "1",
         [](const auto& catalog) { return catalog.Wagon("a")->capacity == 1; }},
        {"catalog.json",
         R"({"goods": [{"id": "ore"}], "factories": [{"id": "mill", "recipes": [{"inputs": [{"good": "tea"}, {"good": "ore"}]}]}]})",
         "factories[0].recipes[0].inputs[0].good", "tea",
         [](const auto& catalog) {
             const auto& inputs = catalog.Factory("mill")->recipes.at(0).inputs;
             // An unknown good leaves an empty place in the list, so the inputs after it keep
             // their positions.
             return inputs.size() == 2 && !inputs[0].good && inputs[1].good == catalog.Good("ore");
         }},
        {"catalog.json", R"({"wagons": [{"id": "coach"}], "starterWagons": ["couch", "coach"]})", "starterWagons[0]",
         "couch",
         [](const auto& catalog) {
             // The unknown "couch" likewise stays as a null, which code that walks the starter
             // wagons has to expect.
             return catalog.starterWagons == decltype(catalog.starterWagons){nullptr, catalog.Wagon("coach")};
         }},
        {"catalog.json", R"({"goods": [{"id": "ore"}, 7]})", "goods[1]", "",
         [](const auto& catalog) { return catalog.goods.size() == 1; }},
        {"balance.json", R"({"xpExponent": "steep", "xpBase": 900})", "xpExponent", "number",
         [](const auto& catalog) { return catalog.balance->xpExponent == 1.35f && catalog.balance->xpBase == 900; }},
        {"balance.json", R"({"exchangeVolatility": 2})", "exchangeVolatility", "0.9",
         [](const auto& catalog) { return catalog.balance->exchangeVolatility == 0.9f; }},
    };
    for (const auto& [file, text, place, culprit, readOn] : cases) {
        SCOPED_TRACE(text);
        const TemporaryFolder folder;
        // Both files start as empty objects, so the one not under test adds no warning about being
        // absent; the row's text then overwrites its own file.
        Files::Write(Paths::Join(folder.Path(), "catalog.json"), "{}");
        Files::Write(Paths::Join(folder.Path(), "balance.json"), "{}");
        Files::Write(Paths::Join(folder.Path(), file), text);
        const LogCapture warnings(Log::Level::Warning);
        const auto catalog = GameData::LoadCatalog(folder.Path());
        EXPECT_THAT(warnings.lines,
                    ElementsAre(AllOf(HasSubstr(std::string("[Railway] Каталог: ") + file + ": " + place),
                                      HasSubstr(culprit))));
        EXPECT_TRUE(readOn(*catalog));
    }
}

TEST(GameData, AFileThatCannotBeReadIsLeftOutWithAWarningAndTheRestIsRead) {
    // balance.json is never written here. Its absence costs only the balance, which stays null,
    // while an unreadable catalog.json leaves no catalog at all.
    const TemporaryFolder folder;
    const LogCapture warnings(Log::Level::Warning);
    Files::Write(Paths::Join(folder.Path(), "catalog.json"), R"({"goods": [{"id": "ore"}]})");
    const auto catalog = GameData::LoadCatalog(folder.Path());
    ASSERT_TRUE(catalog);
    EXPECT_TRUE(catalog->Good("ore"));
    EXPECT_FALSE(catalog->balance);
    EXPECT_THAT(warnings.lines, ElementsAre(StartsWith("[Railway] Каталог: balance.json: ")));

    Files::Write(Paths::Join(folder.Path(), "catalog.json"), R"({"goods": [)");
    EXPECT_FALSE(GameData::LoadCatalog(folder.Path()));
    // Only the last line is looked at, since the capture still holds the warning of the first
    // load.
    EXPECT_THAT(warnings.lines.back(), StartsWith("[Railway] Каталог: catalog.json: "));
}

TEST(GameData, TheDesignersOwnValuesStandWhereNoRangeIsGiven) {
    // Whatever the game makes of them, these are the designer's to choose: nothing is put right and nothing is told.
    const LogCapture warnings(Log::Level::Warning);
    const auto catalog = GameData::ParseCatalog(R"({"goods": [{"id": "ore", "basePrice": -4}]})");
    // The minimum stands above the maximum, "requires" names research that is not in the list, and
    // the step is 0; all of it is kept as written.
    const auto balance = GameData::ParseBalance(R"({"orderAmountMin": 50, "orderAmountMax": 10,
        "research": [{"key": "b", "requires": "a"}],
        "dailyTasks": [{"minTarget": 90, "maxTarget": 30, "step": 0}]})",
                                                *catalog);
    EXPECT_THAT(warnings.lines, ElementsAre());
    EXPECT_EQ(catalog->Good("ore")->basePrice, -4);
    EXPECT_EQ(balance->orderAmountMax, 10);
    EXPECT_EQ(balance->Research("b")->prerequisite, "a");
    EXPECT_EQ(balance->dailyTasks.at(0)->maxTarget, 30);
    EXPECT_EQ(balance->dailyTasks.at(0)->step, 0);
}

TEST(GameCatalog, ValidationListsEveryProblemAndLookupsTakeTheFirst) {
    const auto catalog = SmallCatalog();
    // The copy is a separate object at the end of the list, which lets the lookup below show by
    // pointer that the first "wood" wins.
    catalog->goods.push_back(std::make_shared<GoodDefinition>(*catalog->Good("wood")));
    // An id of spaces counts as empty, so the message has to name the locomotive by something
    // else.
    catalog->locomotives.at(0)->id = " ";
    catalog->wagons.insert(catalog->wagons.begin(), nullptr);
    catalog->Factory("wood_plant")->recipes.at(0).inputs.at(0).good = nullptr;
    EXPECT_THAT(catalog->Validate(),
                ElementsAre("Товар: повторяется id 'wood'", "Локомотив 'diesel': пустой id",
                            "Вагон: пустой элемент списка", "Завод 'wood_plant': пустой входной товар в рецепте"));
    EXPECT_EQ(catalog->Good("wood"), catalog->goods.at(1));
    // The lookup has to step over the null entry that now stands first.
    EXPECT_TRUE(catalog->Wagon("coach"));
}

TEST(GameBalance, TheLargestPackThatFitsGivesTheBonus) {
    GameBalance balance;
    // A gem is worth 100 coins before the bonus: 149 gems get the bonus of the 50 pack, 14,900 *
    // 1.15 = 17,135, and 400 gems get 50 percent, 60,000.
    for (const auto& [gems, coins] : {std::pair{9, 900}, {10, 1000}, {50, 5750}, {149, 17'135}, {400, 60'000}})
        EXPECT_EQ(balance.CoinsForGems(gems), coins);
    EXPECT_EQ(balance.ScienceForGems(20), 46);

    // Packs may be unsorted, repeated or longer than the bonus list. For 49 gems the pack of 10
    // fits and its first entry gives 5, not 9; for 50 the -20 counts as 0; for 100 there is no
    // bonus entry, so 0.
    balance.coinGemPacks = {50, 10, 10, 100};
    balance.coinGemBonusPercent = {-20, 5, 9};
    for (const auto& [gems, bonus] : {std::pair{49, 5}, {50, 0}, {100, 0}})
        EXPECT_EQ(balance.CoinGemBonus(gems), bonus);
}

TEST(GameBalance, CostsGrowAndNoLevelIsFree) {
    EXPECT_EQ(StaffDef().CostFor(2), 6750);
    // Even a base of 1 asks 100 XP for level 3, so a tiny base cannot make a level cost next to
    // nothing.
    EXPECT_EQ(GameBalance{.xpBase = 1}.XpForLevel(3), 100);
}

}  // namespace
}  // namespace Railway::Game

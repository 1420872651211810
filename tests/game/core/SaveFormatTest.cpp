/*
 * Pins the saved form of a game and the rules that pick between two copies of it. The first tests
 * turn GameState into JSON and back, and run old or edited texts through SaveSystem::Migrate. The
 * Signing fixture then clears what AntiCheat remembers, since its verdict on an empty signature
 * depends on whether this device has signed before. The cloud tests build signed texts with SaveAt
 * and put the same pair to the three CloudSaveBackend choices.
 */
#include "engine/base/JsonText.h"
#include "engine/base/Utf8.h"
#include "engine/system/Preferences.h"
#include "game/core/AntiCheat.h"
#include "game/core/GameSettings.h"
#include "game/core/SaveSystem.h"
#include "game/platform/CloudSaveBackend.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace Railway::Game {
namespace {

using testing::HasSubstr;

TEST(GameState, TheTextIsCompactAndInAFixedOrder) {
    const std::string text = GameState().ToJson();
    EXPECT_THAT(text, testing::StartsWith(R"({"_sig":"","version":1,"createdUnix":0,)"));
    EXPECT_THAT(text, testing::EndsWith(R"("socialRewards":[],"nextOfferId":1,"nextUid":1,"nextJobId":1})"));
    EXPECT_THAT(text, HasSubstr(R"("returnedToDepot":false,"trip":{"locomotive":0,"direction":0,"wagons":[],)"));
    EXPECT_THAT(text, testing::Not(HasSubstr(" ")));
}

TEST(GameState, NestedRecordsReadBackExactly) {
    GameState state;
    // Near the top of the 64-bit range, where a reader that went through a double would round to
    // another number.
    state.wallet.coins = INT64_MAX - 1;
    state.locomotives.push_back(std::make_shared<OwnedLocomotive>(
        OwnedLocomotive{.defId = "ВЛ\"60", .fuel = 0.1f, .upgrades = {{"brakes", 2}}}));
    state.train.trip = std::make_shared<TripCheckpoint>();
    state.train.trip->wreck.push_back({1, {1.5f, -2, 3e7f}, Euler(10, 20, 30)});
    state.train.trip->boarding = {.type = CargoOpType::Alight, .groups = {{"stop_east", 3, 80}}};

    const auto read = GameState::FromJson(state.ToJson());
    // Comparing whole texts also covers the fields that have no check of their own below.
    EXPECT_EQ(read->ToJson(), state.ToJson());
    EXPECT_EQ(read->wallet.coins, INT64_MAX - 1);
    EXPECT_EQ(read->locomotives.at(0)->fuel, 0.1f);
    EXPECT_EQ(read->train.trip->wreck.at(0).rotation, Euler(10, 20, 30));
    EXPECT_THAT(state.ToJson(), HasSubstr(R"("boarding":{"type":4,)"));
}

TEST(GameState, ATextThatReadsAsNothingIsRefused) {
    // The text is valid JSON but yields no state. It has to throw, because callers dereference the
    // result at once, as the next test does.
    EXPECT_THAT([] { GameState::FromJson(" null "); },
                testing::ThrowsMessage<Engine::JsonError>(testing::StrEq("пустой результат")));
}

TEST(GameState, OlderAndNewerTextsAreBroughtUpToDate) {
    const auto migrated = [](std::string_view text) {
        const auto state = GameState::FromJson(text);
        SaveSystem::Migrate(*state);
        return state;
    };
    EXPECT_EQ(migrated(R"({"hovercraft":[1],"wallet":null,"version":0})")->ToJson(), migrated("{}")->ToJson());
    // The settings carry a version of their own: quality 1 without it moves up to 2, and with
    // graphicsVersion 1 it stays, so the shift is not applied twice.
    EXPECT_EQ(migrated(R"({"settings":{"graphicsQuality":1}})")->settings.graphicsQuality, 2);
    EXPECT_EQ(migrated(R"({"settings":{"graphicsQuality":1,"graphicsVersion":1}})")->settings.graphicsQuality, 1);
    EXPECT_EQ(migrated(R"({"version":2})")->version, 2);
    const WalletState edited = migrated(R"({"wallet":{"coins":-5,"gems":-9223372036854775807,"science":3}})")->wallet;
    EXPECT_EQ(std::tuple(edited.coins, edited.gems, edited.science), std::tuple(0, 0, 3)) << "no balance below 0";
}

struct Signing : testing::Test {
    Signing() {
        // Sign marks the device once a run, so both the memory of this run and the stored mark
        // must go for a test to start unmarked.
        StartupHook::Run(StartupHook::Reset);
        Preferences::Delete("railway_sig_seen");
    }
    ~Signing() override { GameSettings::Current = {}; }
};

TEST_F(Signing, TellsEveryKindOfTextApart) {
    const std::string plain = R"({"a":1,"_sig":"","b":2})";
    // An empty signature is Legacy until this device has signed a text, and Missing from then on.
    EXPECT_EQ(AntiCheat::CheckSave(plain), Signature::Legacy);
    const std::string text = AntiCheat::Sign(plain).value();
    EXPECT_EQ(AntiCheat::CheckSave(plain), Signature::Missing);
    EXPECT_EQ(AntiCheat::SaveStatus(), "missing");
    EXPECT_FALSE(AntiCheat::Sign(R"({"a":1})"));
    Preferences::Delete("railway_sig_seen");
    AntiCheat::Sign(plain);
    EXPECT_EQ(AntiCheat::CheckSave(plain), Signature::Legacy) << "the device is marked once a run";

    // Taken over the text with its slot empty, this is what Sign puts into the slot, so Replace
    // finds it in the signed text.
    const std::string mac = AntiCheat::Mac(plain);
    const std::pair<std::string, Signature> cases[] = {
        {text, Signature::Ok},
        {Utf8::Replace(text, R"("a":1)", R"("a":7)"), Signature::Bad},
        {text + " ", Signature::Bad},
        {Utf8::Replace(text, mac, Utf8::ToUpper(mac)), Signature::Bad},
        {R"({"_sig":"abc)", Signature::Bad},
        {R"({"_sig": "abc"})", Signature::Bad},
        {R"({"_sig": ""})", Signature::Unsigned},
        {" ", Signature::Unsigned},
        {"not json", Signature::Error},
    };
    for (const auto& [raw, expected] : cases) EXPECT_EQ(AntiCheat::SignatureStatus(raw), expected) << raw;

    GameSettings::Current.saveSigningKey = "another build";
    EXPECT_EQ(AntiCheat::SignatureStatus(text), Signature::Bad);
}

TEST_F(Signing, TheDefaultKeyNeverChanges) {
    // A text signed under one key is Bad under another, so a different default would make existing
    // saves look edited.
    EXPECT_EQ(AntiCheat::Mac("Dovrana"), "db789feefc46c2a5c314cb4c06fc58bc1fcb09ab5fb79e6acc24a64aac74f232");
}

std::string SaveAt(int level, std::int64_t xp, std::int64_t totalXp = 0, std::int64_t savedAt = 0) {
    GameState state;
    state.profile = {level, xp, totalXp};
    state.lastSaveUnix = savedAt;
    return AntiCheat::Sign(state.ToJson()).value();
}

using CloudRanking = Signing;

TEST_F(CloudRanking, ProgressDecidesThenTimeAndATieStaysLocal) {
    // Progress is not the level alone: a total of 600,000,000 at level 1 beats level 5, yet at
    // level 2 totals of 1 and 2 still tie. Only on a tie does the later time count.
    const struct {
        std::string local, cloud;
        bool cloudWins;
    } cases[] = {
        {SaveAt(5, 0), SaveAt(4, 99'999'999, 0, 500), false},
        {SaveAt(5, 0), SaveAt(1, 0, 600'000'000), true},
        {SaveAt(2, 0, 0, 100), SaveAt(2, 0, 0, 101), true},
        {SaveAt(2, 0, 1), SaveAt(2, 0, 2), false},
        {"", SaveAt(1, 0), true},
        {SaveAt(1, 0), "garbage", false},
        {SaveAt(1, 0), R"({"lastSaveUnix":900})", false},
    };
    for (const auto& [local, cloud, cloudWins] : cases) {
        const auto [delivered, alternate] = CloudSaveBackend::SelectForLoad(local, cloud);
        EXPECT_EQ(delivered, cloudWins ? cloud : local);
        EXPECT_EQ(alternate, cloudWins ? local : cloud);
        EXPECT_EQ(CloudSaveBackend::KeepCloud(cloud, local), cloudWins);
        EXPECT_EQ(CloudSaveBackend::OtherWinsConflict(local, cloud), cloudWins);
    }
}

TEST_F(CloudRanking, AForgedCopyCountsOnlyWhileBadSavesAreAccepted) {
    const std::string honest = SaveAt(2, 0);
    // The level changes and the signature stays, so the copy ranks higher but is Bad.
    const std::string forged = Utf8::Replace(honest, R"("level":2)", R"("level":50)");
    EXPECT_TRUE(CloudSaveBackend::KeepCloud(forged, honest));
    EXPECT_TRUE(CloudSaveBackend::OtherWinsConflict(honest, forged));

    GameSettings::Current.rejectBadSaves = true;
    EXPECT_FALSE(CloudSaveBackend::KeepCloud(forged, honest));
    EXPECT_FALSE(CloudSaveBackend::OtherWinsConflict(honest, forged));
    EXPECT_TRUE(CloudSaveBackend::OtherWinsConflict(forged, honest));
    EXPECT_EQ(CloudSaveBackend::SelectForLoad(honest, forged).alternate, honest);
    // The Bad local copy is delivered even against level 60: refusing it is left to the loader,
    // which has the alternate to turn to.
    EXPECT_EQ(CloudSaveBackend::SelectForLoad(forged, SaveAt(60, 0)).delivered, forged) << "to be refused";
}

}  // namespace
}  // namespace Railway::Game

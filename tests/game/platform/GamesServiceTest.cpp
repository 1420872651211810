#include "game/platform/Phone.h"

#include "engine/system/Files.h"
#include "game/core/GameBalance.h"
#include "game/core/GameEvents.h"
#include "game/core/Progression.h"

namespace Railway::Game {
namespace {

void Earn(Phone& phone, std::int64_t xp) {
    phone->Progression().AddXp(xp);
    phone->SaveNow();
}

/// The total XP of each version in the cloud.
std::vector<std::int64_t> InCloud(const Phone& phone) {
    std::vector<std::int64_t> totals;
    for (const auto& version : phone.cloud->Versions(CloudCopy::CloudFile))
        totals.push_back(GameState::FromJson(phone.cloud->ContentOf(version).data)->profile.totalXp);
    return totals;
}

/// Plays another installation up to so much XP, and returns its last save.
std::string PlayElsewhere(const std::string& cloudFolder, std::int64_t xp) {
    // A Phone sets the global ports and clears them when destroyed, so this must be called before
    // the test builds its own phone.
    Phone other(cloudFolder);
    Earn(other, xp);
    // Quitting uploads the save, whereas Kill leaves the cloud as it was.
    other.game.Quit();
    return other.game.SavedText();
}

using Totals = std::vector<std::int64_t>;

struct Cloud : testing::Test {
    TemporaryFolder folder;
};

TEST_F(Cloud, ANewInstallationContinuesFromTheCloudAndUploadsOnceAMinute) {
    PlayElsewhere(folder.Path(), 300);
    Phone phone(folder.Path());
    EXPECT_EQ(phone->Progression().TotalXp(), 300);
    for (int save = 0; save < 10; ++save) {
        Earn(phone, 10);
        phone.game.Run(5, 0.25f);
    }
    // Ten saves in 50 s have not reached the cloud. At 65 s their sum has arrived: 300 + 10 × 10 =
    // 400.
    EXPECT_EQ(InCloud(phone), Totals{300});
    phone.game.Run(15, 0.25f);
    EXPECT_EQ(InCloud(phone), Totals{400});
}

TEST_F(Cloud, AConflictEndsWithTheSaveThatHasComeFurther) {
    for (const auto& [here, there] : {std::pair(100, 500), std::pair(500, 100)}) {
        const TemporaryFolder shared, elsewhere;
        const std::string rival = PlayElsewhere(elsewhere.Path(), there);
        Phone phone(shared.Path());
        Earn(phone, here);
        // Two commits one after the other leave two versions side by side, which is the conflict
        // that the next start has to settle.
        phone.cloud->Commit({CloudCopy::CloudFile}, {rival}, [](CloudStatus) {});
        phone.cloud->Commit({CloudCopy::CloudFile}, {phone.game.SavedText()}, [](CloudStatus) {});
        phone.game.Run(0.1f);
        ASSERT_EQ(InCloud(phone), (Totals{there, here}));
        phone.game.Kill();
        phone.game.Start();
        // Both rounds expect 500, so neither being the local save nor the order of the versions
        // decides, and the loser is gone from the cloud.
        EXPECT_EQ(phone->Progression().TotalXp(), 500);
        EXPECT_EQ(InCloud(phone), Totals{500});
    }
}

TEST_F(Cloud, AfterATimeOutTheLocalGameRunsButNeverReplacesABetterCopy) {
    const TemporaryFolder elsewhere;
    const std::string better = PlayElsewhere(elsewhere.Path(), 700);
    Phone phone(folder.Path());
    Earn(phone, 50);
    phone.cloud->Commit({CloudCopy::CloudFile}, {better}, [](CloudStatus) {});
    phone.game.Run(0.1f);
    phone.game.Kill();

    phone.cloud->latency = 20;
    phone.game.Start();
    // The cloud needs 20 s to answer, but the start gives up after about 12 s and goes on with the
    // local 50 XP.
    EXPECT_NEAR(Time::RealNow(), 12, 1);
    phone.game.Run(200, 0.25f);
    EXPECT_EQ(phone->Progression().TotalXp(), 50);
    EXPECT_EQ(InCloud(phone), Totals{700});

    phone.cloud->latency = 0;
    phone.game.Restart();
    EXPECT_EQ(phone->Progression().TotalXp(), 700);
}

TEST_F(Cloud, AnOlderCopyDoesNotWinBecauseTheLocalFileIsDamaged) {
    PlayElsewhere(folder.Path(), 300);
    Phone phone(folder.Path());
    phone.game.Run(5, 0.25f);
    Earn(phone, 50);
    phone.game.Kill();
    ASSERT_EQ(InCloud(phone), Totals{300});

    const std::string text = phone.game.SavedText();
    // Cuts the file off after its first closing brace. The 350 XP expected below are more than the
    // 300 in the cloud, so the game must recover them on the device despite the damage.
    Files::Write(phone.game.SavePath(), text.substr(0, text.find('}') + 1));
    phone.game.Start();
    EXPECT_EQ(phone->Progression().TotalXp(), 350);
}

TEST_F(Cloud, AFailedUploadIsTriedAgain) {
    for (const Fault fault : {Fault::Failing, Fault::Throwing}) {
        const TemporaryFolder shared;
        Phone phone(shared.Path());
        Earn(phone, 40);
        phone.cloud->fault = fault;
        // The upload falls due after a minute and fails within these 70 s; a further 60 s are
        // enough for the retry.
        phone.game.Run(70, 0.25f);
        EXPECT_EQ(InCloud(phone), Totals{});
        phone.cloud->fault = Fault::None;
        phone.game.Run(60, 0.25f);
        EXPECT_EQ(InCloud(phone), Totals{40});
    }
}

TEST_F(Cloud, ASaveFlushedDuringAnUploadFollowsItOnlyWhenItSucceeds) {
    for (const bool fails : {false, true}) {
        const TemporaryFolder shared;
        Phone phone(shared.Path());
        Earn(phone, 10);
        phone.cloud->latency = 2;
        // The upload starts at about 60 s and takes 2 s, so the save of 30 XP and the pause that
        // flushes it fall within it.
        phone.game.Run(61, 0.25f);
        Earn(phone, 20);
        if (fails) phone.cloud->fault = Fault::Failing;
        Scene::Current().NotifyPause(true);
        phone.game.Run(1, 0.25f);
        phone.cloud->fault = Fault::None;
        phone.game.Run(14, 0.25f);
        // After a success the flushed save follows by itself. After a failure it waits for a later
        // attempt, which has run by the last check.
        EXPECT_EQ(InCloud(phone), fails ? Totals{} : Totals{30}) << (fails ? "failed" : "succeeded");
        phone.game.Run(60, 0.25f);
        EXPECT_EQ(InCloud(phone), Totals{30}) << (fails ? "failed" : "succeeded");
    }
}

TEST_F(Cloud, AResetHoldsWhenItsDeletionHasToWait) {
    for (const bool signedOut : {true, false}) {
        const TemporaryFolder shared;
        PlayElsewhere(shared.Path(), 900);
        Phone phone(shared.Path());
        Fault& fault = signedOut ? phone.games->fault : phone.cloud->fault;
        fault = Fault::Failing;
        phone.game.Restart();
        phone->ResetProgress();
        phone.game.Run(1);
        Earn(phone, 20);
        phone.game.Quit();
        ASSERT_EQ(InCloud(phone), Totals{900});

        fault = Fault::None;
        phone.game.Start();
        // The cloud still holds 900 XP, but the reset is remembered over the restart, so the new
        // game with 20 wins and later replaces the old copy.
        EXPECT_EQ(phone->Progression().TotalXp(), 20);
        phone.game.Run(65, 0.25f);
        EXPECT_EQ(InCloud(phone), Totals{20});
    }
}

TEST(GamesService, TheLeaderboardSignsInOnceAndShowsTheNewestScore) {
    Phone phone;
    Earn(phone, 120);
    ASSERT_EQ(GpgsService::Auth, GpgsService::AuthState::Failed);
    EXPECT_FALSE(GpgsService::PlayerName);
    bool answered = false;
    GpgsService::ShowLeaderboard();
    // Joins the sign-in that the leaderboard has already begun, which is why the events below
    // count two and not three.
    GpgsService::SignIn([&](bool success) { answered = success; });
    phone.game.Run(0.5f);
    EXPECT_TRUE(answered);
    EXPECT_EQ(GpgsService::PlayerName, phone.games->account.Read().name);
    EXPECT_EQ(phone.game.Sent("gpgs_sign_in").size(), 2u);  // the silent one and this
    EXPECT_EQ(phone.games->account.Read().scores.at(GameSettings::Current.leaderboardId), 120);
    EXPECT_TRUE(Scene::FindObject("Stand-in placard"));

    phone.game.Restart();
    EXPECT_EQ(GpgsService::Auth, GpgsService::AuthState::SignedIn) << "signed in again, silently";
}

TEST(GamesService, TheLeaderboardWaitsForTheScoreFourSecondsAtMost) {
    const TemporaryFolder folder;
    Phone phone(folder.Path());
    phone.game.Run(1);
    ASSERT_TRUE(GpgsService::SignedIn());
    Earn(phone, 120);
    // Every answer takes 6 s: the board is asked for at 4 s, so it is there at 10 s, not at 12 s.
    phone.games->latency = 6;
    GpgsService::ShowLeaderboard();
    phone.game.Run(9.5f, 0.1f);
    EXPECT_FALSE(Scene::FindObject("Stand-in placard"));
    phone.game.Run(1, 0.1f);
    EXPECT_TRUE(Scene::FindObject("Stand-in placard"));
}

TEST(GamesService, AnAchievementIsSentUntilConfirmedAndNeverAgain) {
    const TemporaryFolder folder;
    TestGameOptions options;
    // One key begins with the other, so a comparison by part of the name would confuse them.
    for (const char* key : {"pax_100", "pax_100_fast"})
        options.catalog->balance->achievements.emplace_back(std::make_shared<AchievementDef>())->key = key;
    Phone phone(folder.Path(), options);
    // Has to follow the construction of the phone, which loads the settings afresh.
    GameSettings::Current.achievementIds["pax_100_fast"] = "local-pax_100_fast";  // not one that the service carries
    phone.games->fault = Fault::Failing;
    GameEvents::Publish(PassengersDelivered{.count = 100});
    phone.game.Run(35, 0.25f);
    phone.games->fault = Fault::None;
    phone.game.Run(35, 0.25f);
    EXPECT_EQ(phone.games->account.Read().achievements, std::vector<std::string>{"local-pax_100"});

    // Emptying the account shows whether anything is sent again: the confirmation is remembered on
    // the device, so the list stays empty.
    phone.games->account.Change([](auto& account) { account.achievements.clear(); });
    phone.game.Restart();
    phone.game.Run(35, 0.25f);
    EXPECT_TRUE(phone.games->account.Read().achievements.empty());
}

}  // namespace
}  // namespace Railway::Game

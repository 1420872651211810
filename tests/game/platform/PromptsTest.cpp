#include "game/platform/Phone.h"

#include "app/standins/AnalyticsFile.h"
#include "engine/base/Calendar.h"
#include "game/core/GameBalance.h"
#include "game/core/RealTimeJobs.h"
#include "game/core/Wallet.h"
#include "game/economy/ObjectivesService.h"
#include "game/platform/SocialLinks.h"

#include <gmock/gmock.h>

namespace Railway::Game {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

/// A game with a daily reward, started on 15 June at this time.
TestGameOptions At(int hour, int minute) {
    TestGameOptions options{.now = Calendar::FromUtc({2025, 6, 15, hour, minute})};
    options.catalog->balance->dailyRewards.assign(7, Reward::Of(100));
    return options;
}

std::vector<std::string> ScheduledInBackground(const Phone& phone) {
    // Going to the background is what makes the game schedule, so the list is read after the
    // pause.
    Scene::Current().NotifyPause(true);
    std::vector<std::string> lines;
    for (const auto& notification : phone.notifications->centre.Read().scheduled)
        lines.push_back(FormatDate(Calendar::Local(notification.fireUnix), "dd HH:mm ") + notification.text);
    return lines;
}

TEST(Notifications, JobsAreGroupedAndADayHoldsThreeAtMost) {
    Phone phone({}, At(12, 0));
    for (const int minutes : {20, 120, 140, 160, 300})
        phone->Jobs().Start("upgrade_test", std::to_string(minutes), "", 1, minutes * 60);
    phone->Jobs().Start("repair_loco", "99", "", 1, 3600);
    // From 12:00 the jobs end at 12:20, 13:00, 14:00, 14:20, 14:40 and 17:00. Those of 14:00 and
    // 14:20 share one notice at the later time; with the 16:00 reward and the 14:40 upgrade the
    // 15th has its three, and 12:20, 13:00 and 17:00 get none. The last two lines come two and
    // five days later.
    EXPECT_THAT(ScheduledInBackground(phone),
                ElementsAre("15 16:00 Day 1 of 7 reward is waiting for you!", "15 14:20 Tasks complete: 2",
                            MatchesRegex("15 14:40 Upgrade.*"), MatchesRegex("17 12:00 .*"),
                            MatchesRegex("20 12:00 .*")));
    Scene::Current().NotifyPause(false);
    EXPECT_TRUE(phone.notifications->centre.Read().scheduled.empty());

    phone->State().settings.notifications = false;
    EXPECT_TRUE(ScheduledInBackground(phone).empty());
}

TEST(Notifications, TomorrowsRewardIsTheDayTheGameWillGiveEvenFromADamagedStreak) {
    for (const auto& [streak, day] : {std::pair{3, "Day 4 of 7"}, {-3, "Day 1 of 7"}}) {
        Phone phone({}, At(12, 0));
        ASSERT_TRUE(phone->Objectives().TryClaimDailyReward());
        // Overwritten after the claim: 3 leads to day 4, and the impossible -3 to day 1 instead of
        // day -2.
        phone->State().dailyReward.streak = streak;
        EXPECT_THAT(ScheduledInBackground(phone).front(), testing::StartsWith(std::string("16 09:30 ") + day))
            << streak;
    }
}

TEST(Notifications, TheNightIsQuiet) {
    const Phone phone({}, At(23, 10));
    // Times counted from 23:10 fall in the night and move to the next morning, between 09:00 and
    // 09:29, so two days on becomes the 18th and five days on the 21st.
    EXPECT_THAT(ScheduledInBackground(phone), ElementsAre(MatchesRegex("16 09:[0-2].*"), MatchesRegex("18 09:[0-2].*"),
                                                          MatchesRegex("21 09:[0-2].*")));
}

TEST(Notifications, PermissionIsAskedOnceAfterTheTutorialAndAFailureBlocksNoLaterRequest) {
    Phone phone;
    const auto requests = [&] {
        phone.game.Run(1);
        return phone.notifications->centre.Read().permissionRequests;
    };
    // The throwing request must not leave a state behind that blocks the one made once the
    // tutorial is done.
    phone.notifications->fault = Fault::Throwing;
    GameNotifications::Instance->RequestPermission();
    phone.notifications->fault = Fault::None;
    EXPECT_EQ(requests(), 0);
    phone->State().tutorial.done = true;
    EXPECT_EQ(requests(), 1);

    phone.notifications->centre.Change([](auto& centre) { centre.openingIntent = "daily"; });
    phone.game.Restart();
    EXPECT_EQ(requests(), 1);
    EXPECT_THAT(phone.game.Sent("notification_open"), ElementsAre(testing::HasSubstr("daily")));
}

TEST(AppUpdate, StartsOnlyAKindOfUpdateThatTheStoreAllows) {
    struct Case {
        bool available, immediate, flexibleAllowed;
        std::vector<std::string> requests;
    };
    const Case cases[] = {{false, true, true, {}},
                          {true, true, false, {"immediate update", "update completed"}},
                          {true, false, true, {"flexible update", "update completed"}},
                          {true, false, false, {}}};
    for (const Case& c : cases) {
        Phone phone(
            {}, {.build = [&](RailwayGame& root) { root.Owner().Get<AppUpdateService>()->immediate = c.immediate; }});
        // The game has already started once with the earlier listing, hence the restart.
        phone.store->listing.Change([&](auto& listing) { listing = {c.available, c.flexibleAllowed}; });
        phone.game.Restart();
        phone.game.Run(1);
        EXPECT_EQ(phone.store->listing.Read().requests, c.requests);
    }
}

TEST(SocialLinks, OnlyTheFirstVisitOfALoadedGamePays) {
    TestGame game;
    game.Kill();
    // With no game loaded the visit pays nothing and is not recorded, so the one after the start
    // still counts as the first.
    EXPECT_EQ(SocialLinks::Open("tg", ""), "");
    game.Start();
    EXPECT_FALSE(SocialLinks::Rewarded("tg"));
    EXPECT_NE(SocialLinks::Open("tg", ""), "");
    game.Restart();
    EXPECT_EQ(SocialLinks::Open("tg", ""), "");
    EXPECT_EQ(game->Wallet().Gems(), game->startingGems + SocialLinks::RewardGems);
}

TEST(AnalyticsFile, KeepsTheNewestWholeLinesWithinItsCap) {
    App::AnalyticsFile file;
    file.maxBytes = 1000;
    file.Activate({});
    // A hundred lines come to more than 1000 bytes, so old ones must go. The start of the text
    // shows that the cut fell between lines, not inside one.
    for (int n = 0; n < 100; ++n) file.Report("event" + std::to_string(n), "{}");
    const std::string text = Files::Read(Paths::User("analytics.jsonl"));
    EXPECT_LE(text.size(), file.maxBytes);
    EXPECT_THAT(text, testing::AllOf(testing::StartsWith("{\"time\":"), testing::HasSubstr("\"event99\"")));
}

}  // namespace
}  // namespace Railway::Game

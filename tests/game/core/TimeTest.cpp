/*
 * Checks how the game learns the time from web servers, how its clock treats time away, how days
 * are keyed and how overlapping pauses end. Frames advance simulated seconds, while loopback
 * servers and request timeouts run on real ones; Await bridges the two by running empty frames
 * until the network has caught up.
 */
#include "engine/sound/Audio.h"
#include "engine/support/LoopbackServer.h"
#include "engine/system/Clock.h"
#include "engine/system/Http.h"
#include "game/core/GameClock.h"
#include "game/core/GamePause.h"
#include "game/core/Progression.h"
#include "game/core/TimeSync.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace Railway::Game {
namespace {

constexpr std::int64_t Hour = 3600, Noon = 1'800'000'000;

// The Date header counts even when the status is an error, here 503.
std::string Reply(const std::string& date) {
    return "HTTP/1.1 503 Busy\r\nDate: " + date + "\r\n\r\n";
}

/// Runs frames that take no simulated time while the network does its real work.
template <class Condition> void Await(Condition condition) {
    const Stopwatch stopwatch;
    while (!condition()) {
        // ASSERT leaves only this function: after 30 real seconds the test is failed, but the
        // caller carries on.
        ASSERT_LT(stopwatch.Seconds(), 30);
        Scene::Current().RunFrame(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

TEST(TimeSync, TriesSitesInTurnUntilOneTellsTheTime) {
    Scene scene;
    const LoopbackServer silent, garbled, slow;
    auto& sync = Object::Create("Time").Add<TimeSync>();
    sync.timeUrls = {"", silent.url, garbled.url, slow.url};
    std::vector<std::int64_t> synced;
    TimeSync::Synced.Add([&](std::int64_t time) { synced.push_back(time); });

    // The silent site has to time out in real time before the garbled one is asked.
    Await([&] { return garbled.HasRequest(); });
    garbled.Answer(Reply("teatime"));
    Await([&] { return slow.HasRequest(); });
    EXPECT_FALSE(TimeSync::FirstAttemptDone());
    EXPECT_EQ(TimeSync::NowUnix(), 0);

    // A round is still under way, so this starts no second one.
    sync.Request();
    // Half of the 4.5 s is 2.25, cut to Noon + 2. Ten seconds later 12.25 gives Noon + 12.
    scene.RunFrame(4.5f);
    EXPECT_EQ(slow.Answer(Reply(Http::DateText(Noon))), "HEAD /time HTTP/1.1");
    Await(&TimeSync::FirstAttemptDone);
    EXPECT_EQ(synced, std::vector{Noon + 2}) << "half the round trip is added";
    scene.RunFrame(10);
    EXPECT_EQ(TimeSync::NowUnix(), Noon + 12);
}

TEST(TimeSync, IgnoresAServerWhoseClockIsNotSet) {
    Scene scene;
    const LoopbackServer server;
    Object::Create("Time").Add<TimeSync>().timeUrls = {server.url};
    Await([&] { return server.HasRequest(); });
    // A day after the Unix epoch is a well-formed date but is rejected. The attempt still counts
    // as done, so the wait ends without a time.
    server.Answer(Reply(Http::DateText(86'400)));
    Await(&TimeSync::FirstAttemptDone);
    EXPECT_FALSE(TimeSync::HasTime());
}

TEST(TimeSync, ASiteThatTimesOutDelaysTheStartByFiveSecondsAndTheNextTellsTheTimeLater) {
    TestGame game;
    game.Quit();
    const LoopbackServer silent, server;
    game.options.build = [&](RailwayGame& root) {
        Http::GoOnline(true);
        root.Owner().Add<TimeSync>().timeUrls = {silent.url, server.url};
    };
    game.options.online = false;
    const Stopwatch sinceStart;
    game.Start(5 * Hour);
    // The start stops waiting one second before the first site's timeout. Without network time the
    // five hours away are not yet credited.
    ASSERT_NEAR(Time::RealNow(), 5, 0.1);
    EXPECT_EQ(game->Clock().OfflineSeconds(), 0);

    Await([&] { return server.HasRequest(); });
    EXPECT_NEAR(sinceStart.Seconds(), TimeSync::RequestTimeout, 1) << "the first site is given its 6 s";
    server.Answer(Reply(Http::DateText(game.Now())));
    Await(&TimeSync::HasTime);
    EXPECT_NEAR(game->Clock().Now(), game.options.now + 5 * Hour, 10);
}

TEST(TimeSync, AsksAgainAfterTheBackgroundWithoutCountingTheStayTwice) {
    TestGame game;
    int synced = 0;
    TimeSync::Synced.Add([&](std::int64_t) { ++synced; });
    Http::AnswerWith([&](HttpMethod, const std::string&) {
        // The answer already contains the hour the next frame lasts; adding both would give two.
        return HttpResponse{.headers = {{"date", Http::DateText(game.options.now + Hour)}}};
    });
    Scene::Current().NotifyPause(true);
    Scene::Current().NotifyPause(false);
    game.Run(Hour, Hour);
    EXPECT_EQ(synced, 1);
    EXPECT_EQ(game->Clock().Now(), game.options.now + Hour);
}

TEST(GameClock, WithoutTrustedTimeTheDeviceClockMovesNothing) {
    TestGame game({.online = false});
    // Only the played time moves the clock, ten seconds a round, whichever way the device clock
    // jumps.
    for (const std::int64_t shift : {100 * Hour, -500 * Hour}) {
        game.Run(10, 1);
        const std::int64_t before = game->Clock().Now();
        game.Restart(shift);
        EXPECT_EQ(game->Clock().Now(), before);
        EXPECT_EQ(game->Clock().OfflineSeconds(), 0);
    }
    EXPECT_EQ(game->Clock().Now(), game.options.now + 20);
}

TEST(GameClock, TrustedTimeIsCappedGoingForwardAndIgnoredGoingBack) {
    TestGame game;
    game.Restart(20 * Hour);
    // The cap limits the credited absence, not the clock, which moves on the full 20 hours.
    EXPECT_EQ(game->Clock().OfflineSeconds(), 8 * Hour);
    game.Restart(-Hour);
    EXPECT_EQ(game->Clock().Now(), game.options.now + 20 * Hour);
}

TEST(GameClock, DurationsShowTheirTwoLargestUnits) {
    const TestGame game;
    // 90 061 s is 1d 1h 1m 1s, and the last two units are dropped.
    const std::pair<std::int64_t, std::string> cases[] = {
        {-5, "0s"},       {59, "59s"},         {60, "1m 00s"},    {3599, "59m 59s"},
        {3900, "1h 05m"}, {86'399, "23h 59m"}, {90'061, "1d 1h"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(GameClock::FormatDuration(seconds), text);
}

TEST(DayKey, YesterdayIsTheCalendarsEvenWhenTheClocksChanged) {
    Calendar::SetZone("Europe/Berlin");
    // Berlin's 30 March 2025 had 23 hours and 26 October had 25. Subtracting 24 hours would give
    // 29 March and 26 October itself.
    const std::int64_t afterShortDay = Calendar::FromLocal({2025, 3, 31, 0, 30});
    const std::int64_t endOfLongDay = Calendar::FromLocal({2025, 10, 26, 23, 30});
    EXPECT_EQ(Progression::DayKey(afterShortDay), 2025'03'31);
    EXPECT_EQ(Progression::PreviousDayKey(afterShortDay), 2025'03'30);
    EXPECT_EQ(Progression::PreviousDayKey(endOfLongDay), 2025'10'25);
    EXPECT_EQ(Progression::PreviousDayKey(Calendar::FromLocal({2025, 1, 1})), 2024'12'31);
    Calendar::SetZone("UTC");
}

TEST(GamePause, TheLastOwnerRestoresWhatTheFirstFound) {
    const Scene scene;
    const int window = 0, ad = 0;
    Time::Scale = 0.5f;
    GamePause::Set(&window, true);
    // Owners are told apart by address and held once, so one release undoes both calls.
    GamePause::Set(&window, true);
    GamePause::Set(&ad, true);
    GamePause::Set(&window, false);
    EXPECT_TRUE(GamePause::IsPaused() && Audio::Paused);
    // A scale written during the pause is set back to 0 and not taken as the one to restore.
    Time::Scale = 1;
    GamePause::Enforce();
    EXPECT_EQ(Time::Scale, 0);
    GamePause::Set(&ad, false);
    EXPECT_EQ(Time::Scale, 0.5f);
    EXPECT_FALSE(Audio::Paused);

    // Restoring a found scale of 0 would leave the game frozen, so 1 is used. Audio already paused
    // stays so.
    Time::Scale = 0;
    Audio::Paused = true;
    GamePause::Set(&ad, true);
    GamePause::Set(&ad, false);
    EXPECT_EQ(Time::Scale, 1);
    EXPECT_TRUE(Audio::Paused);
}

}  // namespace
}  // namespace Railway::Game

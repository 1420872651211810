#include "game/platform/Phone.h"

#include "engine/support/LogCapture.h"
#include "engine/system/Device.h"
#include "game/core/GamePause.h"
#include "game/core/Wallet.h"
#include "game/graphics/PerfMonitor.h"
#include "game/platform/AdRewards.h"
#include "game/platform/GameplayMarkup.h"
#include "game/platform/MobileAdsBackend.h"
#include "game/ui/screens/MainScreenFixture.h"

#include <gmock/gmock.h>

namespace Railway::Game {
namespace {

constexpr float Frame = 0.1f;

/// A network that answers only when the test does.
class HeldNetwork final : public AdPort {
public:
    struct Request {
        AdKind kind;
        std::string unitId;
        AdLoader::Listener listener;
    };
    std::vector<Request> requests;
    int loadersMade = 0, loadersStopped = 0;

    void SetAgeRestricted(bool) override {}
    std::shared_ptr<AdLoader> CreateLoader(AdKind kind) override {
        ++loadersMade;
        return std::make_shared<Loader>(*this, kind);
    }

private:
    struct Loader final : AdLoader {
        Loader(HeldNetwork& network, AdKind kind) : network(network), kind(kind) {}
        void Load(const std::string& unitId, Listener listener) override {
            network.requests.push_back({kind, unitId, std::move(listener)});
        }
        void Stop() override {
            // Counted before the throw, so the test can see that the stop was attempted although
            // it ends in an exception.
            ++network.loadersStopped;
            throw std::runtime_error("stuck");
        }

        HeldNetwork& network;
        AdKind kind;
    };
};

// Reports nothing when shown. The tests need it just for its lifetime: a weak pointer to it tells
// whether the backend still holds the ad.
struct SilentAd final : Ad {
    void Show(Listener) override {}
};

/// The backend on its own, pumped once a frame.
struct Backend {
    TestGame game;
    // Declared before the backend and therefore destroyed after it, as loaders hold a plain
    // reference to the network.
    std::shared_ptr<HeldNetwork> network = std::make_shared<HeldNetwork>();
    MobileAdsBackend backend;
    MobileAdsBackend::Demand demand{.mayLoad = true};

    Backend() { Ports::Current.ads = network; }
    ~Backend() { Ports::Current = {}; }

    void Run(float seconds) {
        // Half a frame of slack absorbs the rounding of the summed float steps. Run(1) stops below
        // 0.95 and makes ten frames; Run(Frame) stops below 0.05 and makes exactly one.
        for (float t = 0; t < seconds - Frame / 2; t += Frame) {
            game.Run(Frame, Frame);
            backend.Pump(demand);
        }
    }
};

TEST(AdsBackend, AnEmptyOrLateAdIsNotHeldAndAStuckLoaderIsReplaced) {
    Backend ads;
    ads.backend.Init("", "rewarded-1", false);
    // A repeated Init changes nothing: the request below still carries rewarded-1, and no request
    // for interstitial-2 appears.
    ads.backend.Init("interstitial-2", "rewarded-2", true);
    ads.Run(1);
    ASSERT_EQ(ads.network->requests.size(), 1u);
    EXPECT_EQ(ads.network->requests[0].unitId, "rewarded-1");

    ads.network->requests[0].listener.loaded(nullptr);
    ads.Run(Frame);
    EXPECT_FALSE(ads.backend.RewardedReady());
    EXPECT_TRUE(ads.backend.RewardedLoadFailed());
    EXPECT_THAT(ads.game.Sent("ad_load").back(), testing::HasSubstr("\"reason\":\"empty_ad\""));
    // The retry waits about half a minute after the failure: at 29.1 s there is still one request,
    // at 30.6 s the second has gone out and cleared the failed state.
    ads.Run(29);
    EXPECT_EQ(ads.network->requests.size(), 1u);
    ads.Run(1.5f);
    ASSERT_EQ(ads.network->requests.size(), 2u);
    EXPECT_EQ(ads.network->requests[1].unitId, "rewarded-1");
    EXPECT_FALSE(ads.backend.RewardedLoadFailed());

    // No answer within a minute: the load is given up, and its answer that comes after all is thrown away.
    LogCapture log(Log::Level::Warning);
    ads.Run(60.5f);
    EXPECT_TRUE(ads.backend.RewardedLoadFailed());
    // The loader's Stop throws, yet the exception does not leave the pump: it becomes the second
    // warning, after the one about the timeout.
    EXPECT_EQ(ads.network->loadersStopped, 1);
    EXPECT_THAT(log.lines, testing::ElementsAre("[Railway] Реклама не загрузилась: load_timeout",
                                                "[Railway] Отмена загрузки рекламы: stuck"));
    // The lambda's own strong pointer is gone once this statement ends, so from here on the ad
    // lives only if the backend has kept it.
    const std::weak_ptr<Ad> lateAd = [&] {
        const auto ad = std::make_shared<SilentAd>();
        ads.network->requests[1].listener.loaded(ad);
        return ad;
    }();
    ads.Run(Frame);
    EXPECT_FALSE(ads.backend.RewardedReady());
    EXPECT_TRUE(lateAd.expired());
    // Another half minute after the timeout the third request goes out. Three requests from two
    // loaders: the retry after the empty ad used the first loader again, while the stuck one was
    // replaced.
    ads.Run(30);
    ASSERT_EQ(ads.network->requests.size(), 3u);
    EXPECT_EQ(ads.network->loadersMade, 2);
    EXPECT_EQ(ads.network->requests[2].kind, AdKind::Rewarded);
}

TEST(AdsBackend, AnOfferOnScreenIsLoadedForAtOnceAfterTheFocusReturns) {
    Backend ads;
    ads.backend.Init("", "rewarded", false);
    ads.backend.OnFocus(false);
    ads.Run(1);
    ads.backend.OnFocus(true);
    // Five seconds after the focus returns nothing has been asked for, as loading rests for a
    // while then. An offer on screen cuts the rest short, and the request follows on the next
    // frame.
    ads.Run(5);
    EXPECT_TRUE(ads.network->requests.empty());
    ads.demand.offerPlace = "trip_x2";
    ads.Run(Frame);
    ASSERT_EQ(ads.network->requests.size(), 1u);
    EXPECT_THAT(ads.game.Sent("ad_load").back(), testing::HasSubstr("\"place\":\"trip_x2\""));
}

TEST(AdsBackend, APhoneShortOfMemoryGivesUpItsRewardedAdForADueInterstitial) {
    // The device facts are global, so the old ones are kept and put back at the end. The inner
    // block destroys the backend before that, while the small-memory facts still hold.
    const DeviceFacts device = std::exchange(Device::Facts, {.mobile = true, .ramMb = 3500});
    {
        Backend ads;
        ads.backend.Init("interstitial", "rewarded", false);
        ads.Run(1);
        ASSERT_EQ(ads.network->requests.size(), 1u);
        const std::weak_ptr<Ad> rewarded = [&] {
            const auto ad = std::make_shared<SilentAd>();
            ads.network->requests[0].listener.loaded(ad);
            return ad;
        }();
        ads.Run(12);
        EXPECT_TRUE(ads.backend.RewardedReady());
        EXPECT_EQ(ads.network->requests.size(), 1u);

        ads.demand.interstitialDue = true;
        ads.Run(Frame);
        EXPECT_FALSE(ads.backend.RewardedReady());
        EXPECT_TRUE(rewarded.expired());
        ASSERT_EQ(ads.network->requests.size(), 2u);
        EXPECT_EQ(ads.network->requests[1].kind, AdKind::Interstitial);
    }
    Device::Facts = device;
}

TEST(Ads, WhateverTheNetworkDoesTheGameResumesAndPaysAtMostOnce) {
    struct Case {
        const char* name;
        // Times in seconds from the show at which the network reports an event; an empty list
        // means that the event does not come.
        App::PlacardAds::Script script;
        int payments;
        float resumesAt;
    };
    // The untouched script closes the ad at 3 s. A reward at 9 s still pays and one at 14.5 s does
    // not, so the grace after the close ends in between. An ad that does not open gives the game
    // back at 2.5 s but can still pay at 100 s, no longer at 125 s; one that does not close is
    // given up at 90 s.
    const Case cases[] = {
        {"as it should", {}, 1, 3},
        {"rewards twice", {.rewarded = {2, 2.5f, 5}}, 1, 3},
        {"rewards within the grace", {.rewarded = {9}}, 1, 3},
        {"rewards after the grace", {.rewarded = {14.5f}}, 0, 3},
        {"never opens", {.shown = {}, .rewarded = {}, .dismissed = {}}, 0, 2.5f},
        {"never opens, rewards late", {.shown = {}, .rewarded = {100}, .dismissed = {}}, 1, 2.5f},
        {"never opens, rewards too late", {.shown = {}, .rewarded = {125}, .dismissed = {}}, 0, 2.5f},
        {"never closes", {.rewarded = {}, .dismissed = {}}, 0, 90},
        {"fails, then rewards", {.failedToShow = {1}}, 0, 1},
        {"fails after it paid and closed", {.rewarded = {1}, .dismissed = {2}, .failedToShow = {3}}, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Phone phone;
        phone.ads->script = c.script;
        phone.game.Run(1, Frame);
        int payments = 0;
        ASSERT_TRUE(AdsManager::ShowRewarded([&] { ++payments; }));
        phone.game.Run(c.resumesAt - 0.5f, Frame);
        EXPECT_TRUE(GamePause::IsPaused());
        phone.game.Run(1, Frame);
        EXPECT_FALSE(GamePause::IsPaused());
        // Long enough to pass the latest scripted reward at 125 s, so a late or second payment
        // would be counted. By then the next ad must be ready too.
        phone.game.Run(130, Frame);
        EXPECT_EQ(payments, c.payments);
        EXPECT_TRUE(AdsManager::CanShowRewarded());
    }
}

TEST(Ads, OnlyAStepThatWentWrongIsReportedWithAReason) {
    Phone phone;
    phone.game.Run(1, Frame);
    ASSERT_TRUE(AdsManager::ShowRewarded([] {}, "coins"));
    phone.game.Run(30, Frame);
    phone.ads->script = {.failedToShow = {0.5f}};
    ASSERT_TRUE(AdsManager::ShowRewarded([] {}, "coins"));
    phone.game.Run(2, Frame);

    std::vector<std::string> reasons;
    for (const std::string& json : phone.game.Sent("ad"))
        if (json.find("\"reason\"") != std::string::npos) reasons.push_back(json);
    EXPECT_THAT(reasons, testing::ElementsAre(testing::AllOf(testing::HasSubstr("\"result\":\"error\""),
                                                             testing::HasSubstr("\"reason\":\"stand-in failure\""))));
    const std::vector<std::string> loads = phone.game.Sent("ad_load");
    // Makes sure that there are loads to look at; on an empty list the loop below would pass
    // without checking anything.
    ASSERT_THAT(loads, testing::Contains(testing::HasSubstr("\"result\":\"loaded\"")));
    for (const std::string& json : loads) EXPECT_THAT(json, testing::Not(testing::HasSubstr("reason"))) << json;
}

TEST(Ads, AnAdThatNeverLoadsIsGivenUpAndAskedForAgain) {
    for (const Fault fault : {Fault::Silent, Fault::Failing, Fault::Throwing}) {
        Phone phone;
        phone.ads->fault = fault;
        phone.game.Restart();
        // A silent network is noticed through the one-minute limit, hence 62 s; the other two
        // faults show within 2 s.
        phone.game.Run(fault == Fault::Silent ? 62 : 2, Frame);
        EXPECT_FALSE(AdsManager::ShowRewarded([] {}));
        EXPECT_FALSE(GamePause::IsPaused());
        EXPECT_EQ(AdsManager::RewardedWaitKey(), "ui.ads.unavailable");
        phone.ads->fault = Fault::None;
        phone.game.Run(65, Frame);
        EXPECT_TRUE(AdsManager::CanShowRewarded());
    }
}

TEST(Ads, NoAdIsAskedForInTheTenSecondsAfterTheFocusReturns) {
    Phone phone;
    phone.game.Run(1, Frame);
    ASSERT_TRUE(AdsManager::ShowRewarded([] {}));
    phone.game.Run(4, Frame);
    Scene::Current().NotifyFocus(false);
    phone.game.Run(10, Frame);
    // Both kinds were due again before the focus came back: the next rewarded one 15 s after the last one closed.
    const std::size_t loads = phone.game.Sent("ad_load").size();
    Scene::Current().NotifyFocus(true);
    // The ad closed 3 s after it was shown, so at the end of this run 20 s have passed since then,
    // more than the 15 s wait, and still nothing is loaded. Two seconds more take the focus past
    // its ten.
    phone.game.Run(9, Frame);
    EXPECT_EQ(phone.game.Sent("ad_load").size(), loads);
    EXPECT_FALSE(AdsManager::CanShowRewarded());
    phone.game.Run(2, Frame);
    EXPECT_TRUE(AdsManager::CanShowRewarded());
}

TEST(Ads, InterstitialsKeepTheirDistanceAndOnlyOneThatOpenedCounts) {
    Phone phone({}, {.save = [](GameState& state) { state.profile.level = 10; }});
    int finished = 0;
    AdsManager::InterstitialFinished.Add([&](const std::string&) { ++finished; });
    phone.game.Run(100, 0.25f);
    EXPECT_FALSE(AdsManager::TryInterstitialNow("depart"));
    phone.game.Run(900, 0.25f);
    ASSERT_TRUE(AdsManager::TryInterstitial(true));
    phone.game.Run(1, Frame);
    EXPECT_TRUE(Scene::FindObject("AdsOverlay"));
    phone.game.Run(335, 0.25f);
    EXPECT_EQ(finished, 1);

    phone.ads->script = {.shown = {}, .dismissed = {}};
    // About 336 s after the last interstitial the countdown call is still refused while the
    // immediate one passes, so the two keep different distances.
    EXPECT_FALSE(AdsManager::TryInterstitial(true));
    EXPECT_TRUE(AdsManager::TryInterstitialNow("resume"));
    phone.game.Run(5, Frame);
    EXPECT_FALSE(GamePause::IsPaused());
    EXPECT_EQ(finished, 1);
}

TEST(Ads, ARewardedAdPutsOffTheNextInterstitialByTheWholeCooldown) {
    Phone phone({}, {.save = [](GameState& state) { state.profile.level = 10; }});
    phone.game.Run(1000, 0.25f);
    ASSERT_TRUE(AdsManager::ShowRewarded([] {}));
    // The ad closes at 3 s and the cooldown of 300 s runs from there: refused at 299 s after the
    // close, allowed at 300.5 s.
    phone.game.Run(3 + 299, 0.25f);
    EXPECT_FALSE(AdsManager::TryInterstitialNow("depart"));
    phone.game.Run(1.5f, 0.25f);
    EXPECT_TRUE(AdsManager::TryInterstitialNow("depart"));
}

TEST(Ads, TheCloseOfAnEarlierAdDoesNotEndTheCountdownOfTheNext) {
    Phone phone({}, {.save = [](GameState& state) { state.profile.level = 10; }});
    phone.game.Run(1000, 0.25f);
    // It never closes in time, and its close comes during the countdown of the next, 451 s after it was shown.
    phone.ads->script = {.rewarded = {}, .dismissed = {451}};
    ASSERT_TRUE(AdsManager::TryInterstitialNow("depart"));
    phone.game.Run(91, 0.25f);
    EXPECT_FALSE(GamePause::IsPaused());
    // This ends at 450.5 s, so the countdown that starts next is running when the old close
    // arrives at 451 s.
    phone.game.Run(359.5f, 0.25f);
    ASSERT_TRUE(AdsManager::TryInterstitial(true));
    phone.game.Run(1, 0.25f);
    // At 451.5 s the old close has come. It must neither be reported nor lift the pause that now
    // belongs to the countdown.
    EXPECT_EQ(phone.game.Sent("ad").back().find("\"result\":\"closed\""), std::string::npos);
    EXPECT_TRUE(GamePause::IsPaused());
    phone.game.Run(1.5f, 0.25f);
    EXPECT_THAT(phone.game.Sent("ad").back(), testing::HasSubstr("\"result\":\"shown\""));
}

TEST(Ads, DailyLimitsHoldAcrossARestartAndEndAtMidnight) {
    Phone phone;
    const std::int64_t before = phone->Wallet().Coins();
    for (int ad = 0; ad < 7; ++ad) {
        phone.game.Run(1, Frame);
        EXPECT_EQ(phone->AdRewards().TryCoinAd({}), ad < 5);
        phone.game.Run(4, Frame);
        // Killed and started again after each ad: the count of used ads has to come from the save,
        // and the sixth and seventh tries are refused.
        phone.game.Kill();
        phone.game.Start();
    }
    EXPECT_EQ(phone->Wallet().Coins() - before, 5 * 500);
    phone.game.Restart(10 * 3600);
    EXPECT_EQ(phone->AdRewards().CoinAdsLeft(), 5);
}

TEST(Ads, ACoinAdPaysForTheLevelAtItsStartUpToTheCap) {
    const struct {
        int level;
        // 500 at level 1 and 250 more for each further level, up to 1000: level 3 gets 500 + 2 ×
        // 250 = 1000, and level 5 would get 1500 but stops at the cap.
        std::int64_t coins;
    } cases[] = {{1, 500}, {2, 750}, {3, 1000}, {5, 1000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        Phone phone({}, {.save = [&](GameState& state) { state.profile.level = c.level; }});
        phone.game.Run(1, Frame);
        const std::int64_t before = phone->Wallet().Coins();
        std::int64_t paid = 0;
        ASSERT_TRUE(phone->AdRewards().TryCoinAd([&](std::int64_t coins) { paid = coins; }));
        // The level rises while the ad runs. Starting at level 1 the payment must stay 500, not
        // the 750 of level 2.
        ++phone->State().profile.level;
        phone.game.Run(5, Frame);
        EXPECT_EQ(paid, c.coins);
        EXPECT_EQ(phone->Wallet().Coins() - before, c.coins);
    }
}

TEST(Ads, WithoutABalanceTheBuiltInLimitsHold) {
    const std::shared_ptr<GameCatalog> catalog = SmallCatalog();
    catalog->balance = nullptr;
    TestGame game({.catalog = catalog, .save = [](GameState& state) { state.profile.level = 3; }});
    const AdRewards& ads = game->AdRewards();
    EXPECT_EQ(ads.SkipAdsPerDay(), 5);
    EXPECT_EQ(ads.SkipSeconds(), 1800);
    EXPECT_EQ(ads.SkipLabel(), "Ad: −30m 00s (5)");
    EXPECT_EQ(ads.TripDoublesPerDay(), 5);
    EXPECT_EQ(ads.CoinAdsPerDay(), 5);
    // Level 3 earns 1000 with a balance, as the test above shows; without one the plain 500 is
    // paid.
    EXPECT_EQ(ads.CoinsPerAd(), 500);
}

TEST(Ads, ATripIsNotDoubledIntoANewGame) {
    Phone phone;
    phone.game.Run(1, Frame);
    ASSERT_TRUE(phone->AdRewards().TryDoubleTrip(700, 50, {}));
    // The reset comes while the ad is still running. What the ad brings afterwards adds no coins
    // to the new game and uses up none of its five doubles.
    phone->ResetProgress();
    phone.game.Run(5, Frame);
    EXPECT_EQ(phone->Wallet().Coins(), phone->startingCoins);
    EXPECT_EQ(phone->AdRewards().TripDoublesLeft(), 5);
}

TEST(Ads, PlayIsMarkedWhileDrivingAndMarkedAfreshAfterAnAd) {
    Phone phone{{},
                {.catalog = GameData::LoadCatalog(),
                 .build =
                     [](RailwayGame& root) {
                         BuildMainScreen().Windows().view.dailyWindow->showOnStart = false;
                         root.Owner().Add<GameplayMarkup>();
                     },
                 .save = [](GameState& state) { state.onboarding.allOpen = true; }}};
    const GameplayMarkup& markup = *phone->Owner().Get<GameplayMarkup>();
    LogCapture log(Log::Level::Info);
    const auto marks = [&] {
        std::vector<std::string> sent;
        for (const std::string& line : log.lines)
            if (line.starts_with("[Railway] Разметка геймплея: ")) sent.push_back(line.substr(line.rfind(' ') + 1));
        return sent;
    };
    phone.game.Run(1, Frame);
    if (PerfMonitor* monitor = Scene::Find<PerfMonitor>()) monitor->Destroy();
    EXPECT_FALSE(markup.GameplayActive());

    ASSERT_TRUE(TrainSpawner::Instance->TryDeploy());
    phone.game.Run(1, Frame);
    EXPECT_TRUE(markup.GameplayActive());
    // The address of the log serves as the key of this pause; the same one has to lift it.
    GamePause::Set(&log, true);
    phone.game.Run(1, Frame);
    EXPECT_FALSE(markup.GameplayActive());
    GamePause::Set(&log, false);
    phone.game.Run(1, Frame);
    EXPECT_THAT(marks(), testing::ElementsAre("GameplayStart", "GameplayStop", "GameplayStart"));

    // While the ad runs nothing is sent; once it has gone, play is marked again although it never stopped.
    ASSERT_TRUE(AdsManager::ShowRewarded([] {}));
    // Two seconds in, the ad is still open and the count stays at three; it closes at 3 s, before
    // the next check at 5 s.
    phone.game.Run(2, Frame);
    EXPECT_EQ(marks().size(), 3u);
    phone.game.Run(3, Frame);
    EXPECT_THAT(marks(), testing::ElementsAre("GameplayStart", "GameplayStop", "GameplayStart", "GameplayStart"));
    EXPECT_TRUE(markup.GameplayActive());

    ASSERT_TRUE(TrainSpawner::Instance->TryReturn(true));
    phone.game.Run(1, Frame);
    EXPECT_EQ(marks().back(), "GameplayStop");
    EXPECT_FALSE(markup.GameplayActive());
}

}  // namespace
}  // namespace Railway::Game

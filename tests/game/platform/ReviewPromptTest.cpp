#include "game/platform/ReviewPrompt.h"

#include "game/core/GamePause.h"
#include "game/graphics/PerfMonitor.h"
#include "game/platform/Phone.h"
#include "game/ui/screens/MainScreenFixture.h"

#include <gmock/gmock.h>

namespace Railway::Game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A phone in the depot, whose player is past the first level.
class Review : public testing::Test {
protected:
    static constexpr float LongFrame = 0.25f;
    static constexpr float ProperTrip = ReviewPrompt::MinTripSeconds + 2;

    Phone phone{{},
                {.catalog = GameData::LoadCatalog(),
                 .build = [](RailwayGame&) { BuildMainScreen().Windows().view.dailyWindow->showOnStart = false; },
                 .save =
                     [](GameState& state) {
                         state.profile.level = 2;
                         state.onboarding.allOpen = true;  // or news of what has opened would fill the depot
                     }}};

    /// Takes the train out and puts it back, leaving the screen in the depot.
    void Trip(float seconds, float pausedSeconds = 0) {
        phone.game.Run(1, LongFrame);
        // Frames this long would bring up the offer of lower graphics.
        if (PerfMonitor* monitor = Scene::Find<PerfMonitor>()) monitor->Destroy();
        ASSERT_TRUE(TrainSpawner::Instance->TryDeploy());
        phone.game.Run(seconds, LongFrame);
        GamePause::Set(this, true);
        phone.game.Run(pausedSeconds, LongFrame);
        GamePause::Set(this, false);
        ASSERT_TRUE(TrainSpawner::Instance->TryReturn(true));
    }

    /// How often the store has shown its dialogue, once a prompt has had the time to come.
    auto Shown() {
        phone.game.Run(4, LongFrame);
        return std::ranges::count(phone.store->listing.Read().requests, "review");
    }
};

TEST_F(Review, NeedsAProperTripAndWaitsForAQuietDepot) {
    Trip(ReviewPrompt::MinTripSeconds - 2, 10);
    EXPECT_EQ(Shown(), 0);

    Trip(ProperTrip);
    RailwayUI::Instance->EnterConsist();
    EXPECT_EQ(Shown(), 0);
    RailwayUI::Instance->EnterDepot();
    phone->State().profile.level = 1;
    EXPECT_EQ(Shown(), 0);
    phone->State().profile.level = 2;
    EXPECT_EQ(Shown(), 1);
    EXPECT_THAT(phone.game.Sent("review_result"), ElementsAre(HasSubstr("shown")));
}

TEST_F(Review, ComesTwiceAtMostAWeekApartAndAFailureCounts) {
    const auto asksAfterATrip = [&](std::int64_t closedSeconds) {
        phone.game.Restart(closedSeconds);
        Trip(ProperTrip);
        Shown();
        return phone.game.Sent("review_prompt").size();
    };
    phone.store->fault = Fault::Failing;
    EXPECT_EQ(asksAfterATrip(0), 1u);
    EXPECT_THAT(phone.game.Sent("review_result"), ElementsAre(HasSubstr("ErrorRequestingFlow")));
    phone.store->fault = Fault::None;
    EXPECT_EQ(asksAfterATrip(ReviewPrompt::RetrySeconds - 3600), 1u);
    EXPECT_EQ(asksAfterATrip(3600), 2u);
    EXPECT_EQ(asksAfterATrip(ReviewPrompt::RetrySeconds), 2u);
    EXPECT_EQ(Shown(), 1);
}

}  // namespace
}  // namespace Railway::Game

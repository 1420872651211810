/*
 * Drives a train past two groups of trackside spotters and checks when they appear, wave, answer
 * the horn and leave. The fixture sets short delays and its own spots and departs at 60; Roll then
 * carries the train on while the tests look for the group's object by name.
 */
#include "game/world/Spotters.h"

#include "game/core/GameBalance.h"
#include "game/core/Stats.h"
#include "game/trains/TripFixture.h"
#include "game/world/TimeOfDay.h"

namespace Railway::Game {
namespace {

class SpottersTest : public TripFixture {
protected:
    SpottersTest() {
        game->State().profile.level = 2;
        spotters.firstDelay = {2, 2};
        spotters.spawnAhead = {100, 1600};
        spotters.spots = {{{22, 0, 800}, Axis::Left, 4, branch, 100}, {{8, 0, 690}, Axis::Left, 2, straight, 90}};
        DepartAt(*line, 60);
    }

    void Roll(float speed, float seconds) {
        for (float t = 0; t < seconds; t += Time::FixedStep) {
            // Speed is set again before each step so that the train holds it throughout. The flag
            // allows for a locomotive coupled the other way round.
            Train()->SetSpeedToward(!Loco().Vehicle()->IsFlippedInConsist(), speed);
            game.Run(Time::FixedStep);
        }
    }
    Object* Group() const { return spotters.Owner().Find("Spotters"); }

    Spotters& spotters = Object::Create("Wayside").Add<Spotters>();
};

TEST_F(SpottersTest, TheyWaitOnTheSetRouteWaveCheerTheHornOnceAndGoWhenTheTrainHasPassed) {
    Roll(3, 4);
    EXPECT_FALSE(Group());
    Roll(15, 2.2f);
    ASSERT_TRUE(Group());
    // The first spot belongs to the branch, so only the second lies on the route that is set.
    EXPECT_EQ(Group()->Position(), spotters.spots[1].position);

    const Object& arm = *Group()->Find("Spotter/Right shoulder");
    EXPECT_GT(arm.Up().y, 0.9f);
    Hub().SetTouchHorn(true);
    Roll(15, 0.5f);
    Hub().SetTouchHorn(false);
    // The horn counts only once they wave; with the arm still hanging it earns nothing.
    EXPECT_EQ(game->Stats().Get(Spotters::GreetStat), 0);

    while (LocoZ() < 620) Roll(15, 1);
    EXPECT_LT(arm.Up().y, -0.5f);
    Hub().SetTouchHorn(true);
    Roll(15, 2);
    EXPECT_EQ(game->Stats().Get(Spotters::GreetStat), 1);
    EXPECT_THAT(game.Sent("spotters_greeted"), testing::ElementsAre(testing::HasSubstr("\"first\":1")));

    while (LocoZ() < 1045) Roll(15, 1);
    EXPECT_FALSE(Group());
}

TEST_F(SpottersTest, NightSendsThemHomeAndTheAchievementIsAddedOnce) {
    Object::Create("More spotters").Add<Spotters>();
    Roll(15, 3);
    EXPECT_TRUE(Group());
    TimeOfDay::Set(TimeOfDay::Night);
    Roll(15, 0.1f);
    EXPECT_FALSE(Group());
    // Two Spotters exist here, yet the achievement is listed once.
    EXPECT_EQ(std::ranges::count(game->Balance()->achievements, "spotter_hello", &AchievementDef::key), 1);
}

}  // namespace
}  // namespace Railway::Game

/*
 * Lets the weather run in a living world and checks its effects on rail adhesion, sound and rain
 * drops. Bad weather is forced through the chance setting or begun directly, and game time is then
 * run on until the change should be complete. Adhesion is a static value of TrainManager, while
 * the sound and the drops are found in the scene.
 */
#include "game/world/Weather.h"

#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/sound/AudioSource.h"
#include "game/core/GamePause.h"
#include "support/LivingWorld.h"

#include <set>

namespace Railway::Game {
namespace {

using Kind = Weather::Kind;

class WeatherTest : public LivingWorld {
protected:
    // With both the chance and the share of rain at 1, the bad spell is sure to be rain. Half a
    // second is enough for it to be at full strength.
    void StartInRain() {
        weather.rainShare = 1;
        Weather::SetBadWeatherChance(1);
        game.Run(0.5f);
    }

    Weather& weather = Object::Create("Weather").Add<Weather>();
};

TEST_F(WeatherTest, TheFirstLevelIsClearAndLaterEveryBadSpellEndsInAClearOne) {
    EXPECT_FLOAT_EQ(Weather::BadWeatherChance(), 0.3f);
    Weather::SetBadWeatherChance(7);
    // A chance above 1 is stored as 1, which also makes bad weather certain for the rest of this
    // test.
    EXPECT_EQ(game->State().settings.badWeather, 1);

    game->State().profile.level = 1;
    std::set<std::pair<Kind, Kind>> changes;
    // Looks once a minute and keeps each pair of kinds once, however often that change comes
    // round.
    const auto watch = [&](int minutes) {
        for (int minute = 0; minute < minutes; ++minute) {
            const Kind before = Weather::Current();
            game.Run(60, 30);
            if (Weather::Current() != before) changes.emplace(before, Weather::Current());
        }
    };
    watch(60);
    EXPECT_THAT(changes, testing::IsEmpty());

    game->State().profile.level = 2;
    watch(400);
    using enum Weather::Kind;
    // Equality proves two things: these four changes all happened, and rain never turned straight
    // into fog or fog into rain.
    EXPECT_EQ(changes, (decltype(changes){{Clear, Rain}, {Clear, Fog}, {Rain, Clear}, {Fog, Clear}}));
}

TEST_F(WeatherTest, RainWetsTheRailsAndFadesEvenDuringAPauseOnceItIsSwitchedOff) {
    StartInRain();
    EXPECT_EQ(Weather::RainAmount(), 1);
    EXPECT_FLOAT_EQ(TrainManager::Adhesion, 0.65f);

    GamePause::Set(this, true);
    Weather::SetBadWeatherChance(0);
    game.Run(20, 0.25f);
    // Half of the fade is over after 20 s: 1 - 0.35 / 2 = 0.825. One step of 0.25 s moves the
    // value by about 0.002, which the tolerance covers.
    EXPECT_NEAR(TrainManager::Adhesion, 0.825f, 0.003f);
    game.Run(21, 0.25f);
    GamePause::Set(this, false);
    EXPECT_EQ(TrainManager::Adhesion, 1);
    EXPECT_FALSE(weather.Owner().Get<AudioSource>()->IsPlaying());
    EXPECT_FALSE(Scene::Find<ParticleSystem>()->IsEmitting());

    // Begin starts a spell directly, even with the chance at 0. Fog must leave the adhesion alone.
    weather.Begin(Kind::Fog);
    game.Run(41, 0.25f);
    EXPECT_EQ(Weather::FogAmount(), 1);
    EXPECT_EQ(TrainManager::Adhesion, 1);
}

TEST_F(WeatherTest, ARoofStopsTheDropsAndMufflesTheSoundButATrainDoesNot) {
    StartInRain();
    const ParticleSystem& drops = *Scene::Find<ParticleSystem>();
    const AudioSource& loop = *weather.Owner().Get<AudioSource>();
    // The volume under the open sky is the measure for the two checks below.
    const float open = loop.volume;
    EXPECT_TRUE(loop.IsPlaying());
    EXPECT_GT(drops.ParticleCount(), 200);

    Object& roof = Object::Create("Canopy");
    roof.SetPosition({0, 5, 0});
    roof.Add<BoxCollider>();
    game.Run(0.3f);
    EXPECT_EQ(drops.settings.rate, 0);
    EXPECT_FLOAT_EQ(loop.volume, 0.35f * open);

    TrackLayout track;
    TestTrain::Wagons({track.Straight(100, {0, 9, -50}), 57, 1}, 1, TrackLayout::Look::Built);
    roof.Destroy();
    game.Run(0.3f);
    EXPECT_EQ(loop.volume, open);
}

}  // namespace
}  // namespace Railway::Game

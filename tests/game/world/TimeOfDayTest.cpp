/*
 * Builds a small world with a sun, a sky, a house window, a light pool and NightLights, then
 * checks what TimeOfDay makes of them. The chosen time is kept in the game's settings, and the
 * game's level decides whether it takes effect. Tests for the later levels therefore raise the
 * level and restart before they look. Results are read from the shared Environment, from the sun
 * and from the two renderers.
 */
#include "game/world/TimeOfDay.h"

#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/NightLights.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace Railway::Game {
namespace {

class TimeOfDayTest : public testing::Test {
protected:
    // The window gets a copy of `day`, so NightLights has to recognise a material that is not the
    // same object as the one in its swap list.
    std::shared_ptr<Material> day = Material::Lit(Color::White, "Window"), night = Material::Lit();
    Ref<MeshRenderer> window, pool;

    // Declared after the materials and references, because members are initialised in order and
    // the build function uses them.
    TestGame game{{.build = [this](RailwayGame& root) {
        root.Owner().Add<TimeOfDay>();
        Object::Create("Sun").Add<Light>(LightType::Directional);
        Environment::Sky = Material::Create(Shader::Sky, "Sky");
        window = &Object::Create("House").Add<MeshRenderer>(nullptr, day->Copy("Window (Instance)"));
        pool = &Object::Create("Pool").Add<MeshRenderer>();
        auto& lights = Object::Create("Lights").Add<NightLights>();
        lights.swaps = {{day, night}};
        lights.nightOnly = {pool};
    }}};
};

TEST_F(TimeOfDayTest, NightComesOnlyAfterTheFirstLevelAndLightsTheWindows) {
    // 7 lies beyond the last time and is stored as Night; -2 further down ends up as Morning.
    TimeOfDay::Set(7);
    game.Run(1);
    EXPECT_EQ(game->State().settings.timeOfDay, TimeOfDay::Night);
    // The setting already holds Night, but the world stays at Day until the level has risen.
    EXPECT_EQ(TimeOfDay::Current(), TimeOfDay::Day);
    EXPECT_FALSE(pool->IsEnabled());

    game->State().profile.level = 2;
    game.Restart();
    game.Run(1);
    EXPECT_FLOAT_EQ(Environment::ActiveSun()->intensity, 0.22f);
    EXPECT_EQ(Environment::Sky->name, "Sky (time of day)");
    EXPECT_EQ(window->GetMaterial(), night);
    EXPECT_TRUE(pool->IsEnabled());

    TimeOfDay::Set(-2);
    game.Run(0.6f);
    EXPECT_EQ(TimeOfDay::Current(), TimeOfDay::Morning);
    // The window comes back with the shared `day` material, not with the copy it started with.
    EXPECT_EQ(window->GetMaterial(), day);
}

// The authored sky is never changed itself: the time shows a copy of it at that time's exposure.
TEST_F(TimeOfDayTest, ATimeWithASkyOfItsOwnShowsACopyOfItAtItsExposure) {
    game->State().profile.level = 2;
    game.Restart();
    const auto starry = Material::Create(Shader::Sky, "Starry");
    TimeOfDay::Instance->nightSky = starry;
    EXPECT_EQ(TimeOfDay::Instance->CustomSky(TimeOfDay::Night), starry);
    // Evening was given no sky, and Count is one past the last time; both must yield null.
    EXPECT_FALSE(TimeOfDay::Instance->CustomSky(TimeOfDay::Evening) ||
                 TimeOfDay::Instance->CustomSky(TimeOfDay::Count));

    TimeOfDay::Set(TimeOfDay::Night);
    EXPECT_EQ(Environment::Sky->name, "Starry (time of day)");
    EXPECT_FLOAT_EQ(Environment::Sky->exposure, 0.6f);
    EXPECT_FLOAT_EQ(starry->exposure, Material::Create(Shader::Sky)->exposure);
    TimeOfDay::Set(TimeOfDay::Evening);
    // Evening falls back to the scene's first sky, so that one must be remembered while the starry
    // copy is on show.
    EXPECT_EQ(Environment::Sky->name, "Sky (time of day)");
}

TEST_F(TimeOfDayTest, RainDimsTheLookAndLeavesNoTrace) {
    const Light& sun = *Environment::ActiveSun();
    const Color fog = Environment::Fog.color;
    TimeOfDay::Instance->SetWeather(1, 0);
    // SetWeather takes effect by itself, as the return to dry weather below shows. Applying once
    // more proves that the dimming starts from the time's own values: the sun stays at 1.1 * 0.45
    // = 0.495 and does not sink to 0.223.
    TimeOfDay::Instance->Apply();
    EXPECT_FLOAT_EQ(sun.intensity, 1.1f * 0.45f);
    EXPECT_FLOAT_EQ(sun.shadowStrength, 0.7f * 0.3f);
    EXPECT_FLOAT_EQ(Environment::Sky->exposure, 1.05f * 0.6f);
    EXPECT_NE(Environment::Fog.color, fog);

    TimeOfDay::Instance->SetWeather(0, 0);
    EXPECT_EQ(Environment::Fog.color, fog);
    EXPECT_FLOAT_EQ(Environment::Sky->exposure, 1.05f);
}

}  // namespace
}  // namespace Railway::Game

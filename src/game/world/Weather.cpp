/*
 * A countdown drives the spells: when it runs out, Roll picks the next one, Begin sets its length,
 * and Fade carries the rain and fog amounts toward it a little each update. Those amounts, not the
 * spell itself, are what the rails, fog, sky and curtain receive. The first component to wake
 * holds Instance, and the static calls answer from it.
 */
#include "game/world/Weather.h"

#include "engine/base/Random.h"
#include "game/core/GameState.h"
#include "game/core/RailwayGame.h"
#include "game/core/Unlocks.h"
#include "game/graphics/GraphicsOptions.h"
#include "game/trains/TrainManager.h"
#include "game/world/TimeOfDay.h"

namespace Railway::Game {

namespace {

constexpr float NoChance = 0.001f;
constexpr float RainHaze = 0.35f;  ///< the fog that full rain brings with it

}  // namespace

float Weather::BadWeatherChance() {
    if (Unlocks::SafeMode()) return 0;
    // A negative setting means that no chance has been chosen, so the default applies.
    const float chosen = RailwayGame::IsReady() ? RailwayGame::Instance->State().settings.badWeather : -1;
    if (chosen >= 0) return Clamp01(chosen);
    return Instance ? Instance->defaultBadWeather : UsualBadWeather;
}

void Weather::SetBadWeatherChance(float chance) {
    if (!RailwayGame::IsReady()) return;
    RailwayGame::Instance->State().settings.badWeather = Clamp01(chance);
    RailwayGame::Instance->RequestSave();
    // Without an Instance, Current gives Clear, so the pointer is not used here when it is empty.
    if (chance <= NoChance && Current() != Kind::Clear) Instance->Begin(Kind::Clear);
}

void Weather::Begin(Kind spell) {
    const Vec2 duration = spell == Kind::Clear ? clearDuration : badDuration;
    kind = spell;
    timer = Random::Range(duration.x, duration.y);
}

void Weather::OnWake() {
    if (Instance)
        Destroy();
    else
        Instance = this;
}

void Weather::OnUpdate() {
    if (Instance != this || !RailwayGame::IsReady()) return;
    // A step of 1 spans the whole range, so the first spell shows at full strength at once.
    if (!std::exchange(started, true)) {
        Begin(Roll());
        Fade(1);
    }
    timer -= Time::RealDelta();
    // A bad spell gives way to a clear one, but after a clear one Roll may pick clear again.
    if (timer <= 0) Begin(kind == Kind::Clear ? Roll() : Kind::Clear);
    Fade(Time::RealDelta() / transition);

    TrainManager::Adhesion = Lerp(1, wetAdhesion, rain);
    GraphicsOptions::SetWeatherFog(std::max(fog, RainHaze * rain));
    if (TimeOfDay::Instance) TimeOfDay::Instance->SetWeather(rain, fog);
    curtain.Show(Owner(), rain);
}

void Weather::OnDestroy() {
    // A duplicate that OnWake destroyed must not reset the weather of the one that stays.
    if (Instance != this) return;
    TrainManager::Adhesion = 1;
    GraphicsOptions::SetWeatherFog(0);
}

Weather::Kind Weather::Roll() const {
    const float chance = BadWeatherChance();
    if (chance <= NoChance || !Random::Chance(chance)) return Kind::Clear;
    return Random::Chance(rainShare) ? Kind::Rain : Kind::Fog;
}

void Weather::Fade(float step) {
    rain = MoveTowards(rain, kind == Kind::Rain ? 1 : 0, step);
    fog = MoveTowards(fog, kind == Kind::Fog ? 1 : 0, step);
}

}  // namespace Railway::Game

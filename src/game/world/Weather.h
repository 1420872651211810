#pragma once

#include "game/world/RainCurtain.h"

namespace Railway::Game {

/// Alternates clear spells with rain or fog, as often as the player likes, and passes the weather on to the rails,
/// the distance fog and the sky. It runs on real time, so it goes on during a pause.
class Weather final : public Component {
public:
    enum class Kind { Clear, Rain, Fog };

    static constexpr float UsualBadWeather = 0.3f;

    static inline Ref<Weather> Instance;

    float defaultBadWeather = UsualBadWeather;  ///< the chance of a bad spell until the player sets one
    Vec2 clearDuration{240, 600};               ///< seconds, least and most
    Vec2 badDuration{150, 360};                 ///< seconds, least and most
    float rainShare = 0.6f;                     ///< of the bad spells; the rest are fog
    float transition = 40;                      ///< seconds for rain or fog to come or go
    float wetAdhesion = 0.65f;                  ///< in full rain; dry rails have 1
    RainCurtain curtain;

    static Kind Current() { return Instance ? Instance->kind : Kind::Clear; }
    /// Both from 0 to 1.
    static float RainAmount() { return Instance ? Instance->rain : 0; }
    static float FogAmount() { return Instance ? Instance->fog : 0; }

    /// The probability that a new spell is rain or fog.
    static float BadWeatherChance();
    /// Saves the choice; 0 also ends a bad spell. Does nothing before the game is ready.
    static void SetBadWeatherChance(float chance);

    /// Starts a spell now; the amounts fade toward it.
    void Begin(Kind spell);

private:
    void OnWake() override;
    void OnUpdate() override;
    void OnDestroy() override;

    Kind Roll() const;
    /// Moves both amounts toward the spell's by at most `step`.
    void Fade(float step);

    Kind kind = Kind::Clear;
    float rain = 0, fog = 0;
    float timer = 0;  ///< seconds left of the spell
    bool started = false;
};

}  // namespace Railway::Game

#pragma once

namespace Railway::Game {

struct GameState;
class SaveSystem;

/// Keeps the player's language in the saved game: applies it after a load and stores every later change, whoever
/// makes it. The game root builds a new one at every load.
class LanguageService {
public:
    LanguageService(GameState& state, SaveSystem& save) : state(state), save(save) {}
    ~LanguageService();
    LanguageService(const LanguageService&) = delete;
    LanguageService& operator=(const LanguageService&) = delete;

    /// Applies the saved language, or the device's when none is saved, and starts following changes.
    void Init();
    /// Stops following changes.
    void Dispose();

private:
    void Store();

    GameState& state;
    SaveSystem& save;
};

}  // namespace Railway::Game

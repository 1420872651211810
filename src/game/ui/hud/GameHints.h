#pragma once
// PROVISIONAL

#include "engine/canvas/Ui.h"
#include "game/Prelude.h"

namespace Railway::Game {

/// The help pages, each shown once by itself and again on request.
class GameHints {
public:
    static bool IsOpen() { return false; }
    static void Show(const std::string& /*key*/) {}
    static void ShowAgain(const std::string& /*key*/) {}
    static void Tick() {}
    static void AddHelp(const Ref<UiText>& /*title*/, const Ref<UiButton>& /*closeButton*/,
                        const std::string& /*key*/) {}
};

}  // namespace Railway::Game

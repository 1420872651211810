#pragma once

#include "game/Prelude.h"
#include "game/core/StorePlatform.h"

namespace Railway::Game {

/// Hides its object in a store flavour whose rules forbid it.
class HideOnPlatform final : public Component {
public:
    static constexpr bool Cloneable = true;

    bool hideOnYandex = true;

private:
    void OnWake() override {
        if (hideOnYandex && StorePlatform::Current == StoreKind::YandexGames) Owner().SetActive(false);
    }
};

}  // namespace Railway::Game

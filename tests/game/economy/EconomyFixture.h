/*
 * Gives the economy tests a shared starting point: a game on the shipped catalog, a zone for each
 * site and a player who can afford things. The fixture also fails a test that logged an error, and
 * IsRefusedWith checks why a call was turned down.
 */
#pragma once

#include "engine/support/LogCapture.h"
#include "game/core/GameBalance.h"
#include "game/core/GameData.h"
#include "game/core/GameEvents.h"
#include "game/core/Progression.h"
#include "game/core/Wallet.h"
#include "game/economy/BaseService.h"
#include "game/economy/FactoryService.h"
#include "game/economy/GarageService.h"
#include "game/economy/ObjectivesService.h"
#include "game/economy/OrdersService.h"
#include "game/localisation/Loc.h"
#include "support/TestGame.h"
#include "support/TrackLayout.h"

#include <gmock/gmock.h>

namespace Railway::Game {

inline constexpr std::int64_t Hour = 3600, Day = 24 * Hour;

// Level and wallet are set high enough that a refusal in a test comes from the rule under test.
inline void MakeVeteran(GameState& state) {
    state.profile.level = 30;
    state.onboarding.allOpen = true;
    state.wallet = {.coins = 1'000'000, .gems = 100, .science = 1000};
}

/// A zone for each site of the catalog, so that every good can be ordered.
inline void AddEverySite(RailwayGame& root) {
    TrackLayout track;
    TrackSegment& line = track.Straight(200);
    for (const auto& site : root.catalog->factories) track.Zone(site->id, line, 100);
}

/// The shipped data, played by somebody rich who has every feature open.
class EconomyFixture : public testing::Test {
protected:
    ~EconomyFixture() override { EXPECT_THAT(errors.lines, testing::IsEmpty()); }

    std::int64_t Coins() const { return game->Wallet().Coins(); }
    FactoryService& Sites() const { return game->Factories(); }

    // Declared before game, so it is listening while the game starts and outlives it.
    LogCapture errors;
    TestGame game{{.catalog = GameData::LoadCatalog(), .build = AddEverySite, .save = MakeVeteran}};
};

MATCHER_P(IsRefusedWith, key, "") {
    *result_listener << arg.message;
    // Compares the translated text, so a refusal for another reason does not pass.
    return !arg.success && arg.message == Loc::T(key);
}

}  // namespace Railway::Game

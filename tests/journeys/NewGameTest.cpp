/*
 * Plays the opening of a new game as several newcomers, by keyboard or touch and in two languages,
 * then checks language, wagons, speed and fines. Each parameter passes through the fixture's
 * constructor into its base, and the departure builds on the state PlayThem leaves.
 */
#include "game/localisation/Loc.h"
#include "game/stations/CargoManager.h"
#include "journeys/FirstMinutes.h"

namespace Railway::Game {
namespace {

struct Newcomer {
    // Becomes part of the test's name, so it must be unique and hold no spaces.
    const char* name;
    const char* language;
    Player::Hands hands;
    App::LaunchOptions launch{};

    // Found by argument-dependent lookup, so a failure prints the name instead of raw bytes.
    friend void PrintTo(const Newcomer& newcomer, std::ostream* out) { *out << newcomer.name; }
};

class NewGame : public FirstMinutes, public testing::WithParamInterface<Newcomer> {
protected:
    // GetParam is static, so it can be called before the WithParamInterface base is constructed.
    NewGame() : FirstMinutes({.launch = GetParam().launch, .language = GetParam().language}, GetParam().hands) {}
};

TEST_P(NewGame, IsPlayedByTapsAndKeysAlone) {
    PlayThem();
    EXPECT_EQ(Loc::Language(), GetParam().language);

    player.Depart();
    EXPECT_EQ(CargoManager::Instance->WagonsTotal(), 2);
    player.SetLever(3);
    player.Wait(10);
    EXPECT_GT(play.Stats().speedKmh, 5);
    EXPECT_EQ(ledger.Coins("fine_"), 0);
}

INSTANTIATE_TEST_SUITE_P(Journey, NewGame,
                         testing::Values(Newcomer{"English", "en", Player::Hands::Keyboard},
                                         Newcomer{"Russian", "ru", Player::Hands::Keyboard},
                                         Newcomer{"ByTouch",
                                                  "en",
                                                  Player::Hands::Touch,
                                                  {.width = 1600, .height = 720, .device = App::DeviceKind::Phone}}),
                         [](const auto& run) { return run.param.name; });

}  // namespace
}  // namespace Railway::Game

#pragma once

#include "journeys/Driver.h"
#include "journeys/Ledger.h"

#include <gtest/gtest.h>

namespace Railway::Game {

/// The start of every new game: the loading screen, the lesson and the first three missions.
class FirstMinutes : public testing::Test {
protected:
    explicit FirstMinutes(PlaytestOptions options = {}, Player::Hands hands = Player::Hands::Keyboard)
        : play(std::move(options)), player(play, hands) {}

    /// Ends in the consist editor, with a timber wagon just bought.
    void PlayThem();

    Playtest play;
    Player player;
    Driver driver{player};
    RailwayGame& game = Player::TheGame();
    Ledger ledger;

private:
    void ExpectLessonStep(int number);
    void ExpectMission(std::string_view key);
    void StartInTheCab();
    void DriveToLake();
    void FinishTheLesson();
    void MakeTheFirstRun();
    void MakeAScheduledRun();
    void BuyATimberWagon();
};

}  // namespace Railway::Game

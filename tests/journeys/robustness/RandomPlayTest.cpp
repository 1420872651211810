/*
 * Lets a Monkey play from a range of seeds and fails if it throws, then checks that two plays from
 * one seed end in identical saves.
 */
#include "journeys/robustness/Monkey.h"

#include <gtest/gtest.h>

namespace Railway {
namespace {

// Seeds 0 and 1 give a desktop, 2 and 3 a phone, and so on. As the language follows odd and even,
// four seeds in a row cover each pairing.
App::DeviceKind DeviceFor(int seed) {
    return seed / 2 % 2 ? App::DeviceKind::Phone : App::DeviceKind::Desktop;
}

/// The parameter is the seed; it also picks the language and the device.
class RandomPlay : public testing::TestWithParam<int> {};

TEST_P(RandomPlay, NeverBreaksOrTrapsTheGame) {
    Monkey monkey(GetParam(), DeviceFor(GetParam()));
    monkey.Play(Playtest::LongRuns() ? 1800 : 120);
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomPlay, testing::Range(0, 8), testing::PrintToStringParamName());

TEST(Determinism, TheSameSeedAndInputGiveTheSameSave) {
    const auto play = [](int seed) {
        Monkey monkey(seed, DeviceFor(seed));
        monkey.Play(Playtest::LongRuns() ? 900 : 90);
        return monkey.Finish();
    };
    // Each call builds its own Monkey with a fresh folder, so nothing but the seed links the two
    // runs.
    for (const int seed : {101, 102}) EXPECT_EQ(play(seed), play(seed)) << "seed " << seed;
}

}  // namespace
}  // namespace Railway

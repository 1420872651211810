/*
 * Runs trams over short made-up tracks and compares the places where they stand still with
 * computed ones. Each test fills in tracks, stops and crossings before the clock first runs;
 * AddTram then puts a tram on the line, and Halts steps the game and turns its movement into a
 * list of standstills.
 */
#include "game/traffic/CityTram.h"

#include "support/LivingWorld.h"

namespace Railway::Game {
namespace {

using testing::FloatNear;
using testing::Pointwise;

class CityTramTest : public LivingWorld {
protected:
    /// Returns its middle section.
    const Object& AddTram(float start) {
        // The start is a fraction of the track's length, not metres. The sections are children of
        // the line's object, so the returned reference outlives a reallocation of the trams.
        auto& tram = line.trams.emplace_back(CityTram::Tram{.start = start});
        for (int i = 0; i < 3; ++i) tram.sections.push_back(line.Owner().AddChild("Section"));
        return *tram.sections[1];
    }

    /// The z of every place where it stands still.
    std::vector<float> Halts(const Object& tram, float seconds) {
        std::vector<float> halts;
        for (float t = 0; t < seconds; t += 1) {
            const float before = tram.Position().z;
            game.Run(1, 0.05f);
            // Only z is compared, so a tram moving purely along x would also count as standing. A
            // long stand gives one entry.
            if (tram.Position().z == before && (halts.empty() || halts.back() != before)) halts.push_back(before);
        }
        return halts;
    }

    CityTram& line = Object::Create("Tramway").Add<CityTram>();
};

TEST_F(CityTramTest, AShuttleCallsAtItsStopsBothWaysAndWaitsAtAClosedCrossing) {
    LevelCrossing& crossing = AddCrossing({0, 0, 300});
    line.tracks = {{{{0, 0, 0}, {0, 0, 250}, {0, 0, 500}}}};
    line.stops = {150};
    line.crossings = {crossing};
    line.crossingAt = {300, 100};  // the second has no crossing
    line.trams.push_back({.track = 7});
    const Object& tram = AddTram(0);

    SetClosed(crossing, true);
    // The centre keeps 18.9 m from the ends and from the crossing's line: 300 - 14 - 18.9 = 267.1,
    // and later 500 - 18.9 = 481.1.
    EXPECT_THAT(Halts(tram, 120), Pointwise(FloatNear(0.01f), {18.9f, 150.f, 300 - 14 - 18.9f}));
    SetClosed(crossing, false);
    game.Run(1);
    EXPECT_THAT(Halts(tram, 150), Pointwise(FloatNear(0.01f), {481.1f, 150.f, 18.9f}));
}

TEST_F(CityTramTest, ACrossingThatClosesJustBehindTheHeadPullsTheTramBackOntoItsLine) {
    LevelCrossing& crossing = AddCrossing({0, 0, 300});
    line.tracks = {{{{0, 0, 0}, {0, 0, 500}}}};
    line.crossings = {crossing};
    line.crossingAt = {300};
    constexpr float Line = 300 - 14 - 18.9f;  // where the centre stands while the crossing is closed
    const Object& near = AddTram((Line + 0.3f) / 500);
    const Object& far = AddTram((Line + 0.7f) / 500);
    SetClosed(crossing, true);
    game.Run(8);
    EXPECT_NEAR(near.Position().z, Line, 0.01f);
    EXPECT_GT(far.Position().z, Line + 5) << "more than half a metre past its line, a tram goes on";
}

TEST_F(CityTramTest, OnARingATramKeepsItsDistanceFromOneThatDwells) {
    line.loop = true;
    line.tracks = {{{{0, 0, 0}, {0, 0, 400}, {100, 0, 400}, {100, 0, 0}}}};
    line.stops = {300};
    line.dwellStop = 100;
    AddTram(0.3f);
    const Object& follower = AddTram(0.95f);
    // The follower starts at 950 of 1000 m, on the side where z stays 0; this brings it round the
    // corner before Halts looks.
    game.Run(20);
    // Two half lengths of 18.9 m and a gap of 40 put it at 222.2, behind the tram at 300.
    EXPECT_THAT(Halts(follower, 160), Pointwise(FloatNear(0.1f), {300 - 37.8f - 40, 300.f}));
}

TEST_F(CityTramTest, ATrackOfAMetreOrLessIsNeverRunEvenAsARing) {
    for (const bool ring : {false, true}) {
        auto& tramway = Object::Create("Short tramway").Add<CityTram>();
        tramway.loop = ring;
        tramway.bogieSpacing = 1;
        tramway.tracks = {{{{0, 0, 0}, {0, 0, 0.6f}, {0, 0, 1}}}};
        Object& section = tramway.Owner().AddChild("Section");
        tramway.trams.push_back({.sections = {&section}, .start = 0.5f});
        game.Run(10);
        EXPECT_EQ(section.Position(), Vec3()) << (ring ? "ring" : "line");
    }
}

}  // namespace
}  // namespace Railway::Game

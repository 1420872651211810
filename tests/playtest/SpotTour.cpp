/*
 * Turns a camera at each benchmark spot and keeps the highest costs seen there. Each heading sets
 * the pose, lets simulated time pass and then takes the playtest's statistics.
 */
#include "playtest/SpotTour.h"

#include "engine/render/Camera.h"
#include "game/core/RailwayGame.h"
#include "game/graphics/ScreenTakeover.h"

#include <algorithm>

namespace Railway::Game {
namespace {

constexpr double ArrivalSeconds = 2;  ///< for the scenery round a spot to stream in at its full detail

}  // namespace

std::vector<SpotWorst> LookRoundTheSpots(Playtest& game, int headings, double glance) {
    const ScreenTakeover view(*RailwayGame::Instance, "Camera", Camera::OnScreen(), 1);
    std::vector<SpotWorst> spots;
    for (BenchmarkSpot& spot : BenchmarkRoute::FindSpots()) {
        SpotWorst& worst = spots.emplace_back(SpotWorst{.spot = std::move(spot)});
        for (int heading = 0; heading < headings; ++heading) {
            // The share of the circle never reaches 1, which would repeat the first heading: 4
            // headings look at 0, 0.25, 0.5 and 0.75.
            view.CameraObject().SetPose(worst.spot.pos, worst.spot.Look(1.f * heading / headings));
            game.Wait(heading == 0 ? ArrivalSeconds : glance);
            const PlaytestStats frame = game.Stats();
            // Each maximum is taken by itself, so the figures of one spot may come from different
            // headings.
            worst.drawCalls = std::max(worst.drawCalls, frame.drawCalls);
            worst.triangles = std::max(worst.triangles, frame.triangles);
            worst.frameMs = std::max(worst.frameMs, frame.updateMs + frame.drawMs);
            worst.rssMb = std::max(worst.rssMb, frame.rssMb);
        }
    }
    return spots;
}

}  // namespace Railway::Game

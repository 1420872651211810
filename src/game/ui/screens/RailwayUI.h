#pragma once
// PROVISIONAL

#include "game/Prelude.h"

namespace Railway::Game {

struct TripCheckpoint;

/// The controller of the main screen.
class RailwayUI final : public Component {
public:
    static bool IsDrivingScreen() { return false; }

    void CaptureTrip(TripCheckpoint&) const {}
    void ShowDerail(float /*impactKmh*/, std::function<void()> /*onRepair*/, std::function<void()> /*onMenu*/) {}
};

}  // namespace Railway::Game

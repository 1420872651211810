#pragma once
// PROVISIONAL

namespace Railway::Game {

class PerfMonitor {
public:
    static bool OfferOpen() { return false; }
};

}  // namespace Railway::Game

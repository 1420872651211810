#pragma once
// PROVISIONAL

namespace Railway::Game {

class WorldDiagnostics {
public:
    static bool Benchmarking() { return false; }
};

}  // namespace Railway::Game

#pragma once
// PROVISIONAL

namespace Railway::Game {

/// Notices launches that failed, and falls back to safe graphics after two.
class CrashWatch {
public:
    static bool SafeMode() { return false; }
};

}  // namespace Railway::Game

#pragma once

#include "game/Prelude.h"

namespace Railway::Game {

/// Asks for a store review at a good moment: back in a quiet depot after a proper trip, twice at most, a week apart.
class ReviewPrompt final : public Component {
public:
    static constexpr int MaxAsks = 2;
    static constexpr std::int64_t RetrySeconds = 604'800;
    static constexpr float MinTripSeconds = 120;  ///< of unpaused driving

    static ReviewPrompt& Ensure();
    /// Records how a review flow ended.
    static void Result(std::string_view result, std::string_view detail);
    static void ResetStatics() { askedThisSession = false; }

private:
    void OnUpdate() override;

    void WatchTrip();
    bool Allowed() const;
    static bool CanShowNow();
    void Launch();

    /// Once a run, however often the prompt's object is made again.
    static inline bool askedThisSession = false;
    bool wasDeployed = false;
    float tripSeconds = 0;
    bool afterTrip = false;  ///< a prompt is wanted
    double readyAt = 0;      ///< real time of its next attempt
};

}  // namespace Railway::Game

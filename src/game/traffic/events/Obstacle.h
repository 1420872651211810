#pragma once

#include "game/traffic/TrackEventSettings.h"

#include <string>
#include <string_view>
#include <vector>

namespace Railway::Game {

/// How the player's train stands toward an obstacle.
struct Approach {
    float distance;  ///< metres of track from the train's front; negative once that has passed
    bool moving;
    bool horn;
    float elapsed;  ///< seconds since the last look
};

/// The thing on the line in one event: its models, and its answer to the driver.
///
/// It builds everything under the event's root, which stands on the rails with z along the way of travel, and
/// announces itself as it is made. Either it leaves in good time or it is hit; both play one short movement.
class Obstacle {
public:
    virtual ~Obstacle() = default;

    /// Ten times a second, while it lies ahead of the train or under it.
    virtual void Meet(const Approach& train) = 0;
    /// Every frame.
    virtual void Animate(float dt);
    /// On the ground, in the middle of what there is to see.
    virtual Vec3 Focus() const;

protected:
    /// A figure that walks off the line, between two places in the root's frame.
    struct Actor {
        Ref<Object> figure;
        Vec3 from, to;
    };

    Obstacle(Object& root, const TrackEventSettings& settings, float leaveSeconds)
        : root(root), settings(settings), leaveSeconds(leaveSeconds) {}

    static void Say(std::string_view key);
    static void SayOnce(bool& said, std::string_view key);

    void Leave();
    /// Fines the driver, where fines apply, and throws the actors aside.
    void Hit(int fine, const std::string& key, const std::string& reason);
    /// The movement has begun and is not over.
    bool IsMoving() const { return leaving && move < 1; }

    const Ref<Object> root;
    const TrackEventSettings& settings;
    std::vector<Actor> actors;
    bool leaving = false;  ///< also after a hit
    bool hit = false;
    bool warnedNear = false;
    float move = 0;  ///< how far the movement has come, 0..1

private:
    void MoveActor(const Actor& actor, float dt) const;

    const float leaveSeconds;
};

}  // namespace Railway::Game

/*
 * Plays the one movement that an obstacle's actors share, as a progress from 0 to 1 that `Leave`
 * starts and `Animate` carries on. A hit uses the same path with a shorter time and new goals, so
 * a figure needs only its two places. Messages to the driver go out from here too.
 */
#include "game/traffic/events/Obstacle.h"

#include "game/core/Wallet.h"
#include "game/localisation/Loc.h"
#include "game/trains/SpeedLimits.h"
#include "game/trains/TrainInteraction.h"

namespace Railway::Game {

namespace {

constexpr float HitSeconds = 0.8f;
constexpr float ThrownAside = 12, ThrownDown = 1, ThrownAhead = 6;  ///< metres
constexpr float ThrownRoll = 80;                                    ///< degrees
constexpr float TurnRate = 4;                                       ///< of the remaining turn, per second
constexpr float ShortestWalk = 0.1f;                                ///< metres

/// +1 right of the track's axis, or as good as on it.
float SideOf(Vec3 place) {
    return Sign(place.x + 0.01f);
}

}  // namespace

void Obstacle::Say(std::string_view key) {
    TrainInteraction::Post(Loc::T(key));
}

void Obstacle::SayOnce(bool& said, std::string_view key) {
    if (!std::exchange(said, true)) Say(key);
}

void Obstacle::Leave() {
    leaving = true;
    move = 0;
}

void Obstacle::Hit(int fine, const std::string& key, const std::string& reason) {
    Leave();
    hit = true;
    // Each hit needs two texts: the plain key, and the key with "_fine" that names the sum paid.
    if (fine > 0 && SpeedLimits::PenaltiesEnabled())
        SpeedLimits::Fine(fine, reason, [&key](std::int64_t paid) {
            return Loc::T(key + "_fine", Wallet::WithIcon(Currency::Coins, paid));
        });
    else
        Say(key);
    // Replaces the goals of the walk. The throw starts from `from`, so a hit must come before the
    // actors have begun to leave.
    for (Actor& actor : actors)
        actor.to = {SideOf(actor.from) * ThrownAside, actor.from.y - ThrownDown, actor.from.z + ThrownAhead};
}

void Obstacle::Animate(float dt) {
    if (!IsMoving()) return;
    move = std::min(move + dt / (hit ? HitSeconds : leaveSeconds), 1.f);
    for (const Actor& actor : actors)
        if (actor.figure) MoveActor(actor, dt);
}

void Obstacle::MoveActor(const Actor& actor, float dt) const {
    const float eased = SmoothStep(0, 1, move);
    const Vec3 way = Flat(actor.to - actor.from);
    // A thrown figure gets a fresh roll of up to 80 degrees. A walking one turns gradually toward
    // its way, unless that is too short to give a direction.
    Quat rotation = actor.figure->LocalRotation();
    if (hit)
        rotation = AngleAxis(ThrownRoll * eased * SideOf(actor.from), Axis::Forward);
    else if (Length(way) > ShortestWalk)
        rotation = Slerp(rotation, LookRotation(way), TurnRate * dt);
    actor.figure->SetLocalPose(Lerp(actor.from, actor.to, eased), rotation);
}

Vec3 Obstacle::Focus() const {
    Vec3 sum;
    float count = 0;
    for (const Actor& actor : actors) {
        if (!actor.figure) continue;
        sum += actor.figure->Position();
        ++count;
    }
    return count > 0 ? sum / count : root->Position();
}

}  // namespace Railway::Game

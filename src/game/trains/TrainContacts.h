#pragma once

#include "game/trains/TrainConsist.h"

#include <vector>

namespace Railway {

class TrainManager;

/// Two consists touching end to end: `a` ran into `b`. It means something only within its fixed step.
struct Contact {
    ConsistEnd a, b;
};

/// Decides what happens when consists meet: a soft touch couples them, a harder one pushes, and a collision that the
/// crash rule allows derails both.
///
/// Meetings along the track are found by `TrainMotion`. Those across it, at crossings and beside switches, are found
/// here, from where the vehicles stand.
class TrainContacts {
public:
    explicit TrainContacts(TrainManager& manager);

    /// Contacts wait until every consist has moved, because settling one may merge consists.
    void Note(Contact contact) { noted.push_back(std::move(contact)); }
    void ResolveNoted();
    /// At most one crash a step.
    void DetectSideCrashes();

    /// Tells the consist's locomotives that it struck something at that speed, in m/s.
    static void Impact(const TrainConsist& consist, float speed);

private:
    void ResolveContact(const Contact& contact);
    void Crash(std::shared_ptr<TrainConsist> a, std::shared_ptr<TrainConsist> b, float closingSpeed, Vec3 point);

    TrainManager& manager;
    std::vector<Contact> noted;
    std::vector<Rect> consistBounds;  ///< on the map, by the manager's order of consists
};

}  // namespace Railway

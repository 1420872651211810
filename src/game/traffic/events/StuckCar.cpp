/*
 * Sets a car across the line and moves it off by itself rather than as an actor. `Meet` decides
 * when it goes and in which direction, while the base class only advances `move`, which sets the
 * speed and the end. The driver must stand within range long enough; the horn shortens the wait
 * but doesn't end it.
 */
#include "game/traffic/events/StuckCar.h"

#include "engine/base/Random.h"
#include "game/traffic/events/EventModels.h"

namespace Railway::Game {

namespace {

constexpr float LeaveSeconds = 3;
constexpr float NearDistance = 350, OffCenter = 0.5f, OnRoad = -0.1f;  ///< metres
constexpr float Askew = 10;                                            ///< degrees
constexpr float HornHaste = 2;                                         ///< factor on the time waited
constexpr float StartSpeed = 3, EndSpeed = 9, KnockedSpeed = 14;       ///< m/s
constexpr float KnockedSpin = 60;                                      ///< degrees per second

}  // namespace

StuckCar::StuckCar(Object& root, const TrackEventSettings& settings)
    : Obstacle(root, settings, LeaveSeconds), car(EventModels::MakeCar(root)) {
    const float across = Random::Sign() * 90;
    car->SetLocalPosition({Random::Range(-OffCenter, OffCenter), OnRoad, 0});
    car->SetLocalRotation(Euler(0, across + Random::Range(-Askew, Askew), 0));
    // Read after the turn, so that the car drives off the way it faces.
    carDir = car->Forward();
    Say("event.car");
}

void StuckCar::Meet(const Approach& train) {
    if (leaving) return;
    if (train.distance <= 0) {
        // A struck car slides straight out to either side, whichever way it faced.
        carDir = root->Right() * Random::Sign();
        return Hit(settings.carFine, "event.car_hit", "car");
    }
    if (train.distance < NearDistance) SayOnce(warnedNear, "event.car_near");
    if (train.moving || train.distance >= settings.stopRange) return;

    SayOnce(waitingShown, "event.car_wait");
    // Sounding the horn throughout halves the wait. Time already counted stays when the train
    // moves again.
    waited += train.elapsed * (train.horn ? HornHaste : 1);
    if (waited > settings.carWait) {
        Leave();
        Say("event.car_gone");
    }
}

void StuckCar::Animate(float dt) {
    if (!car || !IsMoving()) return;
    Obstacle::Animate(dt);
    car->SetPosition(car->Position() + carDir * (dt * (hit ? KnockedSpeed : Lerp(StartSpeed, EndSpeed, move))));
    if (hit) car->SetLocalRotation(car->LocalRotation() * AngleAxis(KnockedSpin * dt, Axis::Forward));
    // Hides the car in the frame in which the movement ends.
    car->SetActive(IsMoving());
}

}  // namespace Railway::Game

#pragma once

#include "game/Prelude.h"

#include <span>
#include <vector>

namespace Railway::Game {

/// A level circle that something goes round.
struct Orbit {
    Vec3 center;
    float radius = 0;  ///< metres
    float angle = 0;   ///< radians
    float speed = 0;   ///< radians a second, signed

    /// Starts anywhere on it, either way round.
    static Orbit Begin(Vec3 center, float radius, float angularSpeed);

    void Advance() { angle = Repeat(angle + speed * Time::Delta(), Tau); }
    Vec3 Outward() const { return {std::cos(angle), 0, std::sin(angle)}; }
    Quat Heading() const { return LookRotation(Cross(Outward(), Axis::Up) * Sign(speed)); }
};

/// A duck that swims round a pond.
class Duck {
public:
    explicit Duck(Object& parent);

    /// `shape` is the pond's x, water level, z and radius. On the pond where it already is, it swims on.
    void Seat(int index, Vec4 shape);
    void Hide() const { figure->SetActive(false); }
    void Animate();

private:
    Ref<Object> figure;
    Orbit orbit;
    float phase = 0;
    int pond = -1;
};

/// Birds that wheel over a field.
class Flock {
public:
    explicit Flock(Object& parent);

    /// Stays over its field while that is in sight, or else looks for another; hides when it finds none.
    void Place(std::span<const Vec3> fields, Vec3 camera);
    void Hide() const { root->SetActive(false); }
    void Animate();

private:
    struct Bird {
        Ref<Object> figure, leftWing, rightWing;
        Vec3 offset;  ///< its place in the flock
        float phase = 0;
    };

    bool ChooseField(std::span<const Vec3> fields, Vec3 camera);

    Ref<Object> root;
    std::vector<Bird> birds;
    Orbit orbit;
    bool hasField = false;
};

}  // namespace Railway::Game

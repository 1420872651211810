#pragma once

#include "content/vehicles/RailModel.h"
#include "content/vehicles/Shell.h"

namespace Railway::Content {

/// The passengers' part of a car: bays of facing seats with a window each, an aisle, and a vestibule with sliding
/// doors at either end. Lengths are z in metres.
struct Saloon {
    static constexpr float Floor = 1.22f;  ///< just above a platform
    static constexpr float WindowSill = 2.1f, WindowTop = 3;

    float rearWall = 0, frontWall = 0;  ///< the far walls of the vestibules
    float rearDoor = 0, frontDoor = 0;  ///< the middles of the doorways
    int bays = 0;                       ///< each seats eight
    int leaves = 2;                     ///< in each doorway
    float windowWidth = 1.2f;
    Shell::Frame windowFrame;
    Color walls, seats, doors;

    /// Cuts the windows and doorways into a painted shell, furnishes it, and tells the passengers where things are.
    void Fit(RailModel& model, Shell& shell) const;

    /// Calls `draw` with the ends of each stretch of wall that no doorway interrupts.
    void ForEachPanel(const std::function<void(float from, float to)>& draw) const;
};

}  // namespace Railway::Content

#pragma once

#include "content/vehicles/Paints.h"
#include "content/vehicles/RailModel.h"
#include "content/vehicles/Shell.h"

namespace Railway::Content {

/// The room that a locomotive is driven from. Everything in it is laid out from the driver's eye, which belongs about
/// 1.55 m behind the windscreen and 0.42 m above its sill.
struct DriversCab {
    static constexpr Shell::Frame WindowFrame{Paints::Rubber, 0.04f, 0.06f};

    enum class Era { Dials, Screens };

    Vec3 eye;
    float back = 0;  ///< z of the rear wall
    Era era = Era::Dials;
    Color walls, desk;

    /// Call it before the cab's windows are cut.
    void Line(Shell& shell) const;
    /// Furnishes the cab and makes the vehicle a locomotive that is driven from it.
    void Fit(RailModel& model, const Shell& shell) const;
    /// The least that is seen of a cab through its windows, for the end that the player never sits in.
    void Furnish(Bodywork& work, const Shell& shell) const;
};

}  // namespace Railway::Content

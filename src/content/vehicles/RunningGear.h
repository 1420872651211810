#pragma once

#include "content/vehicles/Bodywork.h"

namespace Railway::Content {

/// A kind of bogie.
struct Bogie {
    enum class Frame {
        Locomotive,  ///< a deep beam on coil springs, over wheels with white tyres
        Coach,       ///< a light beam with a sprung bolster
        Freight,     ///< cast side frames
    };

    Frame frame = Frame::Freight;
    int axles = 2;
    float wheelbase = 1.85f;    ///< metres between the outer axles
    float wheelRadius = 0.47f;  ///< metres

    static const Bogie ThreeAxle, TwoAxle, Coach, Freight;

    /// Calls `visit` with each axle's distance ahead of the bogie's centre.
    void ForEachAxle(const std::function<void(float)>& visit) const {
        Spread(-wheelbase / 2, wheelbase / 2, axles, visit);
    }
};

inline constexpr Bogie Bogie::ThreeAxle{Frame::Locomotive, 3, 3.5f, 0.56f},
    Bogie::TwoAxle{Frame::Locomotive, 2, 2.5f, 0.56f}, Bogie::Coach{Frame::Coach, 2, 2.4f, 0.47f},
    Bogie::Freight{Frame::Freight, 2, 1.85f, 0.47f};

/// Everything of a bogie but its wheels, round the origin.
void DrawBogie(Bodywork& work, const Bogie& bogie);
/// Two wheels on their axle, round the origin.
void DrawWheelSet(Bodywork& work, const Bogie& bogie);
/// The knuckle coupler and its air hose, reaching from the body's end at `from` to the coupling plane at `to`.
void DrawCoupler(Bodywork& work, float from, float to);

}  // namespace Railway::Content

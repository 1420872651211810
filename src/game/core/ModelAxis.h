#pragma once

#include "game/Prelude.h"

namespace Railway {

/// The axis of its own space along which a model's front points.
enum class ModelAxis { PlusZ, MinusZ, PlusX, MinusX };

constexpr Vec3 ToVector(ModelAxis axis) {
    switch (axis) {
    case ModelAxis::MinusZ: return Axis::Back;
    case ModelAxis::PlusX: return Axis::Right;
    case ModelAxis::MinusX: return Axis::Left;
    default: return Axis::Forward;
    }
}

/// Turns a model that faces along the axis so that it faces +z.
inline Quat AxisCorrection(ModelAxis axis) {
    return Inverse(LookRotation(ToVector(axis)));
}

}  // namespace Railway

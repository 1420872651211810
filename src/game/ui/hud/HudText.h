#pragma once

#include "engine/base/Format.h"

#include <string>

/// The numbers and the markup that the driver's readouts are written in.
namespace Railway::HudText {

inline std::string Whole(double value) {
    return Engine::FormatNumber(value, "0");
}
inline std::string Percent(float share) {
    return Whole(share * 100);
}
inline std::string Tonnes(float kilograms) {
    return Whole(kilograms / 1000);
}

inline std::string Bold(const std::string& text) {
    return "<b>" + text + "</b>";
}

}  // namespace Railway::HudText

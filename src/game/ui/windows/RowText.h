#pragma once

#include "game/localisation/Loc.h"
#include "game/ui/hud/MissionTexts.h"
#include "game/ui/kit/Widgets.h"

/// The markup in which the rows of all menu windows are written.
namespace Railway::Game::RowText {

using Widgets::Sized;
using Widgets::Tinted;

constexpr std::string_view GoodTint = "7fd17f";     ///< done, or enough
constexpr std::string_view MissingTint = "ffb060";  ///< missing, or locked
constexpr std::string_view WarningTint = "ff9a7a";
constexpr std::string_view GoldTint = "ffd75e";

inline std::string Bold(std::string_view text) {
    return std::string("<b>").append(text).append("</b>");
}
inline std::string Small(std::string_view text) {
    return Sized(20, text);
}
/// A further line, in small letters.
inline std::string Below(std::string_view text) {
    return "\n" + Small(text);
}
inline std::string Titled(std::string_view title, std::string_view detail) {
    return Bold(title) + Below(detail);
}

/// "40/100", and never more than the target.
inline std::string OutOf(double progress, double target) {
    return MissionTexts::Num(std::min(progress, target)) + "/" + MissionTexts::Num(target);
}
inline std::string DoneMark() {
    return "  " + Tinted(GoodTint, Loc::T("ui.done"));
}

}  // namespace Railway::Game::RowText

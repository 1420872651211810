#pragma once

#include <string_view>

/// The currency symbols as rich text: private-use glyphs of the theme font, one for each colour of the symbol.
namespace Railway::CurrencyMarks {

inline constexpr std::string_view Coin = "<color=#f9bf33>\uE010</color><color=#ffeb8c>\uE011</color>";
inline constexpr std::string_view Gem =
    "<color=#03a9ef>\uE020</color><color=#57bef1>\uE021</color><color=#9eddf5>\uE022</color>";
inline constexpr std::string_view Science = "<color=#b38cff>\uE030</color>";

}  // namespace Railway::CurrencyMarks

#pragma once

#include "engine/base/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The markup of texts: nested `<b>`, `<i>`, `<color=#rrggbb>` (or `#rrggbbaa`) and `<size=N>`.
/// Any other angle bracket, and a closing tag that closes nothing, is ordinary text.
namespace Engine::RichText {

/// A stretch of characters that look alike.
struct Span {
    std::string text;
    bool bold = false;
    bool italic = false;
    float size = 0;                ///< 0 for the text's own
    std::optional<Color32> color;  ///< none for the text's own
};

std::vector<Span> Parse(std::string_view markup);
/// The text as a reader sees it.
std::string Strip(std::string_view markup);

}  // namespace Engine::RichText

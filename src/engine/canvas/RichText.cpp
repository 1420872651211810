/*
 * Turns marked-up text into runs of characters that share a look. Parse walks the text from left
 * to right and hands each bracketed piece to an OpenTags, which keeps a depth each for bold and
 * italic and a stack each for colours and sizes. An accepted piece starts a new span with the look
 * now in force; a refused one stays in the text. Strip drops the looks from Parse's result, so
 * both agree on what is markup.
 */
#include "engine/canvas/RichText.h"

#include <charconv>
#include <cstdint>

namespace Engine::RichText {
namespace {

constexpr uint32_t LargestSize = 500;

// All of the input must be digits: from_chars stops at the first other character, so "12px" fails
// the end check, while empty or overflowing input fails with an error.
std::optional<uint32_t> ParseNumber(std::string_view digits, int base) {
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::optional<Color32> ParseColor(std::string_view digits) {
    const auto value = ParseNumber(digits, 16);
    if (!value || (digits.size() != 6 && digits.size() != 8)) return std::nullopt;
    // Six digits get an opaque alpha: ff8000 becomes 0xFF8000FF, the layout that eight digits
    // already have.
    const uint32_t rgba = digits.size() == 6 ? *value << 8 | 0xFF : *value;
    const auto channel = [&](int shift) { return static_cast<uint8_t>(rgba >> shift); };
    return Color32{channel(24), channel(16), channel(8), channel(0)};
}

/// The tags that are open at a place in the text. Each kind nests on its own, so crossed tags do no harm.
class OpenTags {
public:
    /// Opens or closes `tag`, given without its brackets; false when it is not markup.
    bool Take(std::string_view tag) {
        constexpr std::string_view ColorPrefix = "color=#", SizePrefix = "size=";
        if (tag == "b" || tag == "i") return ++(tag == "b" ? bold : italic);
        if (tag == "/b" || tag == "/i") {
            int& depth = tag == "/b" ? bold : italic;
            return depth > 0 && depth--;
        }
        if (tag == "/color") return Close(colors);
        if (tag == "/size") return Close(sizes);
        if (tag.starts_with(ColorPrefix)) return Open(colors, ParseColor(tag.substr(ColorPrefix.size())));
        if (tag.starts_with(SizePrefix)) {
            const auto size = ParseNumber(tag.substr(SizePrefix.size()), 10);
            // An empty optional compares less than any number, so the first test refuses a failed
            // parse as well as 0.
            return size > 0u && size <= LargestSize && Open(sizes, size);
        }
        return false;
    }

    Span EmptySpan() const {
        Span span;
        span.bold = bold > 0;
        span.italic = italic > 0;
        if (!sizes.empty()) span.size = static_cast<float>(sizes.back());
        if (!colors.empty()) span.color = colors.back();
        return span;
    }

private:
    template <class T> static bool Open(std::vector<T>& stack, std::optional<T> value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    template <class T> static bool Close(std::vector<T>& stack) {
        if (stack.empty()) return false;
        stack.pop_back();
        return true;
    }

    int bold = 0;
    int italic = 0;
    std::vector<Color32> colors;
    std::vector<uint32_t> sizes;
};

}  // namespace

std::vector<Span> Parse(std::string_view markup) {
    OpenTags tags;
    std::vector<Span> spans(1);
    for (size_t i = 0; i < markup.size(); ++i) {
        const size_t end = markup[i] == '<' ? markup.find('>', i) : std::string_view::npos;
        // A refusal makes text of the opening bracket alone and the scan goes on right behind it,
        // so a stray bracket before a real tag does not hide that tag.
        if (end == std::string_view::npos || !tags.Take(markup.substr(i + 1, end - i - 1))) {
            spans.back().text += markup[i];
            continue;
        }
        // Tags in a row leave no empty spans behind. The push that follows keeps back() valid for
        // the next character.
        if (spans.back().text.empty()) spans.pop_back();
        spans.push_back(tags.EmptySpan());
        i = end;
    }
    if (spans.back().text.empty()) spans.pop_back();
    return spans;
}

std::string Strip(std::string_view markup) {
    std::string plain;
    for (const Span& span : Parse(markup)) plain += span.text;
    return plain;
}

}  // namespace Engine::RichText

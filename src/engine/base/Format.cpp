/*
 * Fills brace patterns with text, dates and numbers, and parses numbers from text. FormatList
 * copies the pattern and passes what stands between braces to ShowItem, which picks the argument
 * and goes through FormatNumber to the Show overload for its type. A number with a picture becomes
 * a Decimal, is rounded in base ten by the section that fits it, and is written digit by digit
 * with the culture's separators. A malformed item throws FormatError, while text that is no number
 * parses to nullopt.
 */
#include "engine/base/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/base/Utf8.h"

namespace Engine {
namespace {

constexpr int MaxWidth = 1000;

/// A number as decimal digits, so that halves are judged on what is written (2.675) and not on its binary neighbour.
struct Decimal {
    bool negative = false;
    std::string digits;  ///< no zero at either end; empty for zero
    int point = 0;       ///< how many digits stand before the decimal point; may be negative or beyond the last

    // Positions outside the stored digits read as zero, which lets rounding and output run past
    // either end without checks of their own.
    char DigitAt(int position) const { return position >= 0 && position < std::ssize(digits) ? digits[position] : '0'; }

    void TrimZeros() {
        digits.erase(digits.find_last_not_of('0') + 1);
        if (digits.empty()) point = 0;
    }

    // Rounds halves away from zero, since the sign is held apart. For 2.675 to two decimals, the
    // digits are 2675 with point 1, so three are kept; the next is 5, and 267 becomes 268.
    void RoundTo(int decimals) {
        const int kept = point + decimals;
        if (kept >= std::ssize(digits)) return;
        const bool up = DigitAt(kept) >= '5';
        digits.resize(std::max(kept, 0));
        if (up) Increment();
        TrimZeros();
    }

    // Trailing nines are dropped instead of turned into zeros, as the digits never end in one. If
    // nothing is left, the carry makes a new leading 1: 9.96 to one decimal goes from 99 to 1 with
    // point 2, which is 10.
    void Increment() {
        digits.erase(digits.find_last_not_of('9') + 1);
        if (digits.empty()) {
            digits.push_back('1');
            ++point;
        } else {
            ++digits.back();
        }
    }
};

template <class Number, class... Style> std::string ToChars(Number number, Style... style) {
    char buffer[32];
    return {buffer, std::to_chars(buffer, std::end(buffer), number, style...).ptr};
}

template <class Number> Decimal ToDecimal(Number number) {
    Decimal decimal;
    if constexpr (std::integral<Number>) {
        decimal.digits = ToChars(number);
        // The sign is taken off the text, because negating the smallest integer would overflow.
        decimal.negative = std::erase(decimal.digits, '-') > 0;
        decimal.point = static_cast<int>(decimal.digits.size());
    } else {
        const std::string text = ToChars(std::abs(number), std::chars_format::scientific);
        const std::size_t exponent = text.find('e');
        decimal.negative = number < 0;
        decimal.digits = text.substr(0, exponent);
        std::erase(decimal.digits, '.');
        // Scientific form has one digit before its point, hence the 1: 1234.5 is written
        // 1.2345e+03 and gets digits 12345 with point 4.
        decimal.point = std::stoi(text.substr(exponent + 1)) + 1;
    }
    decimal.TrimZeros();
    return decimal;
}

/// One section of a number picture.
struct Picture {
    std::string_view prefix;
    std::string_view suffix;
    bool hasDigits = false;
    bool grouped = false;
    bool percent = false;
    int minWhole = 0;
    int minDecimals = 0;
    int maxDecimals = 0;

    // Splits "#,##0.0# t" into the body "#,##0.0#" and the suffix " t": grouped, at least one
    // whole digit, one to two decimals. Without a 0 or # the whole text stays in the prefix and is
    // shown as it is.
    explicit Picture(std::string_view text) : prefix(text), percent(Utf8::Contains(text, "%")) {
        std::size_t first = text.find_first_of("0#");
        if (first == text.npos) return;
        // A picture such as ".00" starts at its point, which would otherwise end up in the prefix.
        if (first > 0 && text[first - 1] == '.') --first;
        const std::size_t end = text.find_last_of("0#") + 1;
        hasDigits = true;
        prefix = text.substr(0, first);
        suffix = text.substr(end);

        const std::string_view body = text.substr(first, end - first);
        const std::string_view whole = body.substr(0, body.find('.'));
        const std::string_view decimals = body.substr(std::min(whole.size() + 1, body.size()));
        grouped = Utf8::Contains(whole, ",");
        minWhole = static_cast<int>(std::ranges::count(whole, '0'));
        minDecimals = static_cast<int>(decimals.find_last_of('0') + 1);
        maxDecimals = static_cast<int>(decimals.size());
    }

    Decimal Rounded(Decimal number) const {
        // Moving the point multiplies by 100 without any binary error, and must come before
        // rounding: 0.256 with "0%" is 26%.
        if (percent) number.point += 2;
        number.RoundTo(maxDecimals);
        // Brings zero back to point 0 after the shift for percent; otherwise "0%" would show it as
        // 00%.
        number.TrimZeros();
        return number;
    }

    std::string Show(const Decimal& number, const NumberCulture& culture) const {
        std::string text(prefix);
        if (!hasDigits) return text;
        // The place counts down to 1 at the units. Places beyond the number's own digits read as
        // leading zeros, and a separator follows places 4, 7 and so on: 1234567 becomes 1,234,567
        // with a comma as separator.
        for (int place = std::max(number.point, minWhole); place > 0; --place) {
            text += number.DigitAt(number.point - place);
            if (grouped && place > 1 && place % 3 == 1) text += culture.groupSeparator;
        }
        // Rounding has already limited the digits to what the picture allows, so only the minimum
        // needs enforcing here.
        const int decimals = std::max(static_cast<int>(number.digits.size()) - number.point, minDecimals);
        if (decimals > 0) text += culture.decimalSeparator;
        for (int i = 0; i < decimals; ++i) text += number.DigitAt(number.point + i);
        return text.append(suffix);
    }
};

std::string ShowDecimal(const Decimal& number, std::string_view picture, const NumberCulture& culture) {
    std::array<std::string_view, 3> sections;
    for (std::string_view& section : sections) {
        section = picture.substr(0, picture.find(';'));
        picture.remove_prefix(std::min(section.size() + 1, picture.size()));
    }
    const auto& [positive, negative, zero] = sections;

    // A negative section brings its own sign, so no minus is added: -5 with "0;(0)" gives (5).
    const bool ownSign = number.negative && !negative.empty();
    const Picture chosen(ownSign ? negative : positive);
    const Decimal rounded = chosen.Rounded(number);
    // Zero is judged after rounding, so -0.001 with "0.00" gives 0.00 without a minus.
    if (rounded.digits.empty()) return Picture(zero.empty() ? positive : zero).Show(rounded, culture);
    return number.negative && !ownSign ? '-' + chosen.Show(rounded, culture) : chosen.Show(rounded, culture);
}

std::string Show(std::string_view text, std::string_view, const NumberCulture&) {
    return std::string(text);
}

std::string Show(const DateTime& date, std::string_view picture, const NumberCulture&) {
    return FormatDate(date, picture.empty() ? "yyyy-MM-dd HH:mm:ss" : picture);
}

std::string Show(std::integral auto number, std::string_view picture, const NumberCulture& culture) {
    // Without a picture, an integer is written plainly and the culture plays no part.
    return picture.empty() ? ToChars(number) : ShowDecimal(ToDecimal(number), picture, culture);
}

std::string Show(std::floating_point auto number, std::string_view picture, const NumberCulture& culture) {
    // NaN and infinity must leave before ToDecimal, which expects an exponent in the text.
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
    const Decimal decimal = ToDecimal(number);
    if (!picture.empty()) return ShowDecimal(decimal, picture, culture);
    // Written out in full where that stays readable: a million must not become "1e+06".
    if (decimal.point > 15 || decimal.point < -4) return Utf8::Replace(ToChars(number), ".", culture.decimalSeparator);
    return ShowDecimal(decimal, "0.######################", culture);
}

/// What stands between a pair of braces.
std::string ShowItem(std::string_view item, std::span<const FormatArg> args, const NumberCulture& culture) {
    // The first colon ends the head, so a comma in the picture is not taken for a width.
    // "0,8:0.00" means argument 0, right-aligned in 8 columns, with picture "0.00"; a negative
    // width aligns left.
    const std::string_view head = item.substr(0, item.find(':'));
    const std::string_view picture = item.substr(std::min(head.size() + 1, item.size()));
    const std::size_t comma = head.find(',');
    const auto index = ParseInteger(head.substr(0, comma));
    const auto width = comma == head.npos ? 0 : ParseInteger(head.substr(comma + 1));
    if (!index || !width || *width < -MaxWidth || *width > MaxWidth) {
        throw FormatError("malformed item {" + std::string(item) + "}");
    }
    if (*index < 0 || *index >= std::ssize(args)) throw FormatError("no argument for {" + std::string(item) + "}");

    std::string text = FormatNumber(args[*index], picture, culture);
    const int columns = static_cast<int>(*width);
    if (columns == 0) return text;
    return columns > 0 ? Utf8::PadLeft(text, columns) : Utf8::PadRight(text, -columns);
}

template <class Number> std::optional<Number> Parse(std::string_view text) {
    text = Utf8::Trim(text);
    // from_chars accepts no plus sign, so one is removed here. "+-5" keeps its plus and is
    // therefore refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must use up the whole trimmed text: "12a" and empty text both give nullopt.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args, const NumberCulture& culture) {
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char c = pattern[at];
        if (c != '{' && c != '}') {
            text += c;
        } else if (at + 1 < pattern.size() && pattern[at + 1] == c) {
            text += c;
            ++at;
        } else {
            // An item ends at the first closing brace, so its picture cannot contain one.
            const std::size_t close = pattern.find('}', at);
            if (c == '}' || close == pattern.npos) throw FormatError("unmatched brace in: " + std::string(pattern));
            text += ShowItem(pattern.substr(at + 1, close - at - 1), args, culture);
            at = close;
        }
    }
    return text;
}

std::string FormatNumber(const FormatArg& number, std::string_view picture, const NumberCulture& culture) {
    return std::visit([&](const auto& value) { return Show(value, picture, culture); }, number.value);
}

std::optional<std::int64_t> ParseInteger(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<double> ParseNumber(std::string_view text) {
    const auto number = Parse<double>(text);
    // from_chars also reads "inf" and "nan", which are not passed on as numbers.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

}  // namespace Engine

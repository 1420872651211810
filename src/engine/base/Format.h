#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/base/Calendar.h"

/// Composite text formatting, in the invariant culture unless a culture is named.
///
/// A pattern holds items `{index[,width][:format]}`; `{{` and `}}` are literal braces. The width counts characters
/// and pads on the left, or on the right when negative. A number format is a picture: `0` is a digit that is always
/// shown, `#` one shown only when it matters, `,` groups thousands, `%` shows a share as per cent, and `;` separates
/// the pictures for positive, negative and zero. Halves round away from zero. Dates take FormatDate's pictures.
/// The `.` and `,` of a picture are the culture's decimal and group separators.
namespace Engine {

/// How a culture writes the separators of a number. What is saved, logged or parsed stays in the invariant one, so
/// that it reads back the same on every device; a culture of its own is for what a person reads.
struct NumberCulture {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
};

inline const NumberCulture InvariantCulture;

/// A pattern with an unmatched brace or an index that has no argument.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One argument of a pattern. Texts are borrowed, so it must not outlive the call that it is made for.
struct FormatArg {
    std::variant<std::string_view, std::int64_t, std::uint64_t, float, double, DateTime> value;

    FormatArg(std::string_view text) : value(text) {}
    FormatArg(const std::string& text) : value(std::string_view(text)) {}
    FormatArg(const char* text) : value(std::string_view(text ? text : "")) {}
    FormatArg(bool flag) : value(std::string_view(flag ? "True" : "False")) {}
    FormatArg(float number) : value(number) {}
    FormatArg(double number) : value(number) {}
    FormatArg(const DateTime& date) : value(date) {}
    template <std::signed_integral T> FormatArg(T number) : value(static_cast<std::int64_t>(number)) {}
    template <std::unsigned_integral T> FormatArg(T number) : value(static_cast<std::uint64_t>(number)) {}
    template <class T>
    requires std::is_enum_v<T> FormatArg(T item) : value(static_cast<std::int64_t>(item)) {}
};

/// Throws FormatError.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args,
                       const NumberCulture& culture = InvariantCulture);

/// `Format("{0}: {1,5:0.0} km", name, km)`. Throws FormatError.
template <class... Args> std::string Format(std::string_view pattern, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatList(pattern, list);
}

/// `FormatNumber(1234.5, "#,0")` is "1,235". With no picture: the shortest text that reads back as the same number.
std::string FormatNumber(const FormatArg& number, std::string_view picture = {},
                         const NumberCulture& culture = InvariantCulture);

/// The number that the whole text spells (white space around it aside), or none.
std::optional<std::int64_t> ParseInteger(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);  ///< finite numbers only

}  // namespace Engine

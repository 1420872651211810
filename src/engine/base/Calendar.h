#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A date and time of day as a wall calendar shows it; which zone's is up to whoever made it.
struct DateTime {
    int year = 1970;
    int month = 1;  ///< 1..12
    int day = 1;    ///< 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const DateTime&) const = default;
};

/// The picture's letters are `yyyy`, `yy`, `MM`, `dd`, `HH`, `mm` and `ss` (single: no leading zero); the rest is
/// copied.
std::string FormatDate(const DateTime& date, std::string_view picture);

/// Converts between Unix seconds and dates, in UTC or in the local zone. Times are clamped to the years 1 to 9999.
namespace Calendar {

inline constexpr std::int64_t SecondsPerDay = 86400;

/// Sets the local zone for the process: "UTC", "Europe/Berlin", or empty for the machine's own. Main thread only.
void SetZone(const std::string& name);

DateTime Utc(std::int64_t unixTime);
DateTime Local(std::int64_t unixTime);

/// Fields beyond their range carry over, so day 32 is next month's first.
std::int64_t FromUtc(const DateTime& date);
std::int64_t FromLocal(const DateTime& date);

/// The first second of the next local day; a day is not always 24 hours long.
std::int64_t NextMidnight(std::int64_t unixTime);

}  // namespace Calendar
}  // namespace Engine

/*
 * Converts between Unix seconds and calendar fields by way of the C library's tm, and writes dates
 * by a picture. Utc and Local clamp their input first. The local conversions depend on the zone of
 * the whole process, which SetZone changes through the TZ variable, so the same time can give
 * another date after a call to it.
 */
#include "engine/base/Calendar.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "engine/base/Utf8.h"

namespace Engine {
namespace {

constexpr std::int64_t Earliest = -62135510400;  // 0001-01-02: a day of room for the zone's offset
constexpr std::int64_t Latest = 253402214399;    // 9999-12-30

DateTime FromFields(const std::tm& t) {
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

std::tm ToFields(const DateTime& date) {
    std::tm t{};
    t.tm_year = date.year - 1900;
    t.tm_mon = date.month - 1;
    t.tm_mday = date.day;
    t.tm_hour = date.hour;
    t.tm_min = date.minute;
    t.tm_sec = date.second;
    // Negative, so that mktime works out itself whether summer time applies on that date.
    t.tm_isdst = -1;
    return t;
}

std::optional<int> FieldFor(const DateTime& date, char letter, std::size_t run) {
    switch (letter) {
    case 'y': return run <= 2 ? date.year % 100 : date.year;
    case 'M': return date.month;
    case 'd': return date.day;
    case 'H': return date.hour;
    case 'm': return date.minute;
    case 's': return date.second;
    default: return std::nullopt;
    }
}

}  // namespace

std::string FormatDate(const DateTime& date, std::string_view picture) {
    std::string text;
    while (!picture.empty()) {
        // Equal letters are taken together: the length of the run chooses the form of the year and
        // is the least width. 5 March 2024 with "d.MM.yy" gives 5.03.24.
        const std::size_t run = std::min(picture.find_first_not_of(picture[0]), picture.size());
        if (const auto field = FieldFor(date, picture[0], run)) {
            text += Utf8::PadLeft(std::to_string(*field), static_cast<int>(run), '0');
        } else {
            text += picture.substr(0, run);
        }
        picture.remove_prefix(run);
    }
    return text;
}

namespace Calendar {

void SetZone(const std::string& name) {
    // Read once, before the first setenv below overwrites it; otherwise an empty name could not
    // lead back to the machine's own zone.
    static const std::optional<std::string> inherited = [] {
        const char* zone = std::getenv("TZ");
        return zone ? std::optional<std::string>(zone) : std::nullopt;
    }();
    if (name.empty() && !inherited) {
        unsetenv("TZ");
    } else {
        setenv("TZ", name.empty() ? inherited->c_str() : name.c_str(), 1);
    }
    tzset();
}

DateTime Utc(std::int64_t unixTime) {
    const std::time_t time = std::clamp(unixTime, Earliest, Latest);
    std::tm fields{};
    gmtime_r(&time, &fields);
    return FromFields(fields);
}

DateTime Local(std::int64_t unixTime) {
    const std::time_t time = std::clamp(unixTime, Earliest, Latest);
    std::tm fields{};
    localtime_r(&time, &fields);
    return FromFields(fields);
}

std::int64_t FromUtc(const DateTime& date) {
    std::tm fields = ToFields(date);
    return timegm(&fields);
}

std::int64_t FromLocal(const DateTime& date) {
    std::tm fields = ToFields(date);
    return std::mktime(&fields);
}

std::int64_t NextMidnight(std::int64_t unixTime) {
    // Searched for, not computed: where the clocks change at midnight, 00:00 comes twice or not at all.
    std::int64_t today = std::clamp(unixTime, Earliest, Latest);
    // Two days ahead lies beyond the next midnight even if a day lasts 25 hours. The search then
    // halves the gap, with one end on the starting day and the other past it, until they are a
    // second apart: about 18 steps.
    std::int64_t later = today + 2 * SecondsPerDay;
    const int day = Local(today).day;
    while (later - today > 1) {
        const std::int64_t middle = today + (later - today) / 2;
        (Local(middle).day == day ? today : later) = middle;
    }
    return later;
}

}  // namespace Calendar
}  // namespace Engine

/*
 * Pins down how numbers, dates and patterns become text, how text is parsed back, how UTF-8 is
 * counted and repaired, and how local days map to seconds. Most tests walk a table of inputs and
 * expected texts and print the failing entry. The calendar's zone is shared state, so the
 * expectations there depend on the latest SetZone call.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/base/Format.h"
#include "engine/base/Utf8.h"

namespace Engine {
namespace {

TEST(Format, NumberPictures) {
    // Halves round away from zero, judged by the shortest decimal form and not the binary value:
    // the double nearest 2.675 lies slightly below it, yet gives 2.68. The sign is chosen after
    // rounding, so -0.04 prints as 0.0 and -0.001 takes the third, zero section of its picture.
    const struct {
        FormatArg number;
        const char* picture;
        const char* expected;
    } cases[] = {
        {7, "00", "07"},
        {-7, "00", "-07"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0.35f, "0.0", "0.4"},
        {2.675, "0.00", "2.68"},
        {9.96, "0.#", "10"},
        {0.005, "0.##", "0.01"},
        {0.0004, "0.##", "0"},
        {-0.04, "0.0", "0.0"},
        {3, "0.0#", "3.0"},
        {3.456f, "0.0#", "3.46"},
        {0, "#,0", "0"},
        {999.5, "#,0", "1,000"},
        {INT64_MIN, "#,0", "-9,223,372,036,854,775,808"},
        {1.5, "+0.##;-0.##;0", "+1.5"},
        {-1.25, "+0.##;-0.##;0", "-1.25"},
        {-0.001, "+0.##;-0.##;0", "0"},
        {0.256, "0%", "26%"},
        {0, "0%", "0%"},
        {0.1f, "", "0.1"},
        {1e6, "", "1000000"},
        {1e300, "", "1e+300"},
        {std::numeric_limits<float>::infinity(), "0.0", "Infinity"},
        {std::numeric_limits<double>::quiet_NaN(), "0", "NaN"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.number, c.picture), c.expected) << c.picture;
}

TEST(Format, ACultureWritesItsOwnSeparatorsAndTheInvariantOneStaysTheDefault) {
    const NumberCulture russian{.decimalSeparator = ",", .groupSeparator = "\u00A0"};
    const struct {
        FormatArg number;
        const char* picture;
        const char* expected;
    } cases[] = {{2.35, "0.0", "2,4"},   {1234.5, "#,0.0", "1\u00A0234,5"},
                 {7, "0.##", "7"},       {-0.5, "0.#", "-0,5"},
                 {0.1f, "", "0,1"},      {1e300, "", "1e+300"},
                 {2.5e-7, "", "2,5e-07"}};
    for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.number, c.picture, russian), c.expected) << c.picture;

    const FormatArg args[] = {1.04, "Лес"};
    // The culture reaches items with and without a picture; leaving it out, as below, gives points
    // again.
    EXPECT_EQ(FormatList("{1}: ×{0:0.##}, {0}", args, russian), "Лес: ×1,04, 1,04");
    EXPECT_EQ(FormatList("{1}: ×{0:0.##}, {0}", args), "Лес: ×1.04, 1.04");
}

TEST(Format, ItemsPadByCharacters) {
    // Doubled braces stand for one literal brace, so the last part reads as "{", the item 12, and
    // "}".
    EXPECT_EQ(Format("{1}:{0:00} {{{1}}}", 5, 12), "12:05 {12}");
    // Widths count characters: "Путь" is eight bytes but four characters, so a width of -6 adds
    // two spaces on the right. A width of 2 is too small and does not cut the text.
    EXPECT_EQ(Format("[{0,-6}|{1,5:0.0}|{0,2}]", "Путь", 3.14f), "[Путь  |  3.1|Путь]");
    EXPECT_EQ(Format("{0:yyyyMMdd_HHmmss} {0:d.M.yy HH:mm}", DateTime{2031, 2, 3, 4, 5, 6}),
              "20310203_040506 3.2.31 04:05");
}

TEST(Format, BadPatternsAreReported) {
    // There is one argument, so index 1 is already out of range. In the last pattern the item
    // closes at the first brace, leaving a single stray one.
    for (const char* pattern : {"{1}", "{-1}", "{", "}", "{0", "{}", "{x}", "{0,}", "{0,99999999999}", "{0}}"}) {
        EXPECT_THROW(Format(pattern, 1), FormatError) << pattern;
    }
}

TEST(Format, ParsingTakesTheWholeTextOrNothing) {
    EXPECT_EQ(ParseInteger(" +42 "), 42);
    EXPECT_EQ(ParseNumber("-1.5e2"), -150);
    for (const char* text : {"", "1x", "1,5", "+-1", "nan", "inf", "1e999"}) EXPECT_FALSE(ParseNumber(text)) << text;
    // One more than INT64_MAX: overflow is a failure here, not a clamped result.
    EXPECT_FALSE(ParseInteger("9223372036854775808"));
}

TEST(Utf8, CountsAndCasesCyrillic) {
    // Counts code points: the locomotive is one, although it takes four bytes.
    EXPECT_EQ(Utf8::Length("Ёж → 🚂"), 6);
    EXPECT_EQ(Utf8::Substring("Ёж → 🚂!", 3, 3), "→ 🚂");
    EXPECT_EQ(Utf8::Substring("Ёж", 5), "");
    // The multiplication sign lies among the accented Latin letters in code order but has no case,
    // so it must come through unchanged.
    EXPECT_EQ(Utf8::ToUpper("ёлка я, zoo × é"), "ЁЛКА Я, ZOO × É");
    EXPECT_EQ(Utf8::ToLower("ЁЛКА Я, ZOO × É"), "ёлка я, zoo × é");
}

TEST(Utf8, MalformedBytesAreReplacedOneByOne) {
    EXPECT_EQ(Utf8::Decode("a\xD0"), U"a\uFFFD");
    EXPECT_EQ(Utf8::Decode("\xE2\x86z"), U"\uFFFD\uFFFDz");
    // An overlong encoding of zero; the next text encodes a surrogate. Both have well-formed lead
    // and continuation bytes but are forbidden in UTF-8, so each byte is replaced separately.
    EXPECT_EQ(Utf8::Decode("\xE0\x80\x80"), U"\uFFFD\uFFFD\uFFFD");
    EXPECT_EQ(Utf8::Decode("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");
}

TEST(Calendar, MidnightFollowsTheZoneAndItsClockChanges) {
    Calendar::SetZone("Europe/Berlin");
    const std::int64_t shortDay = Calendar::FromLocal({2025, 3, 30});
    EXPECT_EQ(Calendar::Utc(shortDay), (DateTime{2025, 3, 29, 23}));
    // Berlin skips an hour on that date, so adding 24 hours to a midnight would land at 01:00 of
    // the next day.
    EXPECT_EQ(Calendar::NextMidnight(shortDay) - shortDay, 23 * 3600);
    EXPECT_EQ(Calendar::NextMidnight(shortDay - 1), shortDay);

    Calendar::SetZone("America/Sao_Paulo");  // That night the clocks went from 23:59:59 to 01:00.
    // Midnight of the 15th does not exist in this zone, so the day begins at its first real time,
    // 01:00.
    EXPECT_EQ(Calendar::Local(Calendar::NextMidnight(Calendar::FromLocal({2017, 10, 14, 12}))),
              (DateTime{2017, 10, 15, 1}));

    // Times beyond the supported years are clamped to years 1 and 9999.
    EXPECT_EQ(Calendar::Local(INT64_MAX).year, 9999);
    EXPECT_EQ(Calendar::Local(INT64_MIN).year, 1);
    Calendar::SetZone("");
}

}  // namespace
}  // namespace Engine

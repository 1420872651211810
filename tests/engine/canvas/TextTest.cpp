/*
 * Checks how text is parsed into spans, broken into lines, measured, fitted to its box and
 * reported when it can't be read. Box widths are mostly taken from WidthOf, so the wrapping cases
 * hold whatever the font's exact widths are. LinesOf then turns the fitted lines back into
 * characters for comparison. Labels stay on the canvas until they are destroyed, which matters
 * only to the tests that query the whole canvas.
 */
#include "engine/canvas/RichText.h"
#include "engine/render/GlyphSource.h"
#include "engine/support/CanvasFixture.h"

namespace Engine {
namespace {

struct Text : CanvasFixture {
    UiText& Make(std::string_view text, Vec2 size, const TextStyle& style = {.size = 20}) {
        return Ui::Label(canvas, "Text", At::Center({}, size), text, style);
    }
    // The preferred width does not depend on the box, so an empty one will do.
    float WidthOf(std::string_view text) { return Make(text, {}).PreferredWidth(); }

    static std::vector<std::u32string> LinesOf(const UiText& text) {
        std::vector<std::u32string> lines;
        for (const ShapedText::Line& line : text.Fitted().block.lines) {
            lines.emplace_back();
            // A line is a half-open range of glyphs that includes its closing blank or line break,
            // which is why the expected lines end in them.
            for (size_t i = line.begin; i < line.end; ++i) lines.back() += text.Shaped().Glyphs()[i].code;
        }
        return lines;
    }
};

TEST(RichText, TagsNestAndAnythingElsePrintsAsItIs) {
    // One span for each of a, b, c and d. The last has lost all but the outer bold: size 0 and an
    // empty colour mean that the span sets none of its own.
    const auto spans = RichText::Parse("a<b><color=#ff8000>b<size=30><i>c</i></size></color>d</b>");
    ASSERT_EQ(spans.size(), 4u);
    EXPECT_FALSE(spans[0].bold);
    EXPECT_TRUE(spans[2].bold && spans[2].italic && spans[2].size == 30 && spans[2].color == Color32(255, 128, 0));
    EXPECT_TRUE(spans[3].bold && !spans[3].italic && spans[3].size == 0 && !spans[3].color);

    // An unknown tag, a stray closing tag, a bad value or a missing bracket leaves the text
    // untouched.
    for (const char* plain : {"1 < 2 > 0", "<u>x</u>", "</b>", "<color=#12>", "<color=#gggggg>", "<size=-4>", "<b"})
        EXPECT_EQ(RichText::Strip(plain), plain);
    EXPECT_EQ(RichText::Strip("a < <b>b</b>"), "a < b");
}

TEST_F(Text, WrapsAtBlanksKeepsQuantitiesAndLastWordsInCompanyAndBalancesCentredLines) {
    using Lines = std::vector<std::u32string>;
    // The box is exactly as wide as the two words, so the blank after them must not count towards
    // the width. The empty paragraph keeps a line of its own.
    EXPECT_EQ(LinesOf(Make("one two three\n\nfour", {WidthOf("one two"), 200})),
              (Lines{U"one two ", U"three\n", U"\n", U"four"}));
    // "pay 1 500" alone would fit, but the amount must not part from the marks after it, so all of
    // it goes down.
    EXPECT_EQ(LinesOf(Make("pay 1 500 \uE010\uE011", {WidthOf("pay 1 500") + 2, 200})),
              (Lines{U"pay ", U"1 500 \uE010\uE011"}));
    // A word wider than the box is the one case here that is split between letters.
    EXPECT_EQ(LinesOf(Make("mmmmm", {WidthOf("mmm"), 200})), (Lines{U"mmm", U"mm"}));
    const TextStyle Left{.size = 20, .align = Anchor::UpperLeft};
    // A paragraph's last line takes the word before a lone number, if the two fit on it.
    EXPECT_EQ(LinesOf(Make("a chain, stations: 3\nnext", {WidthOf("a chain, stations:") + 1, 200}, Left)),
              (Lines{U"a chain, ", U"stations: 3\n", U"next"}));
    // A duration stays whole, and a number keeps its unit.
    EXPECT_EQ(LinesOf(Make("Ad: -30m 00s (5)", {WidthOf("-30m 00s") + 1, 200}, Left)),
              (Lines{U"Ad: ", U"-30m 00s ", U"(5)"}));
    EXPECT_EQ(LinesOf(Make("takes 2 min 05 s now", {WidthOf("2 min 05 s") + 1, 200}, Left)),
              (Lines{U"takes ", U"2 min 05 s ", U"now"}));
    // A word of one letter goes down with the word that it belongs to.
    EXPECT_EQ(LinesOf(Make("груз в депо", {WidthOf("груз в депо") - 1, 200}, Left)), (Lines{U"груз ", U"в депо"}));
    // "wait (a" would fit, but the single letter follows its word down and takes the bracket
    // along.
    EXPECT_EQ(LinesOf(Make("wait (a while)", {WidthOf("wait (a while)") - 1, 200}, Left)),
              (Lines{U"wait ", U"(a while)"}));
    // The word and the number don't fit on one line together, so the number has to stand alone.
    EXPECT_EQ(LinesOf(Make("Repair 684", {WidthOf("Repair"), 200}, Left)), (Lines{U"Repair ", U"684"}));
    // Centred lines are balanced; others fill each line in turn.
    const Vec2 room(WidthOf("aaaa bbbb cccc dddd") + 1, 200);
    EXPECT_EQ(LinesOf(Make("aaaa bbbb cccc dddd eeee", room, Left)), (Lines{U"aaaa bbbb cccc dddd ", U"eeee"}));
    // Still two lines, but the break moves back by one word, from 19 and 4 letters and blanks to
    // 14 and 9.
    EXPECT_EQ(LinesOf(Make("aaaa bbbb cccc dddd eeee", room)), (Lines{U"aaaa bbbb cccc ", U"dddd eeee"}));
    EXPECT_EQ(LinesOf(Make("one two three", {WidthOf("three"), 200})), (Lines{U"one ", U"two ", U"three"}));
    EXPECT_EQ(LinesOf(Make("stations: 3", {WidthOf("stations:") + 1, 200})), (Lines{U"stations: ", U"3"}));
}

TEST_F(Text, MeasuresLinesSpacingKerningWeightAndMarks) {
    UiText& text = Make("a\nb\n<size=40>c</size>", {100, 100});
    // A line is 1.15 times its size high: 23 at 20 and 46 at 40.
    EXPECT_NEAR(text.PreferredHeight(), 23 + 23 + 46, 0.01);
    // Spacing stretches the lines that have another below them. The last keeps its 46, where
    // doubling it would give 92.
    EXPECT_NEAR(text.SetLineSpacing(2).PreferredHeight(), 46 + 46 + 46, 0.01);
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 0.5f);
    EXPECT_GT(WidthOf("<b>Train</b>"), WidthOf("Train") + 1);
    EXPECT_EQ(WidthOf("\uE020\uE021\uE022"), WidthOf("\uE030"));

    const float width = WidthOf("The same on every screen");
    Screen::SetSize(1024, 768);
    // The width must be exactly equal, or lines could break in other places on another screen.
    EXPECT_EQ(WidthOf("The same on every screen"), width);
}

TEST_F(Text, TruncatesByWholeLinesOrShrinksToFit) {
    UiText& text = Make("one\ntwo\nthree", {200, 60});
    // Three lines need 69 and the box has 60, so two of them, 46 high, remain.
    EXPECT_EQ(LinesOf(text).size(), 2u);
    // At 17 three lines take 58.65, and at 18 they would take 62.1.
    EXPECT_EQ(text.SetBestFit(10, 40).Fitted().size, 17);
    EXPECT_FALSE(text.Fitted().dropsLines);
    // Even the smallest size allowed, 19, needs 65.55, so a line is dropped after all.
    EXPECT_TRUE(text.SetBestFit(19, 40).Fitted().dropsLines);
    EXPECT_EQ(LinesOf(text.SetTruncate(false)).size(), 3u);

    // A centred text that is cut to one line keeps all that fits on it, as it would not if it were balanced first.
    const float oneLine = Make("aaaa", {200, 200}).Fitted().block.height + 1;
    EXPECT_EQ(LinesOf(Make("aaaa bbbb cccc dddd eeee", {WidthOf("aaaa bbbb cccc dddd") + 1, oneLine})),
              (std::vector<std::u32string>{U"aaaa bbbb cccc dddd "}));

    // There is room for two lines, but best fit does not split a word to use them.
    EXPECT_EQ(Make("Locomotive", {WidthOf("Locomotive"), 200}, {.size = 40, .minSize = 10}).Fitted().size, 20);
}

TEST_F(Text, InvalidBytesBecomeAReplacementMark) {
    // The byte ff is never valid in UTF-8, and d0 opens a pair that the end of the text cuts
    // short. Each becomes one mark, which does not count as a missing character.
    const UiText& text = Make("a\xff\xd0", {200, 50});
    EXPECT_EQ(LinesOf(text)[0], U"a\uFFFD\uFFFD");
    EXPECT_FALSE(text.Shaped().MissingCharacter());
}

TEST_F(Text, TheQueryReportsEachKindOfFault) {
    using Fault = CanvasQuery::TextFault;
    // The label is destroyed after the query so that the next case starts clean. Anything but
    // exactly one fault gives an empty result, so an extra fault fails the test as a missing one
    // does.
    const auto faultOf = [&](UiText& text) {
        const std::vector<Fault> faults = CanvasQuery::Faults();
        text.Owner().DestroyNow();
        return faults.size() == 1 ? std::optional(faults[0].kind) : std::nullopt;
    };
    // Two lines need 46 and the box has 30.
    EXPECT_EQ(faultOf(Make("one\ntwo", {200, 30})), Fault::Truncated);
    EXPECT_EQ(faultOf(Make("far too long", {40, 30}, {.wrap = false})), Fault::Overflowing);
    EXPECT_EQ(faultOf(Make("Locomotive", {60, 200})), Fault::SplitWord);
    EXPECT_EQ(faultOf(Make("\u9244", {200, 30})), Fault::MissingGlyph);
    EXPECT_EQ(faultOf(Ui::Label(canvas, "Edge", At::Left({-100, 0}, {200, 40}), "cut off")), Fault::OffScreen);

    // This label stays, as faultOf destroys only the one that it is given.
    Make("below", {200, 30});
    EXPECT_EQ(faultOf(Make("above", {200, 30})), Fault::Overlapping);
    // The box hides the first label, so the new one on top overlaps nothing that can be seen.
    Ui::Box(canvas, "Popup", At::Fill(), {});
    Make("above", {200, 30});
    EXPECT_TRUE(CanvasQuery::Faults().empty());
}

TEST_F(Text, TextInTheSceneIsAsWideAsOnTheCanvas) {
    const GlyphLine line = Font::Builtin()->WorldGlyphs()->LayOut("Озёрная 2", false);
    // Nine characters but eight quads, as the blank draws nothing.
    EXPECT_EQ(line.quads.size(), 8u);
    // The scene's layout is measured at size 1, hence the factor of 20.
    EXPECT_NEAR(line.width * 20, WidthOf("Озёрная 2"), 0.01);
}

}  // namespace
}  // namespace Engine

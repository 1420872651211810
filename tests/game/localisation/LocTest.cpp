/*
 * Checks how texts are looked up, filled in and switched between Russian and English, and how a
 * change of language is announced. The fixture starts each test in English and then counts the
 * announcements and collects the warnings. The language, the tables and the listeners sit behind
 * static calls of Loc, while number signs and the fallback language come from Device::Facts. Both
 * are shared by the tests of a process, so the fixture puts them back when a test ends.
 */
#include "game/localisation/Loc.h"

#include "engine/support/LogCapture.h"
#include "engine/system/Device.h"
#include "game/Prelude.h"
#include "game/localisation/CurrencyMarks.h"
#include "game/localisation/LocalizationTable.h"

#include <gtest/gtest.h>

#include <functional>

namespace Railway {
namespace {

class LocTest : public testing::Test {
protected:
    // The language is set before the listener is added, so this first switch is not counted and
    // each test starts with changes at 0.
    LocTest() {
        Loc::SetLanguage("en");
        Loc::Changed.Add([this] { ++changes; });
    }
    // The listener holds a pointer to this fixture. The reset empties Loc::Changed, so no later
    // announcement can reach a destroyed object.
    ~LocTest() override {
        Loc::ResetStatics();
        Device::Facts = {};
    }

    int changes = 0;
    LogCapture log{Log::Level::Warning};
};

TEST_F(LocTest, FormatsInTheCurrentLanguage) {
    EXPECT_EQ(Loc::T("hud.speed", 42), "42 km/h");
    // The minutes are padded to two digits, the hours are not: 1 and 5 give "1h 05m".
    EXPECT_EQ(Loc::T("time.h_m", 1, 5), "1h 05m");
    EXPECT_EQ(Loc::T("ui.btn.science", "7"), "7 <color=#b38cff>\uE030</color>");
    Loc::Toggle();
    EXPECT_EQ(Loc::T("hud.speed", 42), "42 км/ч");
}

/// Texts whose arguments are skipped, used twice or ordered otherwise in Russian, and texts of several lines.
TEST_F(LocTest, EachTextTakesTheArgumentsItNamesInItsOwnOrder) {
    const std::string coin(CurrencyMarks::Coin);
    const std::string gem(CurrencyMarks::Gem);
    struct Case {
        const char* language;
        // The text is a function and not a string because Loc::T uses the language of the moment
        // it is called, and the loop sets that language first.
        std::function<std::string()> text;
        std::string expected;
    };
    // In onbnow.reach the English text names the second argument, 120, before the first, while the
    // Russian one starts with the level, 5. onb.first_run.desc ignores its first argument, so 7
    // appears nowhere in the result.
    const Case cases[] = {
        {"en", [] { return Loc::T("time.h_m", 2, 7); }, "2h 07m"},
        {"en", [] { return Loc::T("time.m_s", 0, 59); }, "0m 59s"},
        {"en", [] { return Loc::T("onbnow.reach", 5, 120); },
         "Carry passengers and cargo, do runs and tasks. 120 XP left to level 5."},
        {"ru", [] { return Loc::T("onbnow.reach", 5, 120); },
         "Возите пассажиров и грузы, выполняйте рейсы и задания. До 5 уровня осталось 120 опыта."},
        {"en", [] { return Loc::T("onb.first_run.desc", 7, 8); }, "Deliver 8 passengers from Lake to Central station"},
        {"en", [] { return Loc::T("ui.exchange.line", 40, 55, "t", 12); },
         "Sell price 40 " + coin + " per t; in stock 12"},
        {"en", [] { return Loc::T("station.warehouse_line", "Boards", 3, 50, "t", 40); },
         "Boards: 3 / 50 t — market 40 " + coin + " per t"},
        {"en", [] { return Loc::T("station.money", "1 500"); }, "Coins: 1 500 " + coin},
        {"ru", [] { return Loc::T("station.money", "1 500"); }, "Монеты: 1 500 " + coin},
        {"ru", [] { return Loc::T("ui.btn.gems", "20"); }, "20 " + gem},
        {"en", [] { return Loc::T("ui.up.running", "5m 00s"); }, "Upgrading\n<size=20>5m 00s left</size>"},
        {"en", [] { return Loc::T("promo.tg_message", "K7Q2M9XA"); },
         "Dovrana video contest\nMy ID: K7Q2M9XA\nVideo link: "},
    };
    for (const Case& test : cases) {
        Loc::SetLanguage(test.language);
        EXPECT_EQ(test.text(), test.expected) << test.language;
    }
}

TEST_F(LocTest, NumbersFollowTheDevicesCultureWhateverTheLanguage) {
    // The signs for numbers come from the device and not from the language: English and Russian
    // texts both get the comma here.
    Device::Facts.numbers = {.decimalSeparator = ",", .groupSeparator = "\u00A0"};
    EXPECT_EQ(Loc::T("hud.speed", 42.5), "42,5 km/h");
    EXPECT_EQ(Loc::Number(2.35, "0.0"), "2,4");
    // The pattern 0.## allows up to two decimals.
    EXPECT_EQ(Loc::Format("×{0:0.##}", 1.04f), "×1,04");
    Loc::Toggle();
    EXPECT_EQ(Loc::T("hud.speed", 42.5), "42,5 км/ч");
    EXPECT_EQ(Format("{0:0.0}", 2.35), "2.4") << "what is saved or logged stays invariant";

    // The signs are read afresh at each call, so the dot is back at once while the language is
    // still Russian.
    Device::Facts = {};
    EXPECT_EQ(Loc::T("hud.speed", 42.5), "42.5 км/ч");
}

TEST_F(LocTest, ATextThatDoesNotFitItsArgumentsStaysUnformatted) {
    EXPECT_EQ(Loc::T("hud.speed"), "{0} km/h");
    // Three placeholders meet two arguments. The whole text is left as it stands instead of being
    // filled in part, and no warning is logged.
    EXPECT_EQ(Loc::T("onbnow.title", 1, 17), "Mission {0}/{1}: {2}");
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(LocTest, AMissingKeyIsShownAndWarnedAboutOnce) {
    // An empty key gives an empty text without a warning; the comparison of the whole log at the
    // end proves the latter.
    EXPECT_EQ(Loc::T(""), "");
    EXPECT_EQ(Loc::T("dock.car.timber"), "dock.car.timber");
    EXPECT_EQ(Loc::T("dock.car.timber", 1), "dock.car.timber");
    EXPECT_FALSE(Loc::Has("dock.car.timber"));
    // Two lookups and one Has of the same key leave a single line.
    EXPECT_EQ(log.lines, std::vector<std::string>{"[Railway] Нет перевода для ключа 'dock.car.timber'."});
}

TEST_F(LocTest, EveryCodeBecomesRussianOrEnglish) {
    // Blanks around a code, its case and its region are ignored: " UK " is read as uk, which
    // counts as Russian.
    for (const char* code : {"ru_RU", " UK ", "be-BY", "kk"}) EXPECT_EQ(Loc::Normalize(code), "ru") << code;
    for (const char* code : {" EN-us ", "de", " "}) EXPECT_EQ(Loc::Normalize(code), "en") << code;

    // An empty code falls back to the device's language, with a narrower rule: kk gives Russian as
    // a code but English as the device's language.
    for (const auto& [device, expected] : {std::pair{"uk", "ru"}, {"kk", "en"}, {"", "en"}}) {
        Device::Facts.language = device;
        EXPECT_EQ(Loc::Normalize(""), expected) << device;
    }
}

TEST_F(LocTest, OnlyARealChangeOfLanguageIsAnnounced) {
    // German becomes English, which is already current, so nothing is announced.
    Loc::SetLanguage("de");
    EXPECT_EQ(changes, 0);
    Loc::SetLanguage("uk");
    EXPECT_EQ(changes, 1);
}

TEST_F(LocTest, AnOverrideHidesBothTextsAndFallsBackToRussianOnly) {
    // Each row holds a key, the Russian text and the English text. The later of two rows for a key
    // wins whole: its empty English falls back to its own Russian, not to "earlier". An empty
    // Russian text has no such fallback, and a row with an empty key is dropped.
    Loc::AddTable(
        {{{"btn.brake", "раньше", "earlier"}, {"btn.brake", "СТОП", ""}, {"new", "", "New"}, {"", "а", "a"}}});
    // A table counts as one change however many rows it brings.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Loc::T("btn.brake"), "СТОП");
    EXPECT_EQ(Loc::T("new"), "New");
    EXPECT_FALSE(Loc::Has(""));
    Loc::SetLanguage("ru");
    EXPECT_EQ(Loc::T("new"), "");
}

TEST_F(LocTest, ANewStartKeepsOnlyTheLanguage) {
    Loc::SetLanguage("ru");
    Loc::AddTable({{{"btn.brake", "СТОП", "STOP"}}});
    Loc::ResetStatics();
    // The built-in Russian text proves two things at once: the override is gone and the language
    // has stayed.
    EXPECT_EQ(Loc::T("btn.brake"), "ТОРМОЗ");
    EXPECT_TRUE(Loc::Changed.IsEmpty());
}

}  // namespace
}  // namespace Railway

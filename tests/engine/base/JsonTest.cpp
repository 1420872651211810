/*
 * Checks the JSON reader and writer on small sample types that describe themselves. Each type has
 * one Fields template that passes its keys and members to a visitor, and both directions run
 * through it, so names and order cannot drift apart. Complaint turns a failed read into its
 * message, which lets the error tests compare texts. Lenient reading overlooks unknown keys, while
 * strict reading reports them.
 */
#include <gmock/gmock.h>

#include "engine/base/Json.h"

namespace Engine {
namespace {

using testing::HasSubstr;

enum class Kind { Box, Tank };
// Names are matched by position, so they must follow the order of the enumerators: "Tank" is entry
// 1, the value of Kind::Tank and the number that gets written.
constexpr auto EnumNames(Kind) {
    return std::array{"Box", "Tank"};
}

struct Wagon {
    std::string name = "new";
    Kind kind = Kind::Box;
    float load = 0;

    // The order of these calls is the order of the keys in the output.
    template <class V> void Fields(V& v) {
        v("name", name);
        v("kind", kind);
        v("load", load);
    }
};

struct Train {
    std::int64_t coins = 0;
    int level = 1;
    double km = 0;
    std::shared_ptr<Wagon> head;
    std::vector<std::shared_ptr<Wagon>> wagons;
    std::optional<bool> lit;

    template <class V> void Fields(V& v) {
        v("coins", coins);
        v("level", level);
        v("km", km);
        v("head", head);
        v("wagons", wagons);
        v("lit", lit);
    }
};

struct Look {
    Vec3 at;
    Quat turn;
    std::array<Color, 3> paints;
    std::map<std::string, Vec2> marks;

    template <class V> void Fields(V& v) {
        v("at", at);
        v("turn", turn);
        v("paints", paints);
        v("marks", marks);
    }
};

std::string Complaint(std::string_view text, Json::Mode mode = Json::Mode::Lenient) {
    try {
        Json::Read<Train>(text, mode);
    } catch (const JsonError& error) {
        return error.what();
    }
    // Returned when nothing was thrown, so that a text accepted by mistake shows up as a mismatch.
    return "accepted";
}

TEST(Json, WritesCompactlyInDeclaredOrder) {
    Train train;
    train.wagons.push_back(std::make_shared<Wagon>(Wagon{"a:", Kind::Tank, 0.1f}));
    // The null head is written as a default wagon, whereas the empty optional is left out
    // altogether.
    EXPECT_EQ(Json::Write(train), R"({"coins":0,"level":1,"km":0,"head":{"name":"new","kind":0,"load":0},)"
                                  R"("wagons":[{"name":"a:","kind":1,"load":0.1}]})");
}

TEST(Json, ExtremeValuesReadBackEqual) {
    // The length is given because the text contains a zero byte, at which a plain literal would
    // end: two Cyrillic letters of two bytes each and seven single bytes make 11.
    const Wagon wagon{std::string("Ёж \"\\\n\t\0[", 11), Kind::Tank, std::numeric_limits<float>::max()};
    // 0.1 + 0.2 differs from 0.3 only in its last bits, so too few digits would not restore it.
    // The false shows that a set optional is kept apart from an empty one.
    const Train train{INT64_MAX, INT32_MIN, 0.1 + 0.2, std::make_shared<Wagon>(wagon), {}, false};
    const Train back = Json::Read<Train>(Json::Write(train));
    EXPECT_EQ(back.coins, train.coins);
    EXPECT_EQ(back.level, train.level);
    EXPECT_EQ(back.km, train.km);
    EXPECT_EQ(back.head->name, wagon.name);
    EXPECT_EQ(back.head->load, wagon.load);
    EXPECT_EQ(back.lit, false);
}

TEST(Json, WhateverIsWrittenCanBeRead) {
    // JSON has no notation for NaN or infinity, so the writer has to replace them: NaN reads back
    // as 0 and minus infinity as the lowest float.
    EXPECT_EQ(Json::Read<Wagon>(Json::Write(Wagon{.load = NAN})).load, 0);
    EXPECT_EQ(Json::Read<Wagon>(Json::Write(Wagon{.load = -INFINITY})).load, std::numeric_limits<float>::lowest());
    EXPECT_EQ(Json::Read<Wagon>(Json::Write(Wagon{.name = "a\xD0"})).name, "a\uFFFD");
}

TEST(Json, MissingKeysKeepDefaultsAndUnknownOnesAreDropped) {
    // A null counts as a missing key, so level keeps its default. In the list a null still yields
    // a default wagon and not a null pointer, while the absent head stays null.
    const Train train = Json::Read<Train>(R"({"later":{"x":[1]},"level":null,"wagons":[{"load":2},null]})");
    EXPECT_EQ(train.level, 1);
    EXPECT_FALSE(train.head);
    ASSERT_EQ(train.wagons.size(), 2u);
    EXPECT_EQ(train.wagons[0]->load, 2);
    EXPECT_EQ(train.wagons[1]->name, "new");
}

TEST(Json, BadTextsSayWhereTheyAreWrong) {
    // The texts are std::string because one holds a zero byte. Numbers are checked against the
    // type of their member: 2147483648 is one too many for level, and 1e39 fits a double but not
    // the float load, while 1e999 is too large even for a double.
    const std::pair<std::string, const char*> cases[] = {
        {"", "line 1"},
        {"{\n\"coins\":1,}", "line 2"},
        {"null", "expected a value"},
        {"[]", "expected an object"},
        {std::string("{}\0x", 4), "zero byte"},
        {std::string(100000, '['), "nested too deeply"},
        {R"({"coins":9223372036854775808})", "coins: out of range"},
        {R"({"coins":1e30})", "coins: out of range"},
        {R"({"level":2147483648})", "level: out of range"},
        {R"({"level":1.5})", "level: expected a whole number"},
        {R"({"km":1e999})", "overflow"},
        {R"({"head":{"load":1e39}})", "head.load: out of range"},
        {R"({"wagons":{}})", "wagons: expected a list"},
        {R"({"wagons":[{},{"name":5}]})", "wagons[1].name: expected a text"},
        {R"({"head":{"kind":"Flat"}})", "head.kind: \"Flat\" is not one of Box Tank"},
    };
    for (const auto& [text, complaint] : cases) EXPECT_THAT(Complaint(text), HasSubstr(complaint));
}

TEST(Json, StrictReadingCatchesTypingSlips) {
    EXPECT_EQ(Complaint(R"({"wagons":[{"laod":1}]})", Json::Mode::Strict), "wagons[0].laod: unknown key");
    // The values are 0 and 1, so 2 is the first number without a name.
    EXPECT_EQ(Complaint(R"({"head":{"kind":2}})", Json::Mode::Strict), "head.kind: out of range");
    EXPECT_EQ(Json::Read<Wagon>(R"({"kind":"Tank"})", Json::Mode::Strict).kind, Kind::Tank);
}

TEST(Json, VectorsAndColoursHaveShortForms) {
    const Look look = Json::Read<Look>(
        R"({"at":[1,2,3],"turn":[0,1,0,0],"paints":["#ff0033",[0,1,0],{"b":1,"a":0.5}],"marks":{"door":{"y":4}}})",
        Json::Mode::Strict);
    EXPECT_EQ(look.at, Vec3(1, 2, 3));
    EXPECT_EQ(look.turn.y, 1);
    // The hex digits 33 are 51, and 51 / 255 is 0.2; a colour given without alpha is opaque.
    EXPECT_EQ(look.paints[0], Color(1, 0, 0.2f, 1));
    EXPECT_EQ(look.paints[1], Color(0, 1, 0, 1));
    // Only y was given, so x keeps its default of 0.
    EXPECT_EQ(look.marks.at("door"), Vec2(0, 4));
    // Comparing the written texts covers the members not checked singly above, such as the third
    // paint.
    EXPECT_EQ(Json::Write(Json::Read<Look>(Json::Write(look))), Json::Write(look));
    EXPECT_FALSE(Json::TryRead<Look>(R"({"at":[1,2]})"));
    EXPECT_FALSE(Json::TryRead<Color>(R"("#ff00zz")"));
}

}  // namespace
}  // namespace Engine

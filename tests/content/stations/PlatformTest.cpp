/*
 * Covers what stands around the stopping train: waiting crowds and their footpaths, the meshes of
 * the figures, door positions, signs and stock piles. Crowd tests change a site's stock, let time
 * pass and count people by state, since a crowd follows the stock by sending people to and from
 * the street. The others build a small object, often inactive until its fields are set, and
 * measure what the component made of it.
 */
#include "StationFixture.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/stations/PeopleKit.h"
#include "game/stations/SignLabel.h"
#include "game/stations/StationFootpath.h"
#include "game/stations/StationSign.h"
#include "game/stations/StockPiles.h"
#include "game/track/LowPolyPalette.h"
#include "game/traffic/LevelCrossing.h"
#include "game/traffic/RouteWalkers.h"

#include <map>

namespace Railway::Game {
namespace {

using namespace testing;
using Platforms = StationFixture;
using State = PlatformCrowd::Person::State;

int Count(const PlatformCrowd& crowd, State state) {
    return std::ranges::count(crowd.People(), state, &PlatformCrowd::Person::state);
}

TEST_F(Platforms, ShareTheStockAndFollowIt) {
    PlatformCrowd& first = Platform("stop_east");
    PlatformCrowd& second = Platform("stop_lake");
    // A crowd joins its site when it is enabled.
    second.SetEnabled(false);
    second.factoryId = first.factoryId;
    second.SetEnabled(true);
    second.Owner().SetPosition(first.Owner().Position() + Vec3(8, 0, 0));
    EXPECT_EQ(PlatformCrowd::Nearest("stop_east", second.Owner().Position() + Vec3(1, 0, 30)), &second);
    // The second platform stands 8 m to the side, so a point on the track at the stop is closer to
    // the first.
    EXPECT_EQ(PlatformCrowd::Nearest("stop_east", {0, 0, SiteZ("stop_east")}), &first);
    EXPECT_EQ(PlatformCrowd::Nearest("stop_lake", {0, 0, SiteZ("stop_lake")}), nullptr) << "its platform went";
    EXPECT_EQ(PlatformCrowd::Nearest("forest", {0, 0, SiteZ("forest")}), nullptr);
    SetStock("stop_east", "passengers", 7.9f);
    DepartFrom("stop_east", {"coach"});
    game.Run(0.6f);
    // 7.9 makes 7 whole people. They are split between the two platforms of the site, and the odd
    // one goes to the first: 4 and 3.
    EXPECT_EQ(Count(first, State::Standing), 4);
    EXPECT_EQ(Count(second, State::Standing), 3);

    SetStock("stop_east", "passengers", 3);
    game.Run(1.2f);
    // 3 people split into 2 and 1, so of the 4 on the first platform 2 set off for the street.
    EXPECT_EQ(Count(first, State::ToStreet), 2);
    EXPECT_EQ(Count(second, State::Standing), 1);

    SetStock("stop_east", "passengers", 9);
    game.Run(2);
    // 9 split into 5 and 4. With 2 still standing, the first platform needs 3 more, and they have
    // to walk in.
    EXPECT_EQ(Count(first, State::ToPlatform), 3) << "nobody appears from nowhere";
    RunUntil([&] { return Count(first, State::Standing) == 5; });
}

TEST_F(Platforms, PeopleWaitAtAClosedFootCrossing) {
    PlatformCrowd& crowd = Platform("stop_east");
    const float z = SiteZ("stop_east") + 56;
    CityWalkers& town = *Scene::Find<CityWalkers>();
    town.points = {{-20, 0, z - 50}, {-20, 0, z + 50}};
    Object& crossing = Object::Create("Crossing");
    crossing.SetPosition({0, 0, z});
    town.Owner().GetOrAdd<RouteWalkers>().routes = {
        {{{-12, 0, z}, {-3, 0, z}, {3, 0, z}, {6, 0, z}}, crossing.Add<LevelCrossing>(), 9, 15}};
    const auto path = StationFootpath::Build(crowd);
    // The path is built from the platform out to the street, against the order of the route's
    // points, so its gate begins at x = 3.
    EXPECT_EQ(path->points[path->gateStart].x, 3) << "the route is walked backwards";
    EXPECT_EQ(path->points[path->gateEnd].x, -3);
    // The path ends on the town's walking line at x = -20, at the point level with the crossing.
    EXPECT_EQ(path->points.back(), Vec3(-20, 0, z));

    // The crowd starts empty, so the one person added later has to come in from the street and
    // over the crossing.
    SetStock("stop_east", "passengers", 0);
    DepartFrom("stop_east", {"coach"});
    game.Run(1);
    SetStock("stop_east", "passengers", 1);
    game.Run(60, 0.1f);
    // Coming from x = -20, the person is held at the near edge and is still there after a minute.
    EXPECT_NEAR(crowd.People().at(0).t->Position().x, -3, 0.01f);
    // With the crossing moved to the origin the way is free, and the same person goes on to the
    // platform.
    crossing.SetPosition({0, 0, 0});
    RunUntil([&] { return Count(crowd, State::Standing) == 1; });
}

TEST_F(Platforms, AVillagePathIsLaidFaceUpToTheStreet) {
    PlatformCrowd& crowd = Platform("stop_east");
    crowd.villagePathMaterial = LowPolyPalette::Material();
    crowd.villagePathTurn = -30;
    // Building the path also lays a ribbon of the given material as a child of the crowd. The turn
    // of -30 shows in the end point, 30 back along the track from the stop.
    EXPECT_EQ(StationFootpath::Build(crowd)->points.back(), Vec3(20, 0, SiteZ("stop_east") - 30));
    const Mesh& ribbon = *crowd.Owner().Find("Village footpath")->Get<MeshRenderer>()->GetMesh();
    EXPECT_GT(ribbon.Data().normals.front().y, 0.9f);
}

TEST_F(Platforms, FiguresShareMeshesAndKeepTheirFeetOnTheGround) {
    // Numbers wrap round below zero too: figure -1 is figure 47, and frame -1 is frame 5.
    EXPECT_EQ(PeopleKit::Standing(-1), PeopleKit::Standing(47));
    EXPECT_EQ(PeopleKit::Walking(3, -1), PeopleKit::Walking(3, 5));
    for (int frame = 0; frame < PeopleKit::WalkFrames; ++frame)
        EXPECT_EQ(PeopleKit::Walking(3, frame)->name, "Walker 3/" + std::to_string(frame)) << "a mesh of its own";
    // So early in sitting down the standing mesh itself is handed out, not a nearly equal copy.
    EXPECT_EQ(PeopleKit::Sitting(3, 0.05f), PeopleKit::Standing(3));
    for (const float progress : {0.f, 0.5f, 1.f})
        EXPECT_NEAR(PeopleKit::Sitting(3, progress)->LocalBounds().min.y, 0, 0.001f);
    EXPECT_GT(PeopleKit::Sitting(3, 1)->LocalBounds().max.z, 0.5f) << "the knees point forward";
}

TEST_F(Platforms, DoorsAreFoundFromTheLeavesOrTheLength) {
    Object& car = Object::Create("Car");
    const auto leaf = [&](float z) { return &car.AddChild("Leaf", {1.5f, 2, z}); };
    const auto& doors = car.AddWith<PassengerDoors>([&](PassengerDoors& authored) {
        authored.rightSideOpenLeft = {leaf(4), leaf(9.8f), leaf(4.6f)};
    });
    // Leaves at 4 and 4.6 belong to one doorway, whose middle is 4.3; the one at 9.8 is a doorway
    // alone. The entries come in order along the car, whatever the order of the leaves.
    EXPECT_THAT(doors.GetEntries(), ElementsAre(FloatEq(4.3f), FloatEq(9.8f)));
    // Without leaves the entries are placed from the car's length, evenly about its middle.
    EXPECT_THAT(Object::Create("Bare car").Add<PassengerDoors>().GetAisleBounds().entries,
                ElementsAre(FloatEq(-8.4f), FloatEq(8.4f)));
}

TEST_F(Platforms, SignsFitTheirBoardsAndFollowTheLanguageEvenWhileStreamedOut) {
    Object& board = Object::Create("Board");
    board.AddWith<StationSign>([](StationSign& sign) { sign.factoryId = "stop_lake", sign.maxWidth = 1; });
    board.SetActive(false);
    // The language changes while the board is inactive, so the sign has to catch up when it comes
    // back.
    Loc::SetLanguage("ru");
    board.SetActive(true);
    const TextMesh& back = *board.Find("Text back")->Get<TextMesh>();
    EXPECT_EQ(back.Text(), game->Catalog()->Factory("stop_lake")->displayName);
    // The name is wider than the board, so it is scaled down until its width is exactly maxWidth.
    EXPECT_FLOAT_EQ(back.Width() * back.Owner().LocalScale().x, 1);

    // The words for the kind of stop and the quotes are dropped, even two such words in a row. The
    // last case keeps one of them, since a bare "7" would name nothing.
    for (const auto& [name, place] : {std::pair{"Остановка «Озеро»", "Озеро"},
                                      {"Lakeside stop", "Lakeside"},
                                      {"“Lakeside” stop", "Lakeside"},
                                      {"Платформа Станция Озеро", "Озеро"},
                                      {"Станция Платформа 7", "Платформа 7"}})
        EXPECT_EQ(SignLabel::Short(name), place) << name;
}

TEST_F(Platforms, ALabelInItalicsLeansToTheRight) {
    std::map<SignLabel::Style, Bounds> letters;
    for (const SignLabel::Style style : {SignLabel::Style::Normal, SignLabel::Style::Italic}) {
        Object& board = Object::CreateInactive("Board");
        SignLabel& label = board.Add<SignLabel>();
        // Set while the board is inactive, so that the text is built with the style from the
        // start.
        label.text = "Lake", label.style = style;
        board.SetActive(true);
        const TextMesh& front = *board.Find("Text")->Get<TextMesh>();
        letters[style] = front.WorldBounds();
    }
    const Bounds &upright = letters[SignLabel::Style::Normal], &leaning = letters[SignLabel::Style::Italic];
    EXPECT_FLOAT_EQ(leaning.min.y, upright.min.y);
    // The slant pushes the tops of the letters sideways while their feet stay: text 0.5 high must
    // become more than 0.05 wider.
    EXPECT_GT(leaning.Size().x, upright.Size().x + 0.1f * upright.Size().y);
}

TEST_F(Platforms, ALabelHangsFromItsAnchorAtItsOffsetAndMirroredOnTheBack) {
    Object& board = Object::CreateInactive("Board");
    SignLabel& label = board.Add<SignLabel>();
    label.text = "Lake", label.anchor = Anchor::UpperLeft, label.offset = {0.4f, 0.2f}, label.twoSided = true;
    board.SetActive(true);
    const Bounds front = board.Find("Text")->Get<TextMesh>()->WorldBounds();
    const Bounds back = board.Find("Text back")->Get<TextMesh>()->WorldBounds();
    EXPECT_NEAR(front.min.x, 0.4f, 0.03f);
    // The back is turned round, so its own left edge, 0.4 from the middle, lies at -0.4 and the
    // text runs on from there towards smaller x.
    EXPECT_NEAR(back.max.x, -0.4f, 0.03f);
    for (const Bounds& face : {front, back}) {
        EXPECT_LE(face.max.y, 0.2f + 1e-4f);
        // The letters needn't touch the anchor line, but their tops may hang at most half a letter
        // height below it.
        EXPECT_GT(face.max.y, 0.2f - 0.5f * label.letterHeight);
    }
}

TEST_F(Platforms, PilesGrowWithTheStock) {
    auto& yard = Object::Create("Yard").Add<StockPiles>();
    yard.factoryId = "forest";
    for (int i = 0; i < 4; ++i) yard.piles.push_back(yard.Owner().AddChild("Pile"));
    // Shares round up to whole piles: 0.6 of four is 2.4 and shows 3, and 0.01 already shows one.
    // A trace such as 0.001 counts as nothing.
    for (const auto& [share, shown] : {std::pair{0.001f, 0}, {0.01f, 1}, {0.6f, 3}, {1.f, 4}}) {
        SetStock("forest", "wood", share * game->Factories().StorageLimit("forest"));
        game.Run(1.6f);
        EXPECT_EQ(std::ranges::count_if(yard.piles, [](const auto& pile) { return pile->IsActive(); }), shown);
    }
}

}  // namespace
}  // namespace Railway::Game

/*
 * Selects a destination by its id in a test cab and checks the guidance that results. After each
 * choice the game runs for a moment, and then the tests read the route points, the hint to reverse
 * and the verdict on a switch. The last test looks at the drawn guide instead, which has its own
 * on/off setting and also gives way to photo mode.
 */
#include "game/traffic/RouteGuide.h"

#include "engine/render/Camera.h"
#include "game/photo/PhotoMode.h"
#include "game/traffic/LoadingGuide.h"
#include "game/trains/TrainConsist.h"
#include "support/TestCab.h"

#include <gmock/gmock.h>

namespace Railway::Game {
namespace {

TEST(RouteGuide, LeadsToTheChosenSiteAndKnowsAWrongSwitch) {
    TestCab cab(300);
    RouteGuide::Select("forest");
    cab.Run(0.3f);
    const std::vector<Vec3>& points = RouteGuide::Points();
    // The calls to front() and back() below need a filled vector, so an empty route must end the
    // test here.
    ASSERT_GT(points.size(), 1u);
    EXPECT_NEAR(points.front().z, TrainSpawner::DeployedConsist()->EndCouplerCursor(true).Position().z, 0.1f);
    EXPECT_NEAR(points.back().z, 2000, 0.1f);
    for (std::size_t i = 1; i < points.size(); ++i) EXPECT_LE(Distance(points[i - 1], points[i]), 15.01f);

    EXPECT_FALSE(RouteGuide::NeedsReverse() || RouteGuide::IsWrong(cab.railSwitch));
    cab.railSwitch->Toggle();
    EXPECT_TRUE(RouteGuide::IsWrong(cab.railSwitch));

    RouteGuide::Select("stop_east");
    cab.Run(0.3f);
    EXPECT_TRUE(RouteGuide::NeedsReverse());
    // The switch is still in the position that was wrong for the forest. The verdict depends on
    // the chosen site, so with the target behind the train the same position is accepted.
    EXPECT_FALSE(RouteGuide::IsWrong(cab.railSwitch));
    cab.Press(Key::R);
    cab.Run(0.3f);
    EXPECT_FALSE(RouteGuide::NeedsReverse());

    cab.game.Restart();
    EXPECT_EQ(RouteGuide::Selected(), "stop_east");
    RouteGuide::Select("nowhere");
    cab.Run(0.3f);
    EXPECT_TRUE(RouteGuide::TargetId() == "nowhere" && RouteGuide::Points().empty());
    RouteGuide::Select("");
    EXPECT_EQ(cab.game.Sent("map_target").size(), 3u);
}

TEST(RouteGuide, TheChoiceEndsWhenTheTrainStandsAtTheSite) {
    TestCab cab;
    RouteGuide::Select("stop_east");
    cab.Run(0.3f);
    // From the cab's default start the train already stands at this stop, so the choice is dropped
    // within the first 0.3 seconds.
    EXPECT_TRUE(RouteGuide::Selected().empty() && RouteGuide::Points().empty());
}

TEST(LoadingGuide, DrawsTheWayAndMarksTheZoneOnlyWhenSwitchedOn) {
    TestCab cab(300, [](GameState& state) { state.profile.level = 5; });  // photos open at this level
    cab.game->Owner().Add<PhotoMode>();
    Object::Create("Driving camera").Add<Camera>().Owner().SetPosition({10, 3, 300});
    RouteGuide::Select("forest");
    cab.Run(0.3f);
    const LoadingGuide& guide = *LoadingGuide::instance;
    EXPECT_FALSE(guide.ShowsRoute());

    LoadingGuide::SetAlways(true);
    cab.Step();
    ASSERT_TRUE(guide.ShowsRoute() && guide.ShownZone());
    EXPECT_EQ(guide.ShownZone()->factoryId, "forest");
    const std::vector<Object*>& posts = guide.Owner().Find("Posts")->Children();
    ASSERT_EQ(posts.size(), 4u);
    EXPECT_LT(Distance(posts[0]->Position(), guide.ShownZone()->Points().front() + Vec3(-2.6f, 1.6f, 0)), 0.01f);

    ASSERT_TRUE(PhotoMode::CanEnter());
    PhotoMode::Toggle();
    cab.Step();
    EXPECT_FALSE(guide.ShowsRoute() || guide.ShownZone() || guide.Owner().Find("Posts")) << "hidden for a photo";
    PhotoMode::Toggle();
    cab.Step();
    EXPECT_TRUE(guide.ShowsRoute() && guide.ShownZone() && guide.Owner().Find("Posts"));

    LoadingGuide::SetAlways(false);
    cab.Step();
    EXPECT_FALSE(guide.ShowsRoute() || guide.Owner().Find("Posts"));
    // Exactly one message for each SetAlways call: hiding the guide for the photo and showing it
    // again must not report a change of the setting.
    EXPECT_THAT(cab.game.Sent("track_guide"),
                testing::ElementsAre(testing::HasSubstr("\"on\":1"), testing::HasSubstr("\"on\":0")));
}

}  // namespace
}  // namespace Railway::Game

/*
 * Checks a cargo station laid along a straight 400 m line: which places it holds, which clip it
 * announces and where its sign stands. The layout makes a zone from an id, a segment and a
 * distance along it. The sign is looked for only after a frame has run with the markers shown.
 */
#include "engine/render/TextMesh.h"
#include "engine/sound/AudioClip.h"
#include "game/core/CatalogDefinitions.h"
#include "game/localisation/Loc.h"
#include "support/TrackLayout.h"

#include <gtest/gtest.h>

namespace Railway {
namespace {

class CargoStationTest : public testing::Test {
protected:
    Scene scene;
    TrackLayout track;
    TrackSegment& line = track.Straight(400);
};

TEST_F(CargoStationTest, HoldsWhatStandsNearOneOfItsPoints) {
    const CargoStation& zone = track.Zone("mill", line, 200);
    // The points run from 120 to 280 m, two metres apart: 160 / 2 + 1 = 81.
    EXPECT_EQ(zone.Points().size(), 81u);
    EXPECT_NEAR(zone.Center().z, 200, 0.01f);
    EXPECT_TRUE(zone.Contains({4.45f, 2, 200}));
    // Nearness is measured to the points, not to the line through them: 201 lies midway between
    // the points at 200 and 202.
    EXPECT_FALSE(zone.Contains({4.45f, 2, 201}));
    EXPECT_FALSE(zone.Contains({0, 12, 200})) << "a bridge overhead";
    EXPECT_TRUE(zone.Contains({0, 0, 284}));
    EXPECT_FALSE(zone.Contains({0, 0, 285}));

    const CargoStation& terminus = track.Zone("port", line, 380);
    // 80 m either way of 380 would be 300 to 460, but the points stop where the segment ends.
    EXPECT_NEAR(terminus.Points().front().z, 300, 0.01f);
    EXPECT_NEAR(terminus.Points().back().z, 400, 0.01f);
    EXPECT_EQ(CargoStation::All().size(), 2u);
}

TEST_F(CargoStationTest, AnUnknownSiteGoesByItsIdAndItsOwnClips) {
    CargoStation& zone = track.Zone("mill", line, 200);
    zone.showMarkers = true;
    scene.RunFrame(0.02f);
    EXPECT_EQ(zone.Kind(), Game::FactoryKind::Extractor);
    EXPECT_EQ(zone.Owner().GetInChildren<TextMesh>()->Text(), "mill");

    // The current language's own clip comes first, then the English one; with neither there is
    // none.
    EXPECT_FALSE(zone.Announcement());
    Loc::SetLanguage("ru");
    zone.announcementEn = AudioClip::Create("en", {0});
    EXPECT_EQ(zone.Announcement(), zone.announcementEn);
    zone.announcement = AudioClip::Create("ru", {0});
    EXPECT_EQ(zone.Announcement(), zone.announcement);
    Loc::SetLanguage("en");
    EXPECT_EQ(zone.Announcement(), zone.announcementEn);
}

TEST_F(CargoStationTest, TheNameBoardStandsBesideTheZonesFirstPoint) {
    CargoStation& zone = track.Zone("mill", line, 200);
    zone.showMarkers = true;
    scene.RunFrame(0.02f);
    const Object* post = zone.Owner().Find("Sign post");
    const Object* board = zone.Owner().Find("Sign board");
    ASSERT_TRUE(post && board);
    EXPECT_NEAR(Distance(post->Position(), {4.5f, 1.6f, 120}), 0, 1e-3f);
    EXPECT_NEAR(Distance(post->LocalScale(), {0.2f, 3.2f, 0.2f}), 0, 1e-5f);
    EXPECT_NEAR(Distance(board->Position(), {4.5f, 3.6f, 120}), 0, 1e-3f);
    EXPECT_NEAR(Distance(board->LocalScale(), {5.5f, 1.3f, 0.12f}), 0, 1e-5f);
}

}  // namespace
}  // namespace Railway

#include "engine/canvas/CanvasQuery.h"
#include "engine/canvas/UiText.h"
#include "game/ui/hud/MiniMap.h"
#include "journeys/Player.h"

#include <gtest/gtest.h>

namespace Railway::Game {
namespace {

struct Display {
    const char* language;
    int width, height;
    App::DeviceKind device = App::DeviceKind::Desktop;

    std::string Name() const { return Format("{0}_{1}x{2}", language, width, height); }
    friend void PrintTo(const Display& display, std::ostream* out) { *out << display.Name(); }
};

/// The corner map and the full map in the first minute of a new game, with every site named. Set DOVRANA_PICTURES to
/// a folder to look at them.
class MapTour : public testing::TestWithParam<Display> {
protected:
    void Inspect(std::string_view name) {
        for (const CanvasQuery::TextFault& fault : CanvasQuery::Faults())
            ADD_FAILURE() << name << ": " << fault.Describe();
        for (const CanvasQuery::ControlFault& fault : CanvasQuery::ControlFaults()) {
            // The bar under the corner map is slimmer than a fingertip, but the map above it opens the same.
            if (fault.kind == CanvasQuery::ControlFault::Small && fault.path.ends_with("MiniMap/Open")) continue;
            ADD_FAILURE() << name << ": " << fault.Describe();
        }
        if (const char* folder = std::getenv("DOVRANA_PICTURES"))
            play.Shot(Format("{0}/{1}_{2}.png", folder, GetParam().Name(), name));
    }

    Playtest play{{.launch = {.width = GetParam().width, .height = GetParam().height, .device = GetParam().device},
                   .language = GetParam().language}};
    Player player{play};
};

TEST_P(MapTour, FindsNoFault) {
    player.WaitForTheGame();
    player.Wait(1);
    Inspect("corner");
    player.Use(Player::Map);
    player.Wait(1.5);
    ASSERT_TRUE(MiniMap::IsFullOpen());
    Inspect("full");

    // A label may hang over the frame, but the legend beside the map would hide it.
    const Object& map = *Scene::FindObject("FullMap");
    const Rect legend = map.Find("Legend")->Get<UiRect>()->ScreenRect();
    for (const Object* plate : map.Find("Area/Paper/Labels")->Children())
        EXPECT_FALSE(plate->Get<UiRect>()->ScreenRect().Overlaps(legend)) << plate->GetInChildren<UiText>()->Text();
}

INSTANTIATE_TEST_SUITE_P(Map, MapTour,
                         testing::Values(Display{"en", 1920, 1080}, Display{"ru", 1920, 1080},
                                         Display{"en", 2400, 1080, App::DeviceKind::Phone},
                                         Display{"ru", 2400, 1080, App::DeviceKind::Phone}, Display{"en", 1024, 768},
                                         Display{"ru", 1024, 768}),
                         [](const auto& run) { return run.param.Name(); });

}  // namespace
}  // namespace Railway::Game

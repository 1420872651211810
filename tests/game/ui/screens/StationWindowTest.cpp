#include "game/ui/screens/MenuWindows.h"
#include "game/ui/screens/station/StationPanel.h"
#include "support/TestCab.h"

#include <gtest/gtest.h>

namespace Railway::Game {
namespace {

// However short its interval is set, the window at a stop is filled no more than twenty times a second.
TEST(StationWindow, RefreshesAtMostTwentyTimesASecond) {
    TestCab cab;
    Object::Create("Station panel").Add<StationPanel>().refreshInterval = 0;
    cab.Run(1);
    const Ref<UiText>& caption = cab.ui->Windows().view.stationCollapsedText;
    ASSERT_TRUE(caption);
    ASSERT_FALSE(caption->Text().empty()) << "at a stop the window starts folded, its caption the stop's name";

    int refreshes = 0;
    for (int frame = 0; frame < 60; ++frame) {
        caption->SetText("");
        cab.Step();
        refreshes += !caption->Text().empty();
    }
    EXPECT_GE(refreshes, 15);
    EXPECT_LE(refreshes, 20);
}

}  // namespace
}  // namespace Railway::Game

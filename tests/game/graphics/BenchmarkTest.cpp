#include "game/graphics/diagnostics/Benchmark.h"

#include <gtest/gtest.h>

namespace Railway::Game {
namespace {

bool EndsWith(const std::string& text, std::string_view end) {
    return text.ends_with(end);
}

struct Overlay final : Component {};

/// A run over three made-up spots, told frame by frame as the overlay tells it.
class BenchmarkTest : public testing::Test {
protected:
    /// Advances by frames of `dt` for `seconds`, keeping the text of the last frame that had one due.
    void Run(float seconds, float dt = Frame) {
        for (int frames = static_cast<int>(std::lround(seconds / dt)); frames > 0 && !bench.IsFinished(); --frames)
            if (bench.Advance(dt)) shown = bench.Progress();
    }

    static constexpr float Frame = 0.125f;  ///< s: sums of it are exact

    Scene scene;
    Component& owner = Object::Create("World diagnostics").Add<Overlay>();
    Benchmark bench{owner, {{"city", "Город", {}, 0}, {"forest", "Лес", {}, 0}, {"line", "Перегон", {}, 0}}, 3};
    std::string shown;
};

TEST_F(BenchmarkTest, TellsThePassTheSpotAndTheShareMeasuredEveryHalfSecond) {
    Run(1);
    EXPECT_EQ(shown,
              "<b>Тест производительности</b> — круг 1/3, точка 1/9: Город (подгрузка)\nEsc / «Стоп» — прервать");
    // Measuring begins in the frame that ends the 2 s wait.
    Run(3);
    EXPECT_TRUE(EndsWith(shown, "Город 11%\nEsc / «Стоп» — прервать")) << shown;
    Run(3 * Frame);
    EXPECT_TRUE(EndsWith(shown, "Город 11%\nEsc / «Стоп» — прервать")) << shown;
    Run(Frame);
    EXPECT_TRUE(EndsWith(shown, "Город 13%\nEsc / «Стоп» — прервать")) << shown;

    // A frame of a second or more is left out, and the camera does not turn for it.
    Run(1.2f, 1.2f);
    Run(1, 1);
    EXPECT_TRUE(EndsWith(shown, "Город 13%\nEsc / «Стоп» — прервать")) << shown;

    // A spot takes 175 frames, the one that ends the wait being measured too. Five frames into the fifth spot:
    Run((4 * 175 - 36 + 5) * Frame);
    EXPECT_TRUE(EndsWith(shown, "круг 2/3, точка 5/9: Лес (подгрузка)\nEsc / «Стоп» — прервать")) << shown;
    Run(5 * 175 * Frame);
    EXPECT_TRUE(bench.IsFinished());
    ASSERT_EQ(bench.Results().rows.size(), 9u);
    EXPECT_EQ(bench.Results().rows[4].id, "forest");
    EXPECT_EQ(bench.Results().rows[4].loop, 2);
    EXPECT_FLOAT_EQ(bench.Results().rows[0].fps, 8);
}

}  // namespace
}  // namespace Railway::Game

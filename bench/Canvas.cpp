/*
 * Times a window of sixty list rows through four kinds of frame: left alone, refilled with the
 * same text, refilled with new text, and scrolled. Each benchmark builds its own window and hands
 * its change to one shared loop, which runs the scene and composes the draw list after it. The
 * loop reads the canvas system's running work counts before and after, so that a time can be set
 * against the work behind it.
 */
#include "engine/canvas/CanvasSystem.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/UiList.h"

#include <benchmark/benchmark.h>

namespace Railway::Game {
namespace {

/// A menu window of sixty rows, each with an icon, a rich text and two buttons.
struct SixtyRows {
    // Fills and finishes twice ahead of the timed loop, so that making the rows is no part of the
    // measurement.
    SixtyRows() {
        for (int fill = 0; fill < 2; ++fill) {
            Fill(0);
            Finish();
        }
    }

    void Fill(int stock) {
        list.Begin();
        for (int i = 0; i < 60; ++i) {
            const std::string key = "wagon" + std::to_string(i);
            list.Buttons(key,
                         "<b>Timber wagon " + key + "</b>\n<size=20>In stock: " + std::to_string(stock) + "</size>",
                         {"Buy 1 500", "Sell"}, {true, i % 2 == 0}, {[] {}, [] {}});
            list.Icon(Sprite::Icon("base_warehouse"));
        }
        list.End();
    }

    const UiDrawList& Finish() {
        scene.RunFrame(1.f / 60);
        return CanvasSystem::Get().Compose();
    }

    /// Runs the action and the rest of a frame, and reports the work that each frame took.
    template <class Action> void Measure(benchmark::State& state, Action action) {
        const CanvasSystem::Work before = CanvasSystem::Get().WorkDone();
        for (auto _ : state) {
            action();
            Finish();
        }
        // Read before the extra Finish below, whose work would otherwise count. 600 layouts over
        // 300 iterations are reported as 2.
        const CanvasSystem::Work after = CanvasSystem::Get().WorkDone();
        const auto perFrame = [](int count) { return benchmark::Counter(count, benchmark::Counter::kAvgIterations); };
        state.counters["layouts"] = perFrame(after.blocksLaidOut - before.blocksLaidOut);
        state.counters["meshes"] = perFrame(after.meshesBuilt - before.meshesBuilt);
        state.counters["composes"] = perFrame(after.listsComposed - before.listsComposed);
        state.counters["drawCalls"] = static_cast<double>(Finish().batches.size());
    }

    // Members are initialised in this order: the list is given scroll.content, so it must stay
    // below the scroll area.
    Scene scene;
    UiScrollView& scroll = UiKit::ScrollArea(UiKit::CreateCanvas("Window", 0), {200, 100}, {-200, -100});
    UiList list{scroll.content, UiKit::DefaultFont()};
};

void UnchangedCanvas(benchmark::State& state) {
    SixtyRows().Measure(state, [] {});
}

void RefillUnchanged(benchmark::State& state) {
    SixtyRows window;
    window.Measure(state, [&] { window.Fill(0); });
}

void RefillEveryRowChanged(benchmark::State& state) {
    SixtyRows window;
    int stock = 0;
    // Counts from 1, as the constructor filled the rows with 0, so no frame repeats the text
    // before it.
    window.Measure(state, [&] { window.Fill(++stock); });
}

void Scroll(benchmark::State& state) {
    SixtyRows window;
    float travel = 0;
    // About 100 frames take the position from 0 to 1, and as many take it back.
    window.Measure(state, [&] { window.scroll.SetVerticalPosition(PingPong(travel += 0.01f, 1)); });
}

BENCHMARK(UnchangedCanvas)->Unit(benchmark::kMillisecond);
BENCHMARK(RefillUnchanged)->Unit(benchmark::kMillisecond);
BENCHMARK(RefillEveryRowChanged)->Unit(benchmark::kMillisecond);
BENCHMARK(Scroll)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Railway::Game

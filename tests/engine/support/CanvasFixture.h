#pragma once

#include "engine/canvas/CanvasQuery.h"
#include "engine/canvas/Ui.h"
#include "engine/scene/Scene.h"
#include "engine/system/Input.h"
#include "engine/system/Screen.h"

#include <gtest/gtest.h>

namespace Engine {

/// A scene with one canvas on a screen of 1920 × 1080, where a unit is a pixel, and fingers to touch it with.
class CanvasFixture : public testing::Test {
protected:
    static constexpr float FrameTime = 1.f / 60;

    CanvasFixture() {
        InputFeed::Reset();
        Screen::SetSize(1920, 1080);
    }
    ~CanvasFixture() override { Screen::Reset(); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            InputFeed::BeginFrame();
            scene.RunFrame(FrameTime);
        }
    }
    /// Puts a finger down, or moves it there.
    void Touch(Vec2 point, int finger = 0) {
        InputFeed::SetFinger(finger, point, true);
        Step();
    }
    void Lift(Vec2 point, int finger = 0) {
        InputFeed::SetFinger(finger, point, false);
        Step();
    }
    void Tap(Vec2 point) {
        Touch(point);
        Lift(point);
    }
    void Tap(UiParent target) {
        Canvas::LayOutAll();
        Tap(ScreenRectOf(target).Center());
    }
    /// Rests at the end before it lifts, so that nothing is flung.
    void Drag(Vec2 from, Vec2 to) {
        constexpr int Steps = 5;
        for (int i = 0; i <= Steps; ++i) Touch(Lerp(from, to, static_cast<float>(i) / Steps));
        Step(30);
        Lift(to);
    }

    static Rect ScreenRectOf(UiParent target) { return target.Get().Get<UiRect>()->ScreenRect(); }

    Scene scene;
    Canvas& canvas = Canvas::Create("Canvas", 0);
};

inline testing::AssertionResult SameRect(const Rect& actual, const Rect& expected, float tolerance = 0.01f) {
    if (Distance(actual.Min(), expected.Min()) <= tolerance && Distance(actual.Size(), expected.Size()) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the rect is " << actual.x << ", " << actual.y << ", " << actual.width
                                       << " by " << actual.height;
}

}  // namespace Engine

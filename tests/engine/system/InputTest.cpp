/*
 * Feeds raw key, text, mouse and finger events to `InputFeed` and checks what `Input` reports
 * frame by frame. Events are queued between frames, and `BeginFrame` turns them into the state of
 * the next one, holding some back so that no change is lost.
 */
#include <gtest/gtest.h>

#include "engine/system/Input.h"

namespace Engine {
namespace {

struct InputTest : testing::Test {
    // The feed is shared by the whole process, so what an earlier test left is cleared.
    InputTest() { InputFeed::Reset(); }

    static Touch NextTouch() {
        InputFeed::BeginFrame();
        EXPECT_EQ(Input::Touches().size(), 1u);
        return Input::Touches().empty() ? Touch() : Input::Touches()[0];
    }
};

TEST_F(InputTest, AKeyTappedWithinOneFrameIsStillSeenHeld) {
    InputFeed::SetKey(Key::W, true);
    // Press and release arrive before one frame begins; the release is held back for the second.
    InputFeed::SetKey(Key::W, false);
    InputFeed::BeginFrame();
    EXPECT_TRUE(Input::Pressed(Key::W) && Input::Held(Key::W));
    InputFeed::BeginFrame();
    EXPECT_TRUE(Input::Released(Key::W) && !Input::Held(Key::W));
}

TEST_F(InputTest, AutoRepeatIsNoNewPress) {
    for (int frame = 0; frame < 2; ++frame) {
        // The key is not let go between the rounds, so the second event is a repeat.
        InputFeed::SetKey(Key::Backspace, true);
        InputFeed::BeginFrame();
        EXPECT_EQ(Input::Pressed(Key::Backspace), frame == 0);
        EXPECT_TRUE(Input::Repeated(Key::Backspace));
    }
}

TEST_F(InputTest, TypingAndErasingKeepTheirOrder) {
    InputFeed::Type("а");
    InputFeed::SetKey(Key::Backspace, true);
    InputFeed::Type("б");
    // Three frames are needed for three events. The empty text stands for the middle frame, the
    // one in which Backspace is pressed.
    for (const std::string_view typed : {"а", "", "б"}) {
        InputFeed::BeginFrame();
        EXPECT_EQ(Input::TypedText(), typed);
        EXPECT_EQ(Input::Pressed(Key::Backspace), typed.empty());
    }
}

TEST_F(InputTest, TheMouseActsAsAFinger) {
    InputFeed::MoveMouse({10, 20});
    InputFeed::SetMouseButton(MouseButton::Left, true);
    // Moved before the frame begins, yet the touch still starts where the button went down, and
    // the step of 5 follows a frame later.
    InputFeed::MoveMouse({15, 20});
    Touch touch = NextTouch();
    EXPECT_EQ(touch.phase, TouchPhase::Began);
    EXPECT_EQ(touch.position, Vec2(10, 20));

    touch = NextTouch();
    EXPECT_EQ(touch.phase, TouchPhase::Moved);
    EXPECT_EQ(touch.delta, Vec2(5, 0));
    EXPECT_EQ(NextTouch().phase, TouchPhase::Stationary);

    InputFeed::SetMouseButton(MouseButton::Left, false);
    InputFeed::MoveMouse({99, 99});
    touch = NextTouch();
    EXPECT_EQ(touch.phase, TouchPhase::Ended);
    // The move to 99, 99 came after the release, so it does not shift the end of the touch.
    EXPECT_EQ(touch.position, Vec2(15, 20));
    EXPECT_EQ(Input::PressedTouchCount(), 0);

    Input::SetCursorLocked(true);
    InputFeed::SetMouseButton(MouseButton::Left, true);
    InputFeed::BeginFrame();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, LosingTheFocusLetsGoOfEverything) {
    InputFeed::SetKey(Key::Space, true);
    InputFeed::SetFinger(3, {1, 1}, true);
    InputFeed::ReleaseAll();
    EXPECT_EQ(NextTouch().phase, TouchPhase::Began);
    // The finger went down and was dropped within one frame, so its beginning is shown first and
    // the cancelling after it.
    EXPECT_EQ(NextTouch().phase, TouchPhase::Cancelled);
    EXPECT_TRUE(Input::Released(Key::Space));
}

}  // namespace
}  // namespace Engine

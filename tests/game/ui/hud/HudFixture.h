#pragma once

#include "engine/canvas/CanvasQuery.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/PointerRouter.h"
#include "engine/support/LogCapture.h"
#include "game/localisation/Loc.h"
#include "support/TestCab.h"

#include <gmock/gmock.h>

namespace Railway::Game {

using CanvasQuery::ShowsText;

/// Works the screen of a `TestCab` as a player does: a control that is hidden or covered cannot be tapped.
class HudFixture : public testing::Test {
protected:
    ~HudFixture() override { EXPECT_THAT(errors.lines, testing::IsEmpty()); }

    void Start(float start = 100, const std::function<void(GameState&)>& editSave = {}) {
        cab.emplace(start, editSave);
    }
    static bool Reachable(std::string_view name) { return CanvasQuery::FindTapByName(name).has_value(); }
    /// Whether a press at the middle of the control reaches it, rather than what lies over it.
    static bool TakesTapsAtItsMiddle(const UiRect& control) {
        const UiGraphic* hit = CanvasSystem::Get().HitTest(control.ScreenRect().Center());
        const Object* target = hit ? PointerRouter::PressTarget(&hit->Owner()) : nullptr;
        return target && target->IsWithin(control.Owner());
    }
    void Tap(std::string_view name) {
        ASSERT_TRUE(Reachable(name)) << name;
        cab->Tap(*CanvasQuery::FindTapByName(name));
    }

    LogCapture errors;
    std::optional<TestCab> cab;
};

}  // namespace Railway::Game

#pragma once

#include "engine/render/Camera.h"
#include "engine/support/LogCapture.h"
#include "game/traffic/LevelCrossing.h"
#include "support/TestGame.h"
#include "support/TestTrain.h"

#include <gmock/gmock.h>

namespace Railway::Game {

/// A game past its first level, by day, with a camera at the origin and nothing else.
class LivingWorld : public testing::Test {
protected:
    LivingWorld() { game->State().profile.level = 2; }
    ~LivingWorld() override { EXPECT_THAT(errors.lines, testing::IsEmpty()); }

    /// The active objects of that name under a component's object.
    static std::vector<Object*> Shown(const Component& owner, std::string_view name) {
        std::vector<Object*> shown = owner.Owner().Children();
        std::erase_if(shown, [&](const Object* child) { return child->name != name || !child->IsActive(); });
        return shown;
    }

    /// A crossing that closes and opens at the next look for trains after `SetClosed`.
    static LevelCrossing& AddCrossing(Vec3 position) {
        TestTrain::Wagons({TrackLayout().Straight(100, {5000, 0, 0}), 50, 1}, 1);
        auto& crossing = Object::Create("Crossing").Add<LevelCrossing>();
        crossing.Owner().SetPosition(position);
        SetClosed(crossing, false);
        return crossing;
    }
    static void SetClosed(LevelCrossing& crossing, bool closed) { crossing.closeDistance = closed ? 1e5f : 0; }

    LogCapture errors;
    TestGame game;
    Object& camera = Object::Create("Camera").Add<Camera>().Owner();
};

}  // namespace Railway::Game

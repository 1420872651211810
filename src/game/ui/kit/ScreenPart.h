#pragma once

#include "game/Prelude.h"

namespace Railway::Game {

class RailwayUI;

/// One screen, popup or window body of the main screen. The controller owns it for life and calls it at the right
/// moments; the part reaches its neighbours through the controller, and its event handlers lapse with it.
///
/// By convention a part's authored references are a plain struct in its public field `view`. They are set before the
/// controller wakes, and any of them may be missing.
class ScreenPart : public Referent {
public:
    explicit ScreenPart(RailwayUI& controller) : ui(controller) {}
    ScreenPart(const ScreenPart&) = delete;

protected:
    RailwayUI& ui;
};

}  // namespace Railway::Game

#pragma once

namespace Railway::Game {
class RailwayUI;
}

namespace Railway::Content {

/// Creates the main canvas with every screen, window and popup, and its controller. Call it while the scene is being
/// assembled, so that the controller wakes with all its references set.
Game::RailwayUI& BuildMainCanvas();

}  // namespace Railway::Content

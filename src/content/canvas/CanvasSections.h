#pragma once

#include "content/canvas/Style.h"
#include "game/ui/screens/RailwayUI.h"

namespace Railway::Game {
class DailyRewardCard;
struct PassView;
}  // namespace Railway::Game

/// The sections of the main canvas. Each builds its objects under `parent`, a rect as large as the safe area, and
/// hands the references to the part of the controller that drives them.
namespace Railway::Content {

void BuildDepot(UiParent parent, Game::RailwayUI& ui);
void BuildConsistEditor(UiParent parent, Game::RailwayUI& ui);
void BuildDrivingHud(UiParent parent, Game::RailwayUI& ui);
void BuildGuidancePanel(UiParent parent, Game::RailwayUI& ui);
void BuildStationWindow(UiParent parent, Game::RailwayUI& ui);
void BuildPauseMenu(UiParent parent, Game::RailwayUI& ui);
void BuildMenuWindows(UiParent parent, Game::RailwayUI& ui);
void BuildRowTemplates(UiParent parent, Game::RailwayUI& ui);
void BuildTopBar(UiParent parent, Game::RailwayUI& ui);
void BuildDailyWindow(UiParent parent, Game::RailwayUI& ui);
void BuildPopups(UiParent parent, Game::RailwayUI& ui);

/// Puts the summary, the two tracks and the column template in place of the window's list.
void FurnishSeasonPass(Game::UiWindow& window, Game::PassView& view);
/// One day of the login streak, as the daily window shows it.
Game::DailyRewardCard& BuildDailyCard(UiParent parent, std::string name, const Placement& at);

}  // namespace Railway::Content

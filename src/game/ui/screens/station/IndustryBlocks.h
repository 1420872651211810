#pragma once

#include "game/ui/screens/station/Blocks.h"

/// The blocks of an industry's window, other than its tables. Each draws into the rect of its row.
namespace Railway::Game::Blocks {

Updater BuildWarning(UiRect& block, const std::string& title, const std::string& details);
Updater BuildNotice(UiRect& block, const std::string& message);
/// The progress of the running load or unload, and its Stop button.
Updater BuildOperation(UiRect& block, const ButtonMaker& makeButton);
/// A strip of so many wagons, which scrolls sideways; `icon` gives the picture of a wagon of a class, or none.
Updater BuildWagons(UiRect& block, int count, const ButtonMaker& makeButton,
                    const std::function<SpritePtr(CargoClass)>& icon);
Updater BuildPurchase(UiRect& block, const std::string& siteId, const ButtonMaker& makeButton);

}  // namespace Railway::Game::Blocks

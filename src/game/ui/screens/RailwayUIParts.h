/*
 * Keeps the controller's parts as direct members of one struct, so they are built together and
 * live as long as it does. Each gets a reference to the controller and can reach the others
 * through its getters once construction is over.
 */
#pragma once

#include "game/ui/hud/DrivingHud.h"
#include "game/ui/hud/GuidancePanel.h"
#include "game/ui/screens/ConsistScreen.h"
#include "game/ui/screens/DepotScreen.h"
#include "game/ui/screens/DerailPopup.h"
#include "game/ui/screens/LevelPopup.h"
#include "game/ui/screens/MenuTiles.h"
#include "game/ui/screens/MenuWindows.h"
#include "game/ui/screens/OfflinePopup.h"
#include "game/ui/screens/PauseMenu.h"
#include "game/ui/screens/RailwayUI.h"
#include "game/ui/screens/RewardEffects.h"
#include "game/ui/screens/ShowcaseCamera.h"
#include "game/ui/screens/TopBar.h"
#include "game/ui/screens/TripResult.h"
#include "game/ui/screens/UiSounds.h"
#include "game/ui/screens/UpdatePopup.h"
#include "game/ui/screens/WagonPicker.h"
#include "game/ui/windows/WindowBodies.h"

namespace Railway::Game {

/// Private to the controller's own source files, so that its header need not know any part.
struct RailwayUI::Parts {
    // Must stay the first member, since each part below is initialised from it. Parts are built in
    // the order in which they stand here and destroyed in reverse.
    RailwayUI& ui;

    TopBar top{ui};
    MenuTiles tiles{ui};
    MenuWindows windows{ui};
    WindowBodies bodies{ui};
    DepotScreen depot{ui};
    ConsistScreen consist{ui};
    WagonPicker picker{ui};
    ShowcaseCamera showcase{ui};
    PauseMenu pause{ui};
    DrivingHud hud{ui};
    GuidancePanel guidance{ui};
    OfflinePopup offline{ui};
    DerailPopup derail{ui};
    TripResult trip{ui};
    LevelPopup levels{ui};
    UpdatePopup updateNews{ui};
    RewardEffects effects{ui};
    UiSounds sounds{ui};
};

}  // namespace Railway::Game

#pragma once

#include "engine/canvas/Sprite.h"
#include "game/Prelude.h"

#include <vector>

namespace Railway::Game {

/// One paragraph of a help page, on a panel of its own.
struct HintRow {
    enum Kind {
        Plain,
        Tip,
        Wagon,  ///< its icon is a wide side view
        Fork,   ///< with the pictogram of a switch in place of an icon
    };

    std::string text;
    SpritePtr icon{};
    Kind kind = Plain;
};

/// What the help pages say, in the player's language and with the game's present numbers. The game must be ready.
namespace HintPages {

struct Traits {
    bool driving = false;  ///< it hangs from the top and leaves the line and the controls free
    bool pauses = false;
    bool duringTutorial = false;  ///< it may come up by itself in the lesson
};

Traits TraitsOf(std::string_view key);
/// The picture beside the title, or none.
SpritePtr SectionIcon(std::string_view key);
std::vector<HintRow> WritePage(const std::string& key);

}  // namespace HintPages
}  // namespace Railway::Game

#pragma once

#include "game/Prelude.h"

namespace Railway::Game {

/// How the two maps look. Lengths are canvas units unless they say otherwise.
struct MapSettings {
    // The picture that is painted from the terrain when the scene brings none

    int textureSize = 2048;    ///< pixels along its longer side
    float waterLevel = 96.5f;  ///< metres; lower ground is shown as water. 0 for none
    float margin = 200;        ///< metres round the tracks of a scene without terrain
    Color lowColor{0.3f, 0.45f, 0.25f, 1};
    Color highColor{0.55f, 0.5f, 0.42f, 1};
    Color peakColor{0.85f, 0.85f, 0.85f, 1};
    Color waterColor{0.2f, 0.42f, 0.62f, 1};  ///< also in the legend

    Color trackColor{0.97f, 0.97f, 0.97f, 1};
    Color trackOutlineColor{0.08f, 0.08f, 0.1f, 0.85f};
    Color routeColor{1, 0.82f, 0.15f, 1};
    float miniTrackWidth = 3;
    float fullTrackWidth = 3.5f;

    float miniSize = 280;         ///< side of the corner map's view
    float miniViewMeters = 1600;  ///< of the world across it
    float fullIconSize = 44;      ///< side of a site's icon on the full map
    float uiScale = 1;
    float topInset = 70;         ///< kept free for the top bar
    int sortingOrder = 140;      ///< under the main screen
    int fullSortingOrder = 160;  ///< over it, while the full map is open
};

}  // namespace Railway::Game

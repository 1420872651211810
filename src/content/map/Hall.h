#pragma once

#include "content/map/Hues.h"

namespace Railway::Content {

struct WindowStyle {
    Vec2 size{1.2f, 1.6f};  ///< metres of glass
    float pitch = 3.2f;     ///< metres from one to the next; 0 for none
    bool arched = false;
    Color frame = Hue::White;
    Color glass = Hue::Glass;

    /// `center` lies on the wall.
    void Draw(LowPolyMesh& m, Vec3 center, Vec3 normal, bool lit = true) const;
};

/// The recipe of a plain building, from a hut to a factory: walls on a plinth, rows of windows, doors and a roof whose
/// ridge runs along z. The doors are in the long sides.
struct Hall {
    enum class Roof { Gable, Hip, Flat, Vault, Sawtooth };

    Vec3 size;  ///< of the walls
    Color wall = Hue::Cream;
    Color roof = Hue::Tile;
    Roof shape = Roof::Gable;
    float rise = 2.5f;  ///< metres from the eaves to the ridge
    int floors = 1;
    WindowStyle windows;
    Color trim = Hue::White;  ///< corners and cornice
    bool piers = false;       ///< a rib between each two windows
    Vec2 door{1.3f, 2.3f};    ///< metres
    int doorEvery = 0;        ///< bays; 0 for a single door in the middle
    Color doorColor = Hue::Bark;

    void operator()(LowPolyMesh& m) const;
};

/// A dial that is lit at night. `center` lies on the wall.
void ClockFace(LowPolyMesh& m, Vec3 center, float radius, Vec3 normal);
/// A brick stack for a house's roof.
void HouseChimney(LowPolyMesh& m, Vec3 top);

}  // namespace Railway::Content

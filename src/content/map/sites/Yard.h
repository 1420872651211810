#pragma once

#include "content/map/Hues.h"
#include "content/map/Lot.h"

/// Equipment and goods that the depot and the industries have in common. Long things lie along z.
namespace Railway::Content {

/// An upright tank with a coloured band and a ladder.
Recipe StorageTank(float radius, float height, Color color, Color band);
/// A tank lying on two saddles.
Recipe LyingTank(float radius, float length, Color color);
/// A hopper on legs.
Recipe Silo(float radius, float height, Color color);
/// Its bridge runs along x.
Recipe GantryCrane(float span, float height, Color color);
/// A covered belt on trestles, between two points.
Recipe Conveyor(Vec3 from, Vec3 to, Color color);
Recipe SignalCabin();

Recipe Container(Color color);
Recipe Barrels(Color color);
/// `rows` logs lie at the bottom.
Recipe LogStack(int rows, float length);
void Crates(LowPolyMesh& m);
void SleeperStack(LowPolyMesh& m);

/// Faces +z. The load is drawn on its bed, which is 2.4 by 6 m.
Recipe Lorry(Color cab, Recipe load);
/// Faces +z.
void Forklift(LowPolyMesh& m);

/// A works chimney that smokes; with `bands` it is concrete, ringed in red and white, and otherwise brick.
void PutSmokestack(const Lot& lot, float height, bool bands);

}  // namespace Railway::Content

#pragma once

#include "content/map/Lot.h"
#include "engine/base/Random.h"

/// The small things of gardens, yards and streets. Everything faces +z.
namespace Railway::Content {

void Well(LowPolyMesh& m);
void Woodpile(LowPolyMesh& m);
void Greenhouse(LowPolyMesh& m);
void WashingLine(LowPolyMesh& m);
void Haycock(LowPolyMesh& m);
void Playground(LowPolyMesh& m);
/// Long along x.
void Shelter(LowPolyMesh& m);
Recipe Shed(Color wall, Color roof);
Recipe VegetableBeds(Vec2 size, Color crop);
Recipe ParkedCar(Color color);
Recipe MarketStall(Color color);

/// A tall lamp that reaches out over the roadway, and its light.
void PutStreetLamp(const Lot& lot);
/// A wooden pole with a lamp, and its light.
void PutLampPole(const Lot& lot);

Color CarColor(RandomGenerator& random);

}  // namespace Railway::Content

#pragma once

#include "content/map/Lot.h"

/// What stands about on platforms, squares and yards. Everything faces +z.
namespace Railway::Content {

void Bench(LowPolyMesh& m);
void LitterBin(LowPolyMesh& m);
/// A trough of flowers that is long along x.
Recipe FlowerBed(float length, Color bloom);
Recipe Kiosk(Color color);
/// Pennants on a line that sags from the origin to a point along z.
Recipe Bunting(float length);
/// A hand cart full of suitcases.
void LuggageCart(LowPolyMesh& m);
/// A map, a timetable and a poster under a little roof.
Recipe NoticeBoard(Color color);
/// Pickets along z, from the origin on.
Recipe PicketFence(float length, Color color);

/// A post with two lanterns, and its light.
void PutLantern(const Lot& lot, Color color);
/// A tall mast of floodlights, and its light.
void PutFloodlight(const Lot& lot);

/// The name of a site, on both faces of a board that lies across z with its middle on the lot.
void PutNameBoard(const Lot& lot, const std::string& site, float width);
/// The same on two posts.
void PutNamePost(const Lot& lot, const std::string& site, float width, float height);
/// Lettering that needs no translation, read from -z.
void PutLettering(const Lot& lot, const std::string& text, float letterHeight, Color color);

}  // namespace Railway::Content

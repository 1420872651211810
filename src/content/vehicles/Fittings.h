#pragma once

#include "content/vehicles/RailModel.h"
#include "content/vehicles/Shell.h"

#include <optional>
#include <string_view>

/// What is bolted onto a body. A fitting for a side is drawn on the right one, at `x`, and one for an end on the
/// front: `Bodywork::BothSides` and `BothEnds` do the rest.
namespace Railway::Content {

// Sides

/// A stiffening rib.
void Rib(Bodywork& work, float x, float y, float fromZ, float toZ, Color color);
/// A dark opening behind slats; `span` is in (z, y).
void Louvres(Bodywork& work, float x, Rect span, Color slats);
/// The seams, handle and grab rails of a crew door, with steps below it.
void CrewDoor(Bodywork& work, float x, float z, float sill, float top);
/// Rungs from `foot` to `head`, reaching `halfRung` to either side.
void Ladder(Bodywork& work, Vec3 foot, Vec3 head, Vec3 halfRung, int rungs, Color color);
/// A handrail on posts that stand between two points.
void Handrail(Bodywork& work, Vec3 from, Vec3 to, int posts, Color color);
/// Digits and the capitals of class names.
void Lettering(Bodywork& work, std::u32string_view text, Vec3 center, float height, Vec3 facing, Color color);
/// The same on both sides, each reading the right way round.
void SideLettering(Bodywork& work, std::u32string_view text, Vec3 center, float height, Color color);

// Ends

/// The beam that carries the coupler, from `top` down, with a plough in warning stripes below it.
void Pilot(RailModel& model, float top, Color beam);
/// The smooth fairing that modern stock has in its place.
void Apron(RailModel& model, float top, Color color);
void Buffers(RailModel& model);
/// The bellows between two cars.
void Gangway(RailModel& model, float floor);
/// Rests on the windscreen, with its pivot at (x, y).
void Wiper(Bodywork& work, const Shell& shell, float x, float y);

/// Where the lenses of one end are; the lower ones come in pairs.
struct Lamps {
    Vec3 head, tail, top;
    Color casing;
};
/// Draws the lamps of the front end, and those of the rear unless it has none, and makes them the vehicle's lights.
void FitLamps(RailModel& model, const Lamps& front, const std::optional<Lamps>& rear);

// Roof and underframe

void Fan(Bodywork& work, Vec3 base, float radius, Color casing);
void Exhaust(Bodywork& work, Vec3 base, float radius, float height);
void Horns(Bodywork& work, Vec3 base);
void Insulator(Bodywork& work, Vec3 base);
/// A live bar on insulators along the roof.
void Busbar(Bodywork& work, Vec3 from, Vec3 to, int insulators);
/// A cylinder that lies along the vehicle.
void Reservoir(Bodywork& work, Vec3 center, float radius, float length, Color color);
/// Hangs under the frame across its whole width.
void BellyTank(Bodywork& work, float top, float halfLength, Color color);

enum class Collector { Diamond, SingleArm };
enum class Raised { No, Yes };
/// When raised it reaches the contact wire.
void Pantograph(Bodywork& work, Vec3 base, Collector kind, Raised raised);

}  // namespace Railway::Content

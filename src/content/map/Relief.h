#pragma once

namespace Railway::Content {

class Country;

/// The steps that shape `Country::heights`, in their order: nature first, then what people did to it.
namespace Relief {

inline constexpr float ValleyWidth = 150;  ///< metres from a river's bank to where the land has its own height again
inline constexpr float TunnelCover = 11;   ///< metres from the rails up to the ground over a tunnel, at least

/// Rolling land about the level of the railway, the plan's hills, uplands away from the line, and the rim that hides
/// the edge of the world.
void Raise(Country& country);
/// Towns, the grounds of sites, and terraces.
void LevelSettlements(Country& country);
void CarveWaters(Country& country);
/// Embankments and cuttings for roads and track.
void CutAndFill(Country& country);

}  // namespace Relief
}  // namespace Railway::Content

#pragma once

#include "game/Prelude.h"

namespace Railway::Content {

class Country;

/// Builds the country into the scene that is being assembled: sky, land, railway, roads, sites and towns, under
/// "World". The country must outlive the scene.
Object& BuildMap(const Country& country);

}  // namespace Railway::Content

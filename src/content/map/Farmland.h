#pragma once

#include "content/map/Country.h"

namespace Railway::Content {

/// Cuts the plan's farmland into a patchwork, halving each piece until it is of a field's size and has nothing in it.
std::vector<Field> DivideFarmland(const Country& country);

}  // namespace Railway::Content

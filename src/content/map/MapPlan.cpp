/*
 * Loads the plan and reports mistakes in it, both under one file name.
 */
#include "content/map/MapPlan.h"

#include "engine/system/DataFile.h"

#include <fmt/format.h>

namespace Railway::Content {

namespace {

constexpr std::string_view FileName = "map.json";

}  // namespace

MapPlan MapPlan::Load() {
    return ReadDataFile<MapPlan>(FileName);
}

// Gives messages such as: map.json: road "coast" has fewer than two points.
void RejectPlan(std::string_view kind, std::string_view id, std::string_view mistake) {
    throw FileError(fmt::format("{}: {} \"{}\" {}", FileName, kind, id, mistake));
}

}  // namespace Railway::Content

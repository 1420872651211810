#pragma once

namespace Railway::Content {

class Country;
struct RoadPlan;

/// Adds a road to the country, with its bridges and crossings. It follows the land smoothly, and leaves it to meet
/// rails, towns and earlier roads at their own heights.
void SurveyRoad(Country& country, const RoadPlan& plan);

}  // namespace Railway::Content

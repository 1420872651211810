/*
 * Turns the player's grade into a colour profile on its own volume, and passes the photo camera
 * and the draw distance to GraphicsOptions. The game's look is read once, in the constructor, and
 * Apply works from that base afresh, so repeated changes do not pile up. GradingExit takes back
 * what GradingEnter gave to GraphicsOptions but leaves the grade for the next visit.
 */
#include "game/photo/PhotoGrading.h"

#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "game/graphics/GraphicsOptions.h"

namespace Railway::Game {
namespace {

constexpr float VolumePriority = 50;
constexpr float FullScale = 100;  ///< of contrast and saturation

ColorAdjustments GamesOwnLook() {
    if (!GraphicsOptions::PostProcessing()) return {};
    const auto profile = Resources::Load<PostProfile>("RailwayGraphics/PostFX");
    return profile ? profile->colorAdjustments.value_or(ColorAdjustments()) : ColorAdjustments();
}

}  // namespace

bool Grade::IsNeutral() const {
    return std::abs(brightness) <= 0.001f && std::abs(contrast) <= 0.01f && std::abs(saturation) <= 0.01f &&
           std::abs(exposure) <= 0.001f;
}

// Exposure, contrast and saturation are added to the base, the latter two within -100..100: a base
// of 20 with a grade of 90 gives 100. Brightness multiplies the filter instead.
ColorAdjustments Grade::Over(const ColorAdjustments& base) const {
    return {.postExposure = base.postExposure + exposure,
            .contrast = Clamp(base.contrast + contrast, -FullScale, FullScale),
            .saturation = Clamp(base.saturation + saturation, -FullScale, FullScale),
            .colorFilter = base.colorFilter.Shaded(1 + brightness).WithAlpha(1)};
}

PhotoGrading::PhotoGrading(Object& parent) : base(GamesOwnLook()) {
    volume = parent.AddChild("Photo grading Volume").Add<PostVolume>();
    volume->SetEnabled(false);
    volume->priority = VolumePriority;
    volume->profile = std::make_shared<PostProfile>();
}

void PhotoGrading::GradingEnter(Camera& camera) {
    camera.postProcessing = true;
    GraphicsOptions::PhotoCamera = camera;
    Apply();
}

void PhotoGrading::GradingExit() {
    if (volume) volume->SetEnabled(false);
    GraphicsOptions::PhotoCamera = nullptr;
    GraphicsOptions::SetPhotoDistance(0);
}

void PhotoGrading::Apply() {
    volume->profile->colorAdjustments = grade.Over(base);
    // A neutral grade switches the volume off, so the game's own processing shows unchanged.
    // Distance plays no part in IsNeutral and is passed on either way.
    volume->SetEnabled(!grade.IsNeutral());
    GraphicsOptions::SetPhotoDistance(grade.distance);
}

float PhotoGrading::CurrentPhotoDistance() const {
    return grade.distance > 0 ? grade.distance : GraphicsOptions::SettingsDistance();
}

}  // namespace Railway::Game

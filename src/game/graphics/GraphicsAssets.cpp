/*
 * Reads the graphics data file once per `Register` call and offers its three pipelines and its
 * post effects as named resources. The two getters look them up under the same folder and names,
 * so `Register` has to come first.
 */
#include "game/graphics/GraphicsAssets.h"

#include "engine/base/Fields.h"
#include "engine/render/PostVolume.h"
#include "engine/render/Quality.h"
#include "engine/scene/Resources.h"
#include "engine/system/DataFile.h"
#include "game/Prelude.h"

namespace Railway::Game::GraphicsAssets {
namespace {

const std::string ResourceFolder = "RailwayGraphics/";
// The index is a quality from 0 to 2, so the order matters.
constexpr std::array PipelineNames = {"Low", "Medium", "High"};
constexpr const char* PostFxName = "PostFX";

struct PostFxRecord {
    float bloomThreshold = 1, bloomIntensity = 0;
    float exposure = 0, contrast = 0, saturation = 0;

    JSON_FIELDS(bloomThreshold, bloomIntensity, exposure, contrast, saturation);
};

struct GraphicsFile {
    PipelineSettings low, medium, high;
    PostFxRecord postFx;

    JSON_FIELDS(low, medium, high, postFx);
};

template <class Asset> void Offer(const char* name, Asset asset) {
    asset.name = name;
    // The factory holds its own copy, so it does not depend on the file record that `Register`
    // read.
    Resources::Register<Asset>(ResourceFolder + name, [asset] { return std::make_shared<Asset>(asset); });
}

}  // namespace

void Register() {
    // Bound by position: the names must follow the field order of `GraphicsFile`.
    const auto [low, medium, high, post] = ReadDataFile<GraphicsFile>("graphics.json");
    Offer(PipelineNames[0], low);
    Offer(PipelineNames[1], medium);
    Offer(PipelineNames[2], high);
    Offer(PostFxName, PostProfile{.bloom = Bloom{post.bloomThreshold, post.bloomIntensity},
                                  .colorAdjustments = ColorAdjustments{post.exposure, post.contrast, post.saturation}});
}

std::shared_ptr<const PipelineSettings> Pipeline(int quality) {
    // `at` throws for a quality outside 0 to 2, such as the stored value for minimal.
    return Resources::Load<PipelineSettings>(ResourceFolder + PipelineNames.at(quality));
}

std::shared_ptr<const PostProfile> PostFx() {
    return Resources::Load<PostProfile>(ResourceFolder + PostFxName);
}

}  // namespace Railway::Game::GraphicsAssets

/*
 * Renders vehicles offscreen and judges the images: the draw calls of a full yard, the view from a
 * cab, and whether each catalog preview shows its vehicle uncut. The fixture prepares light,
 * quality and ground, Row lays a track and stands vehicles on it, and Photograph runs the scene
 * before it takes the shot. Without a folder for pictures the same checks run at a small size and
 * write no files.
 */
#include "content/vehicles/RoadVehicles.h"
#include "content/vehicles/VehicleModels.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Quality.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Resources.h"
#include "engine/support/Offscreen.h"
#include "engine/system/Files.h"
#include "game/core/GameCatalog.h"
#include "game/core/GameData.h"
#include "game/trains/LocomotiveController.h"
#include "game/trains/RailVehicle.h"
#include "game/ui/screens/ModelPreview.h"
#include "support/TrackLayout.h"

namespace Railway::Content {
namespace {

using namespace Engine::Testing;

/// A yard on a meadow. Set DOVRANA_PICTURES to a folder to keep the pictures; those in docs/images are made that way.
class VehiclePictures : public OffscreenTest {
protected:
    // Both sizes are 16:9, so the small picture frames the scene exactly as the large one does.
    VehiclePictures() : OffscreenTest(Folder() ? 1920 : 320, Folder() ? 1080 : 180) {
        // Row loads its models by name, so they have to be registered before a test begins.
        RegisterVehicleModels();
        LightOutdoors().Owner().SetRotation(Euler(45, -150, 0));
        Quality::Pipeline = {.msaa = 4, .shadowDistance = 220, .shadowResolution = Folder() ? 4096 : 256};
        Slab({0, -0.6f, 0}, {4000, 4000}, Color::Hex(0x74a84a));
    }

    static const char* Folder() { return std::getenv("DOVRANA_PICTURES"); }

    static void Slab(Vec3 top, Vec2 size, Color color) {
        Object& slab = Primitives::Create(Primitive::Cube, "Slab", nullptr, Material::Lit(color)).Owner();
        // The cube is centred on its position and one unit high, so half a unit down brings its
        // upper face to the height asked for.
        slab.SetPosition(top - Axis::Up / 2.f);
        slab.SetLocalScale(AtHeight(size, 1));
    }

    /// Lays a track at x and stands a row of vehicles on it, from z backward. Returns the first.
    Object& Row(float x, float z, std::initializer_list<std::string> ids) {
        // The line begins at z = -300, so a world z lies at 300 + z along it.
        TrackSegment& line = track.Straight(1200, {x, 0, -300});
        const std::size_t first = stock.size();
        for (const std::string& id : ids) {
            // Created inactive, so that the vehicle has its place on the track before it wakes.
            Object& model = *stock.emplace_back(&Resources::Load<Prefab>("Vehicles/" + id)->InstantiateInactive());
            RailVehicle& vehicle = *model.Get<RailVehicle>();
            // The start is the vehicle's origin, so the front coupler's distance is taken off to
            // bring its nose to z. For z = -2 and a distance of 8 the start is 290, which is z =
            // -10 in the world.
            vehicle.SetStart({line, 300 + z - vehicle.frontCouplerDistance, 1});
            // The next vehicle's front coupler goes where this one's rear coupler ends, which
            // leaves the row without gaps.
            z -= vehicle.CouplerLength();
            model.SetActive(true);
        }
        // The index was noted before the loop because earlier rows share the list. At least one id
        // is needed.
        return *stock[first];
    }

    Image Photograph(const std::string& name) {
        Run(60);
        const Image picture = Shot();
        if (Folder()) Files::Write(std::string(Folder()) + "/" + name + ".jpg", picture.EncodeJpeg(88).value());
        return picture;
    }

    TrackLayout track{TrackLayout::Look::Built};
    std::vector<Object*> stock;
};

TEST_F(VehiclePictures, TheWholeFleetSideBySide) {
    Quality::LodBias = 2;
    AddCamera({76, 44, 36}, {-16, -1.5f, -21}).fieldOfView = 24;
    Row(0, -2, {"chme3", "coach"});
    Row(-9, -1, {"er2", "er2Vagon"});
    Row(-18, 0, {"vl60", "timber_car", "hopper"});
    Row(-27, 1, {"tep70", "coach", "coach"});
    Row(-36, 2, {"ed4m", "ed4mVagon", "ed4mVagon"});
    Row(-45, 3, {"te116", "tank_car", "boxcar", "tank_car", "hopper"});
    Row(-54, 4, {"ep20", "coach", "coach", "coach"});

    Slab({11.5f, -0.5f, 0}, {11, 600}, Color::Hex(0x666a72));
    const Color colors[] = {Color::Hex(0xb8281f), Color::Hex(0x2d5fae), Color::Hex(0xe0b23c), Color::Hex(0xdfe2e0)};
    int parked = 0;
    // The position is passed by reference, so a second call for the same lane goes on behind the
    // first, as the tram does behind the buses.
    const auto park = [&](const RoadVehicles::Models& models, float x, float& z) {
        for (const auto& model : models) {
            MeshRenderer& renderer = *model->Instantiate().Get<MeshRenderer>();
            // The length includes a gap of 1.2 m. A bus of 10 m parked from z = 2 takes 11.2, so
            // its middle is at -3.6 and the next one starts at -9.2.
            const float length = renderer.WorldBounds().Size().z + 1.2f;
            // The four colours are dealt out in turn across all the lanes, and each replaces the
            // material in slot 0.
            renderer.overrides = {.color = colors[parked++ % 4], .tiling = {}, .slot = 0};
            renderer.Owner().SetPosition({x, -0.5f, z - length / 2});
            z -= length;
        }
    };
    float inner = 2, outer = 10;
    park(RoadVehicles::Buses(), 8.4f, inner);
    park({RoadVehicles::TramSection()}, 8.4f, inner);
    park(RoadVehicles::Cars(), 14.8f, outer);
    park(RoadVehicles::Trucks(), 14.8f, outer);

    Photograph("vehicles");
    // The budget is an average of 8 calls a vehicle, on road and rail together. The seven rows
    // hold 22 vehicles, which allow 176 calls before any road vehicle is counted.
    EXPECT_LT(Graphics::Stats()->drawCalls, 8 * (parked + std::ssize(stock))) << "with shadows, lamps and track";
}

TEST_F(VehiclePictures, TheStartersCabLeavesTheLineAheadUntouched) {
    Object& locomotive = Row(0, 0, {"chme3"});
    Row(-5, 108, {"tank_car", "hopper", "timber_car", "boxcar", "tep70"});
    Camera& camera = *locomotive.Get<LocomotiveController>()->cabCamera;
    camera.SetEnabled(true);
    const Image fromCab = Photograph("cab");
    // Just the renderers are switched off, not the locomotive, so the cab's camera takes the
    // second picture from the same place.
    for (Renderer* renderer : locomotive.GetAllInChildren<Renderer>()) renderer->forceOff = true;
    const Image bare = Shot();

    // Neither the glass nor the glow of the lamps may veil the view.
    for (const Vec3 point : {Vec3(-2.5f, 0, 14), Vec3(0, 0, 20), Vec3(0, 10, 100)})
        EXPECT_TRUE(IsNear(PixelAt(fromCab, camera, point), PixelAt(bare, camera, point)));
    // Guards the checks above: if the cab were missing from the first picture, they would pass
    // without proving anything. At least a third of the pixels must belong to it.
    EXPECT_GT(CountDifferences(fromCab, bare), fromCab.width * fromCab.height / 3);
}

/// The share of the picture, across and up, that its vehicle covers, measured from the middle.
Vec2 Reach(const Image& picture) {
    Vec2 reach(0);
    const Vec2 size(static_cast<float>(picture.width), static_cast<float>(picture.height));
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (picture.At(x, y).a > 0) {
                // Takes the distance from the middle to the pixel's farther edge. In a picture 320
                // wide, columns 0 and 319 both give 160 and a reach of 1, while column 1 gives 159
                // / 160. A reach below 1 therefore means that the outermost pixels are empty.
                const Vec2 edge = glm::max(Vec2(x, y) + 1.f - size / 2.f, size / 2.f - Vec2(x, y));
                reach = glm::max(reach, 2.f * edge / size);
            }
    return reach;
}

TEST_F(VehiclePictures, EveryVehicleOfTheCatalogStandsWholeInItsPicture) {
    const auto catalog = Game::GameData::LoadCatalog();
    std::vector<std::pair<std::string, std::shared_ptr<Texture>>> pictures;
    for (const auto& locomotive : catalog->locomotives)
        pictures.emplace_back(locomotive->id, Game::ModelPreview::For(locomotive));
    for (const auto& wagon : catalog->wagons) pictures.emplace_back(wagon->id, Game::ModelPreview::For(wagon));
    // The previews get one frame each and one to spare, and their pixels may be read once none is
    // pending.
    Run(static_cast<int>(pictures.size()) + 1);
    ASSERT_FALSE(Game::ModelPreview::Busy());

    for (const auto& [id, texture] : pictures) {
        const Image picture = std::dynamic_pointer_cast<RenderTexture>(texture)->ReadPixels().value();
        EXPECT_EQ(picture.width, 320) << id;
        EXPECT_EQ(picture.height, 220) << id;
        const Vec2 reach = Reach(picture);
        // A picture with nothing in it has a reach of 0 and would pass both limits below.
        EXPECT_GT(reach.x * reach.y, 0) << id;
        EXPECT_LT(reach.x, 1) << id << " is cut off at a side";
        EXPECT_LT(reach.y, 1) << id << " is cut off at the top or the bottom";
        if (Folder()) Files::Write(std::string(Folder()) + "/preview_" + id + ".png", picture.EncodePng().value());
    }
}

}  // namespace
}  // namespace Railway::Content

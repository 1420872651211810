/*
 * Puts the game's scene together out of objects and components. BuildScene registers graphics,
 * sounds and vehicle models before it creates an object, then builds the game root, the map, the
 * player, the station service, the mini map and the main canvas in that order. The root loads the
 * catalog and the update notes first, so a malformed one ends the build before the map is begun.
 * The builders return nothing: their objects stay in the scene, and what they register is found by
 * name through Resources.
 */
#include "content/GameScene.h"

#include "content/canvas/MainCanvas.h"
#include "content/map/Country.h"
#include "content/map/Map.h"
#include "content/sounds/Sounds.h"
#include "content/vehicles/VehicleModels.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "game/core/GameData.h"
#include "game/core/RailwayGame.h"
#include "game/core/UpdateNotes.h"
#include "game/graphics/GraphicsAssets.h"
#include "game/stations/CargoManager.h"
#include "game/trains/Autopilot.h"
#include "game/trains/KeyboardTrainInput.h"
#include "game/trains/TrainCameraController.h"
#include "game/trains/TrainInputHub.h"
#include "game/trains/TrainInteraction.h"
#include "game/ui/hud/MiniMap.h"
#include "game/ui/hud/TrainHud.h"
#include "game/ui/screens/station/StationPanel.h"

namespace Railway::Content {
namespace {

using namespace Game;

constexpr float EyeHeight = 1.7f;  ///< metres
// The first half ends the resource name, the second is the icon: "StationWagons/Liquid" gives
// wagon_liquid.
constexpr std::pair<const char*, const char*> WagonPictures[] = {
    {"Passengers", "wagon_passengers"}, {"Liquid", "wagon_liquid"},   {"Bulk", "wagon_bulk"},
    {"Timber", "wagon_timber"},         {"Covered", "wagon_covered"},
};

void BuildGameRoot() {
    Object::Create("RailwayGame").Add<RailwayGame>().catalog = GameData::LoadCatalog();
    // Read now, so that a malformed file stops the start and not a screen much later.
    Resources::Register<UpdateNotes>(UpdateNotes::ResourceName,
                                     [notes = GameData::LoadUpdateNotes()] { return notes; });
}

void BuildMiniMap() {
    MapSettings& settings = Object::Create("Mini map").Add<MiniMap>().settings;
    settings.waterColor = Color::Hex(0x4A9BD4);
    settings.fullIconSize = 64;
}

}  // namespace

void BuildPlayer() {
    Object& player = Object::Create("Player");
    Object& eyes = player.AddChild("Main Camera", Axis::Up * EyeHeight);
    eyes.tag = Camera::MainTag;
    player.Add<TrainInputHub>();
    player.Add<KeyboardTrainInput>();
    // The camera goes on the eyes, not on the player, so the child has to exist before this line.
    player.Add<TrainInteraction>().playerCamera = &eyes.Add<Camera>();
    player.Add<TrainCameraController>();
    player.Add<Autopilot>();
    player.Add<TrainHud>();
}

void BuildStationService() {
    Object& service = Object::Create("Station service");
    service.Add<CargoManager>();
    service.Add<StationPanel>();
    // The lambda keeps a bare pointer, which stays good however late it runs because it leads to a
    // string literal.
    for (const auto& [name, icon] : WagonPictures)
        Resources::Register<Sprite>(std::string("StationWagons/") + name, [icon] { return Sprite::Icon(icon); });
}

void BuildScene() {
    GraphicsAssets::Register();
    RegisterSounds();
    RegisterVehicleModels();
    BuildGameRoot();
    BuildMap(Country::Shipped());
    BuildPlayer();
    BuildStationService();
    BuildMiniMap();
    BuildMainCanvas();
}

}  // namespace Railway::Content

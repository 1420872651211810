#include "content/GameScene.h"

#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/Resources.h"
#include "game/core/GameData.h"
#include "game/core/RailwayGame.h"
#include "game/core/UpdateNotes.h"

namespace Railway::Content {
namespace {

using namespace Game;

void BuildGameRoot() {
    Object::Create("RailwayGame").Add<RailwayGame>().catalog = GameData::LoadCatalog();
    // Read now, so that a malformed file stops the start and not a screen much later.
    Resources::Register<UpdateNotes>(UpdateNotes::ResourceName,
                                     [notes = GameData::LoadUpdateNotes()] { return notes; });
}

void BuildSky() {
    Object& sun = Object::Create("Sun");
    sun.SetRotation(Euler(50, -30, 0));
    Environment::Sun = &sun.Add<Light>(LightType::Directional);
    Environment::Sky = Material::Create(Shader::Sky, "Sky");
}

void BuildCamera() {
    Object& camera = Object::Create("Main Camera");
    camera.tag = Camera::MainTag;
    camera.SetPosition({0, 10, 0});
    camera.Add<Camera>();
}

}  // namespace

void BuildScene() {
    BuildGameRoot();
    BuildSky();
    BuildCamera();
}

}  // namespace Railway::Content

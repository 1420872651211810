/*
 * Takes pictures of vehicle models with a camera of its own and hands them out as textures. `For`
 * finds or creates a texture through `Get`, which queues a sitting for a new one. Each update
 * first finishes the last shot with `Develop` and then starts the next with `Shoot`; in between,
 * the camera draws into the shared `work` texture. While it draws, the scene's ambient light, fog
 * and sun are swapped for the studio's and then put back.
 */
#include "game/ui/screens/ModelPreview.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Prefab.h"
#include "game/core/CatalogDefinitions.h"
#include "game/core/VehiclePrefabs.h"
#include "game/trains/VehicleVisuals.h"

namespace Railway::Game {
namespace {

// Stand in for the scene's light during a shot, so that a picture does not depend on the light at
// the moment it was taken.
constexpr Color StudioAmbient{0.62f, 0.64f, 0.68f, 1};
constexpr Color StudioSun{1, 0.96f, 0.9f, 1};
constexpr float StudioSunIntensity = 1.1f;
constexpr Color BoxLocomotive{0.75f, 0.2f, 0.15f, 1};
constexpr Color BoxWagon{0.3f, 0.4f, 0.35f, 1};
constexpr Vec3 FallbackView{0.5415304f, 0.21661215f, -0.81229556f};  ///< (1, 0.4, -1.5), normalised
constexpr int WorkSamples = 4;
constexpr float FieldOfView =
    28;  ///< vertical, in degrees; the camera stands where the sphere round the model fills it

// Measured in world space, so the model must already stand in its place. A model without renderers
// gets a box round its position, which still gives the camera something to aim at.
Bounds BoundsOf(const Object& model) {
    Bounds bounds;
    for (const Renderer* renderer : model.GetAllInChildren<Renderer>()) bounds.Include(renderer->WorldBounds());
    return bounds.IsEmpty() ? Bounds::Around(model.Position(), Vec3(1)) : bounds;
}

}  // namespace

ModelPreview& ModelPreview::Instance() {
    if (!instance) instance = Object::Create("ModelPreviewStudio").Add<ModelPreview>();
    return *instance;
}

bool ModelPreview::Busy() {
    // Reads `instance` directly, since a mere question should not build the studio. The model in
    // front of the camera counts too, as its picture is not copied yet.
    return instance && (!instance->queue.empty() || instance->current);
}

std::shared_ptr<Texture> ModelPreview::For(const std::shared_ptr<const LocomotiveDefinition>& definition) {
    // The prefix keeps the two catalogues apart in one cache: a locomotive and a wagon that both
    // have the id "a1" become "l_a1" and "w_a1".
    return definition ? Instance().Get("l_" + definition->id, {definition, true, RailCarType::Passenger}) : nullptr;
}

std::shared_ptr<Texture> ModelPreview::For(const std::shared_ptr<const WagonDefinition>& definition) {
    if (!definition) return nullptr;
    return Instance().Get("w_" + definition->id,
                          {definition, false, VehicleVisuals::CarTypeFor(definition->cargoClass)});
}

std::shared_ptr<Texture> ModelPreview::Get(const std::string& key, Sitting sitting) {
    std::shared_ptr<RenderTexture>& picture = cache[key];
    // Only the first request for a key queues a sitting. Later ones get the same texture, whether
    // or not its picture has been taken.
    if (!picture) {
        sitting.picture = picture = RenderTexture::Create("Preview " + key, width, height, 1, false);
        queue.push_back(std::move(sitting));
    }
    return picture;
}

void ModelPreview::OnWake() {
    Owner().SetPosition(studioPosition);
    cam = Owner().AddChild("PreviewCamera").AddWith<Camera>([this](Camera& camera) {
        // Off except during a shot; `Shoot` turns it on and `Develop` off again.
        camera.SetEnabled(false);
        camera.clear = CameraClear::SolidColor;
        camera.background = background;
        camera.fieldOfView = FieldOfView;
        camera.nearClip = 0.3f;
        camera.farClip = 400;
        camera.allowHdr = false;
    });
    // Set again for every shot, for the model's size.
    const auto place = [this](Vec3 offset, float intensity) {
        Object& lamp = Owner().AddChild("Light");
        lamp.SetLocalPosition(offset);
        Light& light = lamp.Add<Light>(LightType::Point);
        light.castsShadows = false;
        light.range = 200;
        light.intensity = intensity;
        return &light;
    };
    keyLight = place({30, 40, -30}, 1.6f);
    fillLight = place({-35, 20, 25}, 0.7f);
}

void ModelPreview::OnEnable() {
    Camera::BeforeRender.Add(this, &ModelPreview::OnBeginCamera);
    Camera::AfterRender.Add(this, &ModelPreview::OnEndCamera);
}

void ModelPreview::OnDisable() {
    // The events are static and outlive this component, so its handlers have to be removed.
    Camera::BeforeRender.RemoveAll(this);
    Camera::AfterRender.RemoveAll(this);
}

void ModelPreview::OnUpdate() {
    // Must come before the next shot, which reuses `work` and `current`. With A and B queued, the
    // first update shoots A, the second develops A and shoots B, and the third develops B.
    if (current) Develop();
    if (queue.empty()) return;
    const Sitting next = std::move(queue.front());
    queue.pop_front();
    Shoot(next);
}

/// The camera draws at the end of this frame.
void ModelPreview::Shoot(const Sitting& sitting) {
    current = BuildModel(sitting);
    const Bounds bounds = BoundsOf(*current);
    // Half the diagonal of the bounds, and at least 1 so that a tiny model does not draw the
    // camera into itself. A box of 4 by 3 by 12 has extents 2, 1.5 and 6 and so a radius of 6.5.
    const float radius = std::max(Length(bounds.Extents()), 1.f);
    const Vec3 direction = Normalized(LengthSquared(viewDirection) > 0.01f ? viewDirection : FallbackView);
    // A sphere just fits the view at radius / sin(half the angle), and 0.95 goes slightly closer.
    // For radius 6.5 and 28 degrees that is 6.175 / sin 14°, about 25.5 units.
    const Vec3 eye = bounds.Center() + direction * (0.95f * radius / std::sin(cam->fieldOfView / 2 * DegToRad));
    cam->Owner().SetPose(eye, LookRotation(-direction));
    PlaceStudioLights(bounds.Center(), radius, eye);

    if (!work) work = RenderTexture::Create("Preview work", width, height, WorkSamples);
    currentTarget = sitting.picture;
    cam->target = work;
    cam->SetEnabled(true);
}

void ModelPreview::Develop() {
    cam->SetEnabled(false);
    cam->target = nullptr;
    if (currentTarget && work) currentTarget->CopyFrom(*work);
    currentTarget = nullptr;
    // Destroyed at once, because the next model may be put on the same spot within this very
    // update.
    current->DestroyNow();
    // Asked for only when no sitting is left, since those still queued need their models.
    if (queue.empty()) VehiclePrefabs::RequestCollect();
}

Object& ModelPreview::BuildModel(const Sitting& sitting) const {
    const auto prefab = sitting.definition->Prefab();
    Object& model = prefab ? prefab->InstantiateInactive()
                           : VehicleVisuals::BuildFallback("Preview", sitting.loco, sitting.type,
                                                           sitting.loco ? BoxLocomotive : BoxWagon);
    // Done before `SetActive`, so that a prefab, which arrives inactive, is stripped before it can
    // start to run.
    VehicleVisuals::StripToVisuals(model, true);
    model.SetParent(&Owner(), Keep::LocalPose);
    model.SetLocalPose(Vec3(0), Quat());
    model.SetActive(true);
    return model;
}

void ModelPreview::PlaceStudioLights(Vec3 centre, float radius, Vec3 eye) const {
    const Vec3 front = Normalized(eye - centre);
    // Sideways as the camera sees it. The view must not be straight up or down, where the cross
    // product is zero and has no direction.
    const Vec3 side = Normalized(Cross(Axis::Up, front));
    const float distance = std::max(2.2f * radius, 3.f);
    const auto place = [&](Light& lamp, Vec3 direction, float strength) {
        lamp.Owner().SetPosition(centre + Normalized(direction) * distance);
        lamp.range = 3 * distance;
        // Multiplying by the squared distance makes up for light that fades with it, so large and
        // small vehicles look equally bright. For radius 5 the distance is 11, the range 33 and
        // the key light's intensity 2.6 × 121 = 314.6.
        lamp.intensity = strength * Square(distance);
    };
    place(*keyLight, 0.7f * front + 0.6f * side + 0.8f * Axis::Up, 2.6f);
    place(*fillLight, 0.6f * front - 0.8f * side + 0.2f * Axis::Up, 1.2f);
}

void ModelPreview::OnBeginCamera(Camera& camera) {
    // The event comes for other cameras too. Once `saved` is filled, a second pass must not store
    // the studio's values as the scene's.
    if (cam != &camera || saved) return;
    Light* sun = Environment::ActiveSun();
    saved = {std::exchange(Environment::Ambient, AmbientLight::Flat(StudioAmbient)),
             std::exchange(Environment::Fog.enabled, false),
             sun,
             0,
             {}};
    if (!sun) return;
    saved->sunIntensity = std::exchange(sun->intensity, StudioSunIntensity);
    saved->sunColor = std::exchange(sun->color, StudioSun);
}

void ModelPreview::OnEndCamera(Camera& camera) {
    if (cam != &camera || !saved) return;
    Environment::Ambient = saved->ambient;
    Environment::Fog.enabled = saved->fog;
    // Goes to the sun that was changed, not to whichever is active now. With no sun there is
    // nothing to give back but ambient light and fog.
    if (Light* sun = saved->sun) {
        sun->intensity = saved->sunIntensity;
        sun->color = saved->sunColor;
    }
    saved.reset();
}

}  // namespace Railway::Game

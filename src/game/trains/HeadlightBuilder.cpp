/*
 * Fits lamps, glows and spot beams to the two ends of a vehicle's model. The constructor sets up a
 * track frame, with its origin on the rail head and +z toward the model's front, and measures the
 * visible meshes in it. BuildEnd then places the pieces from those measurements and the end's
 * layout, as children of the given root. The materials are made on first use and shared by all
 * builders until the startup hook resets them.
 */
#include "game/trains/HeadlightBuilder.h"

#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture.h"
#include "game/track/RuntimeMaterials.h"
#include "game/trains/RailVehicle.h"

namespace Railway {

namespace {

// Metres.
constexpr float FaceSink = 0.05f;  ///< lamps sit this far into the body's farthest point
// Limits for an end face: at least NearestFace from the middle, and at least CouplerReach short of
// the coupler, so a part that sticks out cannot carry the lamps past it.
constexpr float NearestFace = 1, CouplerReach = 0.3f;
constexpr float LowestRoof = 2.5f, HighestRoof = 6;
constexpr float BareCouplerReach = 0.6f, BareRoof = 4.2f;  ///< for a vehicle that shows no mesh
constexpr float TopLampSetBack = 0.25f, TopLampBelowRoof = 0.55f, TopLampAboveLamps = 1;
constexpr float GlowStandOff = 0.12f, BeamStandOff = 0.2f;

// In lamp diameters.
constexpr float TopLampScale = 1.25f;
constexpr float LampGlow = 6, TopLampGlow = 8, TailGlow = 4.5f;

constexpr Color BeamColor{1, 0.95f, 0.85f};
constexpr float BeamCoreShare = 0.4f;
constexpr int GlowQueue = 3100;  ///< after glass and other transparent things

struct LampLook {
    std::shared_ptr<Material> lamp, glow;
};
struct SharedLooks {
    LampLook white, red;
};

std::optional<SharedLooks> sharedLooks;
const StartupHook resetHook(StartupHook::Reset, [] { sharedLooks.reset(); });

std::shared_ptr<Texture> MakeRadialGlow() {
    constexpr int Size = 64;
    constexpr float PeakAlpha = 0.95f;
    auto texture = Texture::Create("HeadlightGlow", Size, Size);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            // Half a pixel is added to sample pixel centres, which makes the disc symmetric:
            // pixels 0 and 63 lie equally far from the middle.
            const float fromCenter = Distance((Vec2(x, y) + 0.5f) / static_cast<float>(Size), Vec2(0.5f));
            // Only the alpha varies, so the material's colour tints the glow. Halfway to the rim
            // it is 0.95 * 0.25, about 0.24. Without Clamp01 the square would make the negative
            // values in the corners positive and light them up.
            texture->SetPixel(x, y, Color::White.WithAlpha(PeakAlpha * Square(Clamp01(1 - 2 * fromCenter))));
        }
    }
    return texture;
}

const SharedLooks& Looks() {
    if (sharedLooks) return *sharedLooks;
    // The texture is made once, in the capture, so the white and the red glow share it.
    const auto look = [radial = MakeRadialGlow()](Color lamp, Color glow) {
        LampLook made{RuntimeMaterials::Unlit(lamp), RuntimeMaterials::Unlit(glow)};
        made.glow->texture = radial;
        made.glow->twoSided = false;  // or the driver would see it from behind
        made.glow->renderQueue = GlowQueue;
        return made;
    };
    return sharedLooks.emplace(look({4, 3.8f, 3.3f}, {1, 0.95f, 0.8f, 0.8f}),
                               look({3, 0.3f, 0.2f}, {1, 0.2f, 0.12f, 0.7f}));
}

Object& AddPiece(Object& root, Primitive shape, const char* name, const std::shared_ptr<Material>& material,
                 Vec3 position, Quat rotation, Vec3 scale) {
    MeshRenderer& renderer = Primitives::Create(shape, name, &root, material);
    renderer.shadows = ShadowCasting::Off;
    renderer.receiveShadows = false;
    renderer.Owner().SetLocalPose(position, rotation);
    renderer.Owner().SetLocalScale(scale);
    return renderer.Owner();
}

}  // namespace

// Keeps a reference to the headlights, so the builder must not outlive them. MeasureBody comes
// last because it needs both forward and railHead.
HeadlightBuilder::HeadlightBuilder(const LocoHeadlights& headlights, const RailVehicle& vehicle)
    : headlights(headlights), forward(LookRotation(ToVector(vehicle.modelForward))),
      railHead(-ToVector(vehicle.modelForward) * vehicle.longitudinalOffset - Axis::Up * vehicle.heightOffset) {
    MeasureBody(vehicle);
}

void HeadlightBuilder::MeasureBody(const RailVehicle& vehicle) {
    // Read from the right: world to vehicle space, then the origin moves to the rail head, then
    // the model's front turns to +z.
    const Mat4 toTrackFrame = Compose({}, Inverse(forward)) * Compose(-railHead) * vehicle.Owner().WorldToLocal();
    Bounds body;
    for (const MeshRenderer* renderer : vehicle.Owner().GetAllInChildren<MeshRenderer>())
        if (const auto& mesh = renderer->GetMesh())
            body.Include(mesh->LocalBounds().Transformed(toTrackFrame * renderer->Owner().LocalToWorld()));

    // With the coupler at 8 m, a body that reaches 7.5 m gets its face at 7.45, one that reaches
    // 8.1 m is held at 7.7, and a vehicle without meshes gets 7.4.
    const auto face = [&](float extent, float coupler) {
        return body.IsEmpty() ? coupler - BareCouplerReach
                              : Clamp(extent - FaceSink, NearestFace, coupler - CouplerReach);
    };
    // The rear extent lies on the negative z side; negating it gives a positive distance, like the
    // front's.
    faces = {face(body.max.z, vehicle.frontCouplerDistance), face(-body.min.z, vehicle.rearCouplerDistance)};
    roof = body.IsEmpty() ? BareRoof : Clamp(body.max.y, LowestRoof, HighestRoof);
}

LocoHeadlights::EndLamps HeadlightBuilder::BuildEnd(Object& root, int end) const {
    const LocoHeadlights::EndSet set = headlights.SetFor(end);
    // Turns +z away from the vehicle at either end, so the same offsets serve both. The end must
    // be 0 or 1, as it also indexes the faces.
    const Quat outward = end == 0 ? forward : forward * Euler(0, 180, 0);
    const auto onFace = [&](float right, float height, float inset) {
        return railHead + outward * Vec3(right, height, faces[end] - inset);
    };
    const auto addLamp = [&](std::vector<Ref<Object>>& to, std::vector<Ref<Object>>& glows, const LampLook& look,
                             Vec3 at, float size, float glow) {
        // The sphere is flattened to half its depth. For a 0.28 m lamp it reaches 0.07 m forward
        // of its centre, so the glow, 0.12 m out, stands clear of it.
        to.push_back(AddPiece(root, Primitive::Sphere, "Lamp", look.lamp, at, outward, {size, size, size / 2}));
        glows.push_back(AddPiece(root, Primitive::Quad, "Glow", look.glow, at + outward * Axis::Forward * GlowStandOff,
                                 outward * Euler(0, 180, 0), Vec3(glow)));
    };

    LocoHeadlights::EndLamps lamps;
    // Only this pair gets beams; the top lamp below is added without one.
    for (const float side : {1.f, -1.f}) {
        const Vec3 lamp = onFace(side * set.lampSpread, set.lampHeight, set.faceInset);
        addLamp(lamps.white, lamps.halos, Looks().white, lamp, set.lampSize, set.lampSize * LampGlow);
        lamps.beams.push_back(AddBeam(root, lamp, outward));
        if (set.tail)
            addLamp(lamps.red, lamps.redHalos, Looks().red,
                    onFace(side * set.tailSpread, set.tailHeight, set.tailInset), set.tailSize,
                    set.tailSize * TailGlow);
    }
    if (set.topLamp) {
        // A roof at 4.2 m puts the lamp at 3.65. A roof at 2.5 m would give 1.95, so with lamps at
        // 1.35 the second term wins and keeps it at 2.35. A positive topLampHeight overrides both.
        const float fitted = std::max(roof - TopLampBelowRoof, set.lampHeight + TopLampAboveLamps);
        const float height = set.topLampHeight > 0 ? set.topLampHeight : fitted;
        // The side is given as seen by somebody facing this end, whose right is the left of the
        // outward direction, hence the minus. The glow scales with the ordinary lamp size: 0.28 m
        // gives a top lamp of 0.35 and a glow of 2.24.
        addLamp(lamps.white, lamps.halos, Looks().white,
                onFace(-set.topLampSide, height, TopLampSetBack + set.topLampInset), set.lampSize * TopLampScale,
                set.lampSize * TopLampGlow);
    }
    return lamps;
}

Light& HeadlightBuilder::AddBeam(Object& root, Vec3 position, Quat outward) const {
    Object& object = root.AddChild("Headlight beam", position + outward * Axis::Forward * BeamStandOff,
                                   outward * Euler(headlights.beamPitch, 0, 0));
    Light& beam = object.Add<Light>(LightType::Spot);
    beam.color = BeamColor;
    beam.range = headlights.headlightRange;
    beam.spotAngle = headlights.beamAngle;
    // The bright core of the cone: 34 degrees across gives a core of 13.6.
    beam.innerSpotAngle = headlights.beamAngle * BeamCoreShare;
    beam.castsShadows = false;
    return beam;
}

}  // namespace Railway

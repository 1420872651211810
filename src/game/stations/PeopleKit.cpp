/*
 * People are assembled here from coloured boxes and kept as shared meshes, one set per variant.
 * The variant number seeds the random choice of clothes, hair and size, so the same number gives
 * the same person in every pose. An accessor wraps the number, looks in the cache and builds a
 * figure only if the slot is empty. Building goes through one shared mesh builder, so a figure
 * must be finished before the next is started.
 */
#include "game/stations/PeopleKit.h"

#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/track/LowPolyMesh.h"
#include "game/track/LowPolyPalette.h"

#include <algorithm>
#include <array>

namespace Railway::Game {

namespace {

constexpr int SitSteps = 10;
constexpr float StrideLength = 1.3f;  // metres covered by one walking cycle
constexpr float HipHeight = 0.88f;
constexpr Vec3 HangingThigh{0, -0.4f, 0};  // from the hip to the knee of one who stands
constexpr float ThighLength = -HangingThigh.y;
// A seated hip is at 0.88 - 0.4 = 0.48, and half of the 0.15 thick thigh below it leaves 0.405. It
// must change along with the leg boxes.
constexpr float SeatedThighUnderside = 0.405f;
constexpr Vec3 RightShoulder{0.285f, 1.42f, 0};
constexpr bool OpenBottom = false;

constexpr Color Jackets[] = {
    {0.16f, 0.20f, 0.30f}, {0.55f, 0.12f, 0.12f}, {0.20f, 0.42f, 0.72f}, {0.24f, 0.40f, 0.26f},
    {0.85f, 0.62f, 0.18f}, {0.32f, 0.32f, 0.34f}, {0.12f, 0.12f, 0.13f}, {0.60f, 0.36f, 0.60f},
    {0.82f, 0.82f, 0.80f}, {0.48f, 0.30f, 0.18f}, {0.10f, 0.45f, 0.50f}, {0.88f, 0.40f, 0.35f},
};
constexpr Color Pants[] = {
    {0.12f, 0.14f, 0.20f}, {0.20f, 0.27f, 0.42f}, {0.15f, 0.15f, 0.16f},
    {0.36f, 0.33f, 0.28f}, {0.30f, 0.34f, 0.40f}, {0.42f, 0.38f, 0.30f},
};
constexpr Color Hair[] = {
    {0.12f, 0.08f, 0.05f}, {0.30f, 0.20f, 0.12f}, {0.55f, 0.40f, 0.22f},
    {0.82f, 0.70f, 0.45f}, {0.06f, 0.06f, 0.06f}, {0.60f, 0.60f, 0.60f},
};
constexpr Color Skin[] = {{0.95f, 0.80f, 0.68f}, {0.90f, 0.72f, 0.58f}, {0.78f, 0.58f, 0.44f}, {0.98f, 0.86f, 0.76f}};
constexpr Color Shoes[] = {{0.10f, 0.09f, 0.08f}, {0.35f, 0.22f, 0.12f}, {0.90f, 0.90f, 0.88f}};
constexpr Color Eyes{0.08f, 0.08f, 0.10f}, DarkZip{0.25f, 0.25f, 0.27f}, LightZip{0.85f, 0.85f, 0.82f};

struct Look {
    Color jacket, zip, pants, hair, skin, shoes;
    Color extra;  ///< hat, backpack and bag
    float height = 1, width = 1;
    bool longHair = false, hat = false, backpack = false, bag = false;

    Vec3 Scale() const { return {width, height, 1}; }
};

struct Pose {
    float swing = 0;  ///< of the stride, -1..1; positive puts the left foot forward
    float sit = 0;    ///< 0..1
    bool arms = true;
};

// Slots stay null until first asked for. `sitting[i]` holds step i + 1, because step 0 is the
// standing mesh.
struct Meshes {
    std::shared_ptr<Mesh> standing, body, arm;
    std::array<std::shared_ptr<Mesh>, PeopleKit::WalkFrames> walking;
    std::array<std::shared_ptr<Mesh>, SitSteps> sitting;
};

std::array<Meshes, PeopleKit::Variants> cache;
/// Cleared and filled again for every mesh, so that building one allocates only the finished mesh.
LowPolyMesh mb;

const StartupHook resetHook(StartupHook::Reset, &PeopleKit::ResetStatics);

int Wrap(int index, int count) {
    // The remainder of a negative number is negative in C++, so the count is added before the
    // second one: -1 of 8 becomes 7.
    return (index % count + count) % count;
}

Look MakeLook(int variant) {
    // The draws below share one sequence, so adding, removing or reordering one changes the later
    // features of existing variants.
    RandomGenerator random(Wrap(variant, PeopleKit::Variants) * 7919 + 17);
    Look look;
    look.jacket = random.Pick(Jackets);
    look.pants = random.Pick(Pants);
    look.hair = random.Pick(Hair);
    look.skin = random.Pick(Skin);
    look.shoes = random.Pick(Shoes);
    look.height = random.Range(0.92f, 1.08f);
    look.width = random.Range(0.92f, 1.08f);
    look.longHair = random.Chance(0.4f);
    // The chance is drawn before long hair is tested, so the sequence advances equally for
    // everyone.
    look.hat = random.Chance(0.18f) && !look.longHair;
    look.backpack = random.Chance(0.25f);
    look.bag = random.Chance(0.25f);
    // This weighs the jacket's brightness so that the zip contrasts with it: {0.85, 0.62, 0.18}
    // gives about 0.64 and gets the dark zip.
    look.zip = 0.299f * look.jacket.r + 0.587f * look.jacket.g + 0.114f * look.jacket.b > 0.5f ? DarkZip : LightZip;
    look.extra = random.Pick(Jackets);
    return look;
}

Mat4 TurnAbout(Vec3 pivot, Quat rotation) {
    // Read from the right: the pivot moves to the origin, the turn happens there, and the pivot
    // moves back, so it stays fixed.
    return Compose(pivot, rotation) * Compose(-pivot);
}

/// Puts one look together in one pose.
class Figure {
public:
    Figure(int variant, Pose figurePose)
        : look(MakeLook(variant)), pose(figurePose), thighTurn(Euler(-90 * pose.sit, 0, 0)),
          thigh(thighTurn * HangingThigh),
          // The hips drop as the thighs rise, so that the feet stay on the ground.
          root(Compose({}, {}, look.Scale()) * Compose({0, -(ThighLength + thigh.y), 0})) {
        // The builder still holds the boxes of the figure built before.
        mb.Clear();
    }

    std::shared_ptr<Mesh> Whole(std::string name) {
        for (const float side : {-1.f, 1.f}) pose.sit > 0 ? AddBentLeg(side) : AddStraightLeg(side);
        // Straight legs leave their own swing in the transform, which the trunk and head must not
        // inherit.
        mb.xf = root;
        AddTrunk();
        AddHead();
        look.hat ? AddHat() : AddHair();
        for (const float side : {-1.f, 1.f}) {
            // Each arm swings against the leg on its own side, and both tilt by up to 28 degrees
            // as the figure sits down.
            const Quat turn = Euler(pose.swing * -22 * side - pose.sit * 28, 0, side * 4);
            if (pose.arms) AddArm(Compose(RightShoulder * Vec3(side, 1, 1), turn));
        }
        // The last arm left its shoulder transform behind, and the bag would otherwise hang from
        // that.
        mb.xf = root;
        if (look.bag && !look.backpack) AddBag();
        mb.xf = Mat4(1);
        return mb.ToMesh(std::move(name));
    }

    // The arm's origin is the shoulder joint, so it fits an armless body when placed at
    // `ShoulderPos`. Only the look's scale is applied, as a standing root has no drop.
    std::shared_ptr<Mesh> LooseArm(std::string name) {
        AddArm(Mat4(1));
        mb.xf = Mat4(1);
        return mb.ToMesh(std::move(name));
    }

private:
    void AddStraightLeg(float side) {
        const float x = side * 0.1f;
        mb.xf = root * TurnAbout({x, HipHeight, 0}, Euler(pose.swing * 26 * side, 0, 0));
        mb.Box({x, 0.48f, 0}, {0.15f, 0.8f, 0.17f}, look.pants);
        AddShoe({x, HipHeight - ThighLength, 0});
    }

    void AddBentLeg(float side) {
        // The knee follows the turning thigh while the shin below stays upright. Fully seated, it
        // is level with the hip and the root's drop of 0.4 brings it back to 0.48.
        const Vec3 hip{side * 0.1f, HipHeight, 0}, knee = hip + thigh;
        mb.xf = root;
        mb.Box(hip + thigh / 2.f, {0.15f, 0.43f, 0.15f}, look.pants, thighTurn);
        mb.Box(knee + Vec3(0, -0.19f, 0), {0.15f, 0.45f, 0.16f}, look.pants);
        AddShoe(knee);
    }

    // The standing knee is at 0.48, so the shoe's centre is at 0.045 and its sole, half of 0.09
    // lower, rests exactly on the ground.
    void AddShoe(Vec3 knee) { mb.Box(knee + Vec3(0, -0.435f, 0.035f), {0.14f, 0.09f, 0.27f}, look.shoes); }

    void AddTrunk() {
        mb.Box({0, 1.15f, 0}, {0.44f, 0.6f, 0.25f}, look.jacket);
        mb.Box({0, 0.87f, 0}, {0.48f, 0.05f, 0.29f}, look.jacket * 0.8f);
        // The jacket's front is at z = 0.125 and the zip starts at 0.12, so it is sunk in slightly
        // and leaves no gap.
        mb.Box({0, 1.14f, 0.135f}, {0.028f, 0.54f, 0.03f}, look.zip, {}, OpenBottom);
        for (const float pocket : {-0.12f, 0.12f})
            mb.Box({pocket, 0.98f, 0.135f}, {0.1f, 0.014f, 0.03f}, look.jacket * 0.7f, {}, OpenBottom);
        mb.Box({0, 1.47f, -0.01f}, {0.32f, 0.07f, 0.21f}, look.jacket * 0.85f);
        if (look.backpack) mb.Box({0, 1.15f, -0.21f}, {0.32f, 0.4f, 0.16f}, look.extra);
    }

    void AddHead() {
        mb.Box({0, 1.5f, 0}, {0.1f, 0.08f, 0.1f}, look.skin);
        mb.Box({0, 1.65f, 0.005f}, {0.22f, 0.26f, 0.23f}, look.skin);
        for (const float eye : {-0.05f, 0.05f})
            mb.Box({eye, 1.67f, 0.13f}, {0.032f, 0.032f, 0.03f}, Eyes, {}, OpenBottom);
    }

    void AddHat() {
        mb.Box({0, 1.8f, -0.005f}, {0.26f, 0.12f, 0.27f}, look.extra);
        mb.Box({0, 1.88f, -0.005f}, {0.18f, 0.05f, 0.19f}, look.extra * 0.85f);
    }

    void AddHair() {
        const float back = look.longHair ? 0.36f : 0.2f, sides = look.longHair ? 0.3f : 0.14f;
        mb.Box({0, 1.795f, -0.025f}, {0.26f, 0.1f, 0.21f}, look.hair);
        // The centre moves with the length so that the top stays at 1.8: long hair ends at 1.44,
        // short hair at 1.6.
        mb.Box({0, 1.8f - back / 2, -0.125f}, {0.29f, back, 0.05f}, look.hair);
        for (const float x : {-0.13f, 0.13f}) mb.Box({x, 1.79f - sides / 2, -0.03f}, {0.03f, sides, 0.14f}, look.hair);
        mb.Box({0, 1.765f, 0.132f}, {0.24f, 0.08f, 0.035f}, look.hair, {}, OpenBottom);
    }

    void AddBag() {
        mb.Box({-0.27f, 0.95f, 0.03f}, {0.09f, 0.26f, 0.3f}, look.extra * 0.8f);
        mb.Box({0, 1.2f, 0.14f}, {0.5f, 0.03f, 0.03f}, look.extra * 0.6f, Euler(0, 0, -42), OpenBottom);
    }

    void AddArm(const Mat4& shoulder) {
        mb.xf = root * shoulder;
        mb.Box({0, -0.25f, 0}, {0.12f, 0.52f, 0.14f}, look.jacket);
        mb.Box({0, -0.55f, 0.01f}, {0.09f, 0.12f, 0.1f}, look.skin);
    }

    // Members are initialised in this order, and the constructor needs it: the thigh's turn comes
    // from the pose, the thigh from that turn, and the root from the look and the thigh.
    Look look;
    Pose pose;
    Quat thighTurn;
    Vec3 thigh;  ///< from the hip to the knee
    Mat4 root;
};

}  // namespace

void PeopleKit::ResetStatics() {
    // The accessors return references to these slots, so a reference kept across a reset reads
    // null. A copied pointer keeps its mesh.
    cache = {};
}

const std::shared_ptr<Mesh>& PeopleKit::Standing(int variant) {
    variant = Wrap(variant, Variants);
    auto& mesh = cache[variant].standing;
    if (!mesh) mesh = Figure(variant, {}).Whole(Format("Person {0}", variant));
    return mesh;
}

const std::shared_ptr<Mesh>& PeopleKit::Walking(int variant, int frame) {
    variant = Wrap(variant, Variants);
    auto& frames = cache[variant].walking;
    // All frames are built together, so the first one tells whether the whole set exists.
    if (!frames[0]) {
        for (int i = 0; i < WalkFrames; ++i) {
            // Frame 0 has the legs together, a quarter of the cycle has the left foot furthest
            // forward, and three quarters the right.
            const Pose stride{.swing = std::sin(i * Tau / WalkFrames)};
            frames[i] = Figure(variant, stride).Whole(Format("Walker {0}/{1}", variant, i));
        }
    }
    return frames[Wrap(frame, WalkFrames)];
}

int PeopleKit::WalkFrame(float walked) {
    // The number keeps growing with the distance, and `Walking` wraps it. 0.65 m is half a cycle,
    // hence half of the frames.
    return FloorToInt(walked / StrideLength * WalkFrames);
}

const std::shared_ptr<Mesh>& PeopleKit::Sitting(int variant, float progress) {
    // Rounding limits the poses to be built: 0.37 gives step 4, and 0.04 gives step 0, which has
    // no slot of its own and must return before the index below.
    const int step = RoundToInt(Clamp01(progress) * SitSteps);
    if (step == 0) return Standing(variant);
    variant = Wrap(variant, Variants);
    auto& mesh = cache[variant].sitting[step - 1];
    if (!mesh) mesh = Figure(variant, {.sit = 1.f * step / SitSteps}).Whole(Format("Sit {0}/{1}", variant, step));
    return mesh;
}

float PeopleKit::SeatHeight(int variant) {
    // Only the height scale acts on y, so a person of height 1.08 needs about 0.437.
    return SeatedThighUnderside * MakeLook(variant).height;
}

const std::shared_ptr<Mesh>& PeopleKit::Body(int variant) {
    variant = Wrap(variant, Variants);
    auto& mesh = cache[variant].body;
    if (!mesh) mesh = Figure(variant, {.arms = false}).Whole(Format("Body {0}", variant));
    return mesh;
}

const std::shared_ptr<Mesh>& PeopleKit::Arm(int variant) {
    variant = Wrap(variant, Variants);
    auto& mesh = cache[variant].arm;
    if (!mesh) mesh = Figure(variant, {}).LooseArm(Format("Arm {0}", variant));
    return mesh;
}

Vec3 PeopleKit::ShoulderPos(int variant, int side) {
    // A side of -1 mirrors the right shoulder to the left. The scale must match the one built into
    // the body and arm meshes, or the joint would come apart.
    return RightShoulder * Vec3(side, 1, 1) * MakeLook(variant).Scale();
}

Object& PeopleKit::SpawnStanding(Object& parent, int variant) {
    return LowPolyPalette::Spawn(parent, "Person", Standing(variant)).Owner();
}

}  // namespace Railway::Game

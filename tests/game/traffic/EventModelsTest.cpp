/*
 * Builds the figures and props of the track events and checks their size, lettering, colours and
 * placement. Most tests call the model builders directly and inspect the renderers, meshes and
 * materials beneath the returned object; the last spawns whole repair works on a curved track and
 * searches the children of their root. Materials and meshes are compared by pointer where sharing
 * matters, and by content where two separate builds must agree.
 */
#include "game/traffic/events/EventModels.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "game/track/LowPolyPalette.h"
#include "game/traffic/TrackEvents.h"
#include "support/TestGame.h"
#include "support/TrackLayout.h"

#include <gmock/gmock.h>

namespace Railway::Game {
namespace {

class EventModelsTest : public testing::Test {
protected:
    // The order of the result matters: the cow test takes the first renderer for the coat and the
    // second for a marking.
    static std::vector<MeshRenderer*> Parts(const Object& model) { return model.GetAllInChildren<MeshRenderer>(); }
    // These are world bounds. They equal the model's own measures only because the site is left
    // where it was created and the models are built at its origin.
    static Bounds Extent(const Object& model) {
        Bounds extent;
        for (const MeshRenderer* part : Parts(model)) extent.Include(part->WorldBounds());
        return extent;
    }

    TestGame game;
    Object& site = Object::Create("Site");
};

// The road traffic's cars are the stalled car's first choice; this scene has none, so it is the two boxes.
TEST_F(EventModelsTest, EachFigureTakesTheSpaceOfItsParts) {
    // The builder is a function, so that each model comes into being only when its turn comes and
    // is gone before the next.
    struct Case {
        const char* name;
        std::function<Object&(Object&)> build;
        std::size_t parts;
        Bounds extent;
    };
    const Case cases[] = {
        {"cow",
         [](Object& at) -> Object& { return EventModels::Cow(at, 0); },
         10,
         {{-0.375f, -0.02f, -0.98f}, {0.4f, 1.555f, 1.51f}}},
        {"worker",
         [](Object& at) -> Object& { return EventModels::Worker(at, {}); },
         5,
         {{-0.24f, 0, -0.18f}, {0.24f, 1.78f, 0.18f}}},
        {"car",
         [](Object& at) -> Object& { return EventModels::MakeCar(at); },
         2,
         {{-0.9f, 0.3f, -2.1f}, {0.9f, 1.55f, 2.1f}}},
        {"speed sign",
         [](Object& at) -> Object& { return EventModels::SpeedSign(at, {}, "25"); },
         3,
         {{-0.4f, 0, -0.1f}, {0.4f, 2.8f, 0.035f}}},
    };
    for (const Case& c : cases) {
        Object& model = c.build(site);
        EXPECT_EQ(Parts(model).size(), c.parts) << c.name;
        const Bounds extent = Extent(model);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(extent.min[axis], c.extent.min[axis], 0.005f) << c.name << " axis " << axis;
            EXPECT_NEAR(extent.max[axis], c.extent.max[axis], 0.005f) << c.name << " axis " << axis;
        }
        // Destroyed at once rather than at the end of a frame, since no frame runs between the
        // cases.
        model.DestroyNow();
    }
}

TEST_F(EventModelsTest, TheSpeedSignIsLetteredInBlackFacingTheTrain) {
    const Object& sign = EventModels::SpeedSign(site, {3.2f, -0.3f, -25}, "25");
    const TextMesh* text = sign.GetInChildren<TextMesh>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text(), "25");
    EXPECT_EQ(text->Format().fontSize, 64);
    EXPECT_FLOAT_EQ(text->Format().characterSize, 0.06f);
    EXPECT_TRUE(text->Format().bold);
    EXPECT_EQ(text->color, Color::Black);
    const Vec3 face = text->Owner().Position();
    // The text sits 2.4 m above the foot of the sign and 0.11 m towards -z. The sign's parts reach
    // to -0.1, so the letters stand a centimetre clear of them and are not buried in the plate.
    EXPECT_NEAR(Distance(face, Vec3(3.2f, 2.1f, -25.11f)), 0, 1e-4f);
}

// Only the pale coat has dark markings. Every colour is one shared material.
TEST_F(EventModelsTest, CowsComeInFourCoatsThatShareTheirMaterials) {
    // The cows are left alive through the loop, so their materials are too, and an address in the
    // set cannot come to mean a second material.
    std::set<const Material*> coats;
    // The coat is drawn at random. Were the four equally likely, 40 cows would miss one of them
    // about 4 times in 100,000 runs.
    for (int i = 0; i < 40; ++i) {
        const std::vector<MeshRenderer*> parts = Parts(EventModels::Cow(site, 0));
        const Color coat = parts[0]->GetMaterial()->color, marking = parts[1]->GetMaterial()->color;
        EXPECT_THAT(EventModels::CowColors, testing::Contains(coat));
        const Color dark{0.15f, 0.12f, 0.1f}, light{0.9f, 0.88f, 0.84f};
        EXPECT_EQ(marking, coat == EventModels::CowColors[3] ? dark : light);
        // Pointer equality: asking for the same colour again must hand out the very material the
        // cow wears, not an equal copy.
        EXPECT_EQ(parts[0]->GetMaterial(), EventModels::M(coat));
        coats.insert(parts[0]->GetMaterial().get());
    }
    EXPECT_EQ(coats.size(), 4u);
    EXPECT_FLOAT_EQ(EventModels::M(Color::White)->smoothness, 0.25f);
}

// The crowns come from a fixed seed: a new game builds them anew, and the same.
TEST_F(EventModelsTest, TheFallenTreeIsTheSameAtEveryStart) {
    // The meshes come back alternately as log 0, crown 0, log 1, crown 1, log 2, crown 2, so even
    // indices are logs and odd ones crowns. The comparisons below count on this order.
    const auto build = [] {
        Object& tree = Object::Create("Tree");
        std::vector<std::shared_ptr<Mesh>> meshes;
        for (int i = 0; i < 3; ++i) {
            meshes.push_back(EventModels::Log(tree, i).Get<MeshRenderer>()->GetMesh());
            meshes.push_back(EventModels::Crown(tree, i).Get<MeshRenderer>()->GetMesh());
        }
        return meshes;
    };
    // Holding shared pointers keeps the first meshes alive across the restart. Otherwise a new
    // mesh could land at an old address and look like the same one.
    const std::vector<std::shared_ptr<Mesh>> first = build();
    EXPECT_EQ(first[2], first[4]) << "the plain logs share one mesh";
    EXPECT_NE(first[0], first[2]) << "the first log has the roots";
    game.Restart();
    const std::vector<std::shared_ptr<Mesh>> second = build();
    // Different pointers prove that the restart really led to new meshes; equal vertex counts and
    // bounds then show that they came out alike.
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_NE(first[i], second[i]) << i;
        EXPECT_EQ(first[i]->VertexCount(), second[i]->VertexCount()) << i;
        EXPECT_EQ(first[i]->LocalBounds().min, second[i]->LocalBounds().min) << i;
        EXPECT_EQ(first[i]->LocalBounds().max, second[i]->LocalBounds().max) << i;
    }
}

// Bark, cut wood, earth and its darker roots, and the three greens of the leaves, each a slot of the palette.
TEST_F(EventModelsTest, TheFallenTreeIsPaintedFromThePalette) {
    // Packs a colour into one integer, so that colours can be kept in a set and compared exactly.
    const auto rgb = [](Color32 c) { return c.r << 16 | c.g << 8 | c.b; };
    const auto key = [&rgb](Color c) {  // the palette rounds ties to even
        // The rounding must match the palette's, or a tie would land one step off: the 0.3 in the
        // middle green gives 76.5, which becomes 76 and not 77.
        const auto byte = [](float channel) { return RoundToInt<std::uint8_t>(channel * 255); };
        return rgb({byte(c.r), byte(c.g), byte(c.b)});
    };
    const Color earth{0.36f, 0.27f, 0.18f};
    const int bark = key(Color{0.33f, 0.24f, 0.17f}), wood = key(Color{0.86f, 0.72f, 0.5f});
    // Whole sets are compared later, so a colour too many fails just as a missing one does. Only
    // the first log may show earth.
    const std::set<int> log = {bark, wood}, rootLog = {bark, wood, key(earth), key(earth.Shaded(0.8f))};
    const std::set<int> crown = {bark, key(Color{0.22f, 0.42f, 0.16f}), key(Color{0.3f, 0.5f, 0.2f}),
                                 key(Color{0.18f, 0.34f, 0.14f})};
    Object& tree = Object::Create("Tree");
    const std::pair<Object&, std::set<int>> parts[] = {
        {EventModels::Log(tree, 0), rootLog},
        {EventModels::Log(tree, 1), log},
        {EventModels::Crown(tree, 0), crown},
    };
    const std::shared_ptr<Texture> palette = LowPolyPalette::Material()->texture;
    for (const auto& [part, colours] : parts) {
        const MeshRenderer& shown = *part.Get<MeshRenderer>();
        EXPECT_EQ(shown.GetMaterial(), LowPolyPalette::Material()) << part.name;
        EXPECT_EQ(shown.shadows, ShadowCasting::On) << part.name;
        const MeshData& mesh = shown.GetMesh()->Data();
        // With no vertex colours in the mesh, the texture coordinates alone decide what is
        // painted.
        EXPECT_TRUE(mesh.colors.empty()) << part.name;
        std::set<int> painted;
        // Each u picks a column of the palette: scaled by its size and rounded down, it gives the
        // pixel, and row 0 is enough to read the colour.
        for (const Vec2 uv : mesh.uvs)
            painted.insert(rgb(palette->GetPixel(FloorToInt(uv.x * LowPolyPalette::Size), 0)));
        EXPECT_EQ(painted, colours) << part.name;
    }
}

// On a right-hand circle of 200 m, which centres at (200, 0, 0): what lies along the works keeps its distance from the
// line and faces along it, and what stands before them stays on the straight of the start.
TEST_F(EventModelsTest, RepairWorksFollowTheCurveButTheirSignsStandStraight) {
    // The curve is tight enough to tell the two layouts apart: something set out straight ahead
    // would be about 40 * 40 / (2 * 200) = 4 m off the line after 40 m.
    constexpr float Radius = 200;
    TrackLayout track;
    const TrackCursor start(track.Loop(Radius).front(), 0, 1);
    TrackEvents& events = Object::Create("Events").Add<TrackEvents>();
    events.Spawn(TrackEvents::Type::Repair, start);
    const Object& root = *TrackEvents::CurrentRoot();
    // Distance on the ground to the nearest point of the rails, with height left out. A point with
    // no track within 10 m has no value to take, which ends the test with an exception.
    const auto fromLine = [](Vec3 point) {
        return Length(Flat(point - RailNetwork::FindClosestPoint(point, 10).value().Position()));
    };

    int cones = 0;
    for (const Object* child : root.Children()) {
        // The name alone is that of a basic shape, so the width of 0.35 singles out the cones.
        if (child->name == "Cylinder" && std::abs(child->LocalScale().x - 0.35f) < 1e-4f) {
            ++cones;
            EXPECT_NEAR(fromLine(child->Position()), 2.6f, 0.01f) << "cone " << cones;
        }
        if (child->name == "Sign" || child->name == "Warning") {
            // Local to the root, whose frame is that of the start: 25 m before it and 3.2 m to
            // either side, whatever the curve does further on.
            const Vec3 place = child->LocalPosition();
            EXPECT_NEAR(place.z, -25, 1e-4f) << child->name;
            EXPECT_NEAR(std::abs(place.x), 3.2f, 1e-4f) << child->name;
        }
    }
    // Also guards the loop above, which would pass without a single check if no child matched.
    EXPECT_EQ(cones, 50);

    const Object* pile = nullptr;
    for (const Object* child : root.Children())
        if (child->name == "Cube" && child->LocalScale() == Vec3(2.6f, 0.5f, 6)) pile = child;
    ASSERT_NE(pile, nullptr);
    EXPECT_NEAR(fromLine(pile->Position()), 4, 0.01f);
    // Points from the centre of the circle out to the pile, so its negative points inwards. A dot
    // product of 1 with the pile's right means that the pile has turned with the curve instead of
    // keeping the heading of the start.
    const Vec3 across = Normalized(Flat(pile->Position() - Vec3(Radius, 0, 0)));
    EXPECT_NEAR(Dot(pile->Rotation() * Axis::Right, -across), 1, 1e-3f) << "its right points into the curve";
    events.Clear();
}

}  // namespace
}  // namespace Railway::Game

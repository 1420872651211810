/*
 * Samples the track on both sides of a zone's cursor into one line of points, which then gives the
 * zone's centre, its extent and the place of its markers. Enabled zones register in a shared list
 * that Nearest searches. OnStart builds the points before the markers that are laid along them,
 * and fills in the label last. The label is refreshed when the language changes or the game
 * becomes ready, because the name comes from the catalogue.
 */
#include "game/track/CargoStation.h"

#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Resources.h"
#include "engine/sound/AudioClip.h"
#include "game/core/CatalogDefinitions.h"
#include "game/core/GameCatalog.h"
#include "game/core/RailwayGame.h"
#include "game/localisation/Loc.h"
#include "game/track/RuntimeMaterials.h"
#include "game/track/TrackPathWalker.h"

#include <algorithm>

namespace Railway {

using namespace Game;

namespace {

// Metres.
constexpr float PointSpacing = 2;
constexpr float BoundsSlack = 1;
constexpr float BandLift = 0.06f;
constexpr float BandWidth = 2.2f;
constexpr float BoardSideOffset = 4.5f;
constexpr float BoardHeight = 3.6f;
constexpr float TextBeforeBoard = 0.08f;
// Half the post's height, so that its lower end stands at the level of the track point.
constexpr float PostHeight = 1.6f;  // of its centre
constexpr Vec3 PostSize{0.2f, 3.2f, 0.2f};
constexpr Vec3 BoardSize{5.5f, 1.3f, 0.12f};

constexpr size_t HeadingPoint = 4;  // the board stands square to the line from the first point to this one
constexpr Color BoardColor{0.08f, 0.2f, 0.35f};
constexpr Color PostColor{0.55f, 0.57f, 0.6f};

std::vector<Ref<CargoStation>> all;

const StartupHook resetHook(StartupHook::Reset, [] { all.clear(); });

/// What the markers of all zones share.
struct MarkerMaterials final : SceneSystem {
    std::shared_ptr<Material> fallbackMaterial = RuntimeMaterials::UnlitBase()->Copy("CargoZone (auto)");
    std::shared_ptr<Material> postMaterial = RuntimeMaterials::Lit(PostColor);
};

/// Appends points along the track ahead of the cursor; both ends of every span are among them.
void Sample(const TrackCursor& from, float length, std::vector<Vec3>& points) {
    TrackPathWalker walker;
    walker.Walk(from, length);
    for (const TrackSpan& span : walker.Spans()) {
        // A span of 5 m gets three steps and so four points. At least one step keeps the division
        // below valid for a very short span.
        const int steps = std::max(1, CeilToInt(span.Length() / PointSpacing));
        for (int i = 0; i <= steps; ++i) {
            const float share = static_cast<float>(i) / static_cast<float>(steps);
            points.push_back(span.segment->GetPosition(Lerp(span.from, span.to, share)));
        }
    }
}

MeshRenderer& AddBlock(Object& parent, std::string name, Vec3 center, Quat rotation, Vec3 size,
                       std::shared_ptr<Material> material) {
    Object& block = parent.AddChild(std::move(name));
    block.SetPose(center, rotation);
    block.SetLocalScale(size);
    return block.Add<MeshRenderer>(Primitives::Get(Primitive::Cube), std::move(material));
}

}  // namespace

const std::vector<Ref<CargoStation>>& CargoStation::All() {
    return all;
}

const std::shared_ptr<Material>& CargoStation::PostMaterial() {
    return Scene::System<MarkerMaterials>().postMaterial;
}

CargoStation* CargoStation::Nearest(std::string_view factoryId, Vec3 point, bool (*accepts)(const CargoStation&)) {
    CargoStation* nearest = nullptr;
    for (const Ref<CargoStation>& zone : All()) {
        // References to zones that no longer exist are skipped, and a null accepts admits every
        // zone of the factory. Of two equally near zones the one listed first wins, and without a
        // match the result is null.
        if (!zone || zone->factoryId != factoryId || (accepts && !accepts(*zone))) continue;
        if (!nearest || LengthSquared(zone->Center() - point) < LengthSquared(nearest->Center() - point))
            nearest = zone;
    }
    return nearest;
}

// Null before the game has a catalogue, so callers need a fallback: Kind answers Extractor and
// DisplayName the bare factoryId.
std::shared_ptr<const FactoryDefinition> CargoStation::Definition() const {
    const GameCatalog* catalog = RailwayGame::Instance ? RailwayGame::Instance->Catalog() : nullptr;
    return catalog ? catalog->Factory(factoryId) : nullptr;
}

FactoryKind CargoStation::Kind() const {
    const auto definition = Definition();
    return definition ? definition->kind : FactoryKind::Extractor;
}

std::string CargoStation::DisplayName() const {
    const auto definition = Definition();
    return definition ? definition->LocalizedName() : factoryId;
}

std::shared_ptr<AudioClip> CargoStation::Announcement() const {
    std::shared_ptr<AudioClip> russian = announcement, english = announcementEn;
    // The catalogue's clips are loaded when the zone has neither of its own; a single clip set on
    // the zone is enough to keep them out.
    if (const auto definition = Definition(); definition && !russian && !english) {
        russian = Resources::Load<AudioClip>(definition->announcement);
        english = Resources::Load<AudioClip>(definition->announcementEn);
    }
    // A missing language falls back to the other, so a Russian player hears the English clip when
    // it is the only one. With neither, the result is null.
    return russian && (Loc::IsRussian() || !english) ? russian : english;
}

TrackCursor CargoStation::Cursor() const {
    // Clamping keeps the cursor on the segment when the set distance exceeds its length. The
    // direction 1 makes the forward half the second one in BuildPoints.
    return {segment, segment ? Clamp(distance, 0, segment->Length()) : 0, 1};
}

Vec3 CargoStation::Center() const {
    // The middle sample. With a halfLength of 10 in one span on each side, there are 5 + 6 points,
    // and index 5 is the cursor's own place; halves with unequal numbers of samples shift it.
    return points.empty() ? Owner().Position() : points[points.size() / 2];
}

bool CargoStation::Contains(Vec3 point) const {
    // The box spares distant points the walk over the samples. Distance is measured to samples up
    // to 2 m apart, not to the line between them, so a tolerance below about 1 m would leave gaps
    // along the track.
    return !points.empty() && bounds.Contains(point) && std::ranges::any_of(points, [&](Vec3 sample) {
        return LengthSquared(OnMap(sample - point)) <= Square(trackTolerance);
    });
}

void CargoStation::BuildPoints() {
    const TrackCursor center = Cursor();
    // Without a valid place on the track the zone shrinks to its object's position. That single
    // point also makes OnStart skip the markers, which need two.
    if (!center.IsValid()) {
        points = {Owner().Position()};
        bounds = Bounds::Around(points.front(), Vec3(1));
        return;
    }
    points.clear();
    // The first half is sampled outwards from the centre and then reversed, so that the points run
    // in one direction from end to end, as the band and the board's heading need.
    Sample(center.Reversed(), halfLength, points);
    std::ranges::reverse(points);
    points.pop_back();  // the centre, with which the other half begins
    Sample(center, halfLength, points);

    Bounds tight;
    for (const Vec3& point : points) tight.Include(point);
    // The box must reach at least trackTolerance beyond the samples, or Contains would reject
    // points that are near enough to one of them.
    bounds = tight.Grown(trackTolerance + BoundsSlack);
}

void CargoStation::OnEnable() {
    // The search keeps a zone from being listed twice if it is enabled again while still in the
    // list.
    if (std::ranges::find(all, Ref<CargoStation>(this)) == all.end()) all.push_back(this);
    Loc::Changed.Add(this, &CargoStation::RefreshLabel);
    RailwayGame::Ready.Add(this, &CargoStation::RefreshLabel);
}

void CargoStation::OnDisable() {
    std::erase(all, Ref<CargoStation>(this));
    Loc::Changed.RemoveAll(this);
    RailwayGame::Ready.RemoveAll(this);
}

void CargoStation::OnStart() {
    BuildPoints();
    if (showMarkers && points.size() >= 2) BuildMarkers();
    RefreshLabel();
}

void CargoStation::BuildMarkers() {
    const auto material = markerMaterial ? markerMaterial : Scene::System<MarkerMaterials>().fallbackMaterial;
    BuildBand(material);
    BuildNameBoard(material);
}

void CargoStation::BuildBand(const std::shared_ptr<Material>& material) {
    // A copy is raised, because Center and Contains go on using the points at track height.
    std::vector<Vec3> lifted = points;
    for (Vec3& point : lifted) point.y += BandLift;

    Object& band = Owner().AddChild("Zone");
    // The line takes its facing from the object, so this quarter turn lays the band flat instead
    // of leaving it upright.
    band.SetRotation(Euler(90, 0, 0));
    auto& line = band.Add<LineRenderer>();
    line.SetMaterial(material);
    line.SetPoints(std::move(lifted));
    line.SetWidth(BandWidth);
    line.startColor = line.endColor = zoneColor;
    line.alignment = LineAlignment::Object;
    line.receiveShadows = false;
}

void CargoStation::BuildNameBoard(const std::shared_ptr<Material>& material) {
    // With samples at most 2 m apart, the fifth lies up to 8 m along, which evens out small bends;
    // a shorter list uses its last point.
    const Vec3 along = Flat(points[std::min(points.size() - 1, HeadingPoint)] - points.front());
    // If the two points coincide on the plan there is no direction to normalize, and the forward
    // axis stands in for it.
    const Vec3 right = Normalized(Cross(Axis::Up, LengthSquared(along) < 1e-4f ? Axis::Forward : along));
    const Vec3 foot = points.front() + right * BoardSideOffset;
    const Vec3 boardCenter = foot + Axis::Up * BoardHeight;

    AddBlock(Owner(), "Sign post", foot + Axis::Up * PostHeight, {}, PostSize, PostMaterial());
    MeshRenderer& board = AddBlock(Owner(), "Sign board", boardCenter, LookRotation(-right), BoardSize, material);
    board.SetColor(BoardColor);
    board.Owner().Add<BoxCollider>();

    Object& text = Owner().AddChild("Sign text");
    // The board is 0.12 m thick, so 0.08 m from its centre puts the text 0.02 m in front of the
    // face towards the track. The text looks away from the track, opposite to the board, so that
    // it reads correctly from there.
    text.SetPose(boardCenter - right * TextBeforeBoard, LookRotation(right));
    label = text.Add<TextMesh>("", TextMeshFormat{.fontSize = 48, .characterSize = 0.06f});
}

void CargoStation::RefreshLabel() {
    // There is no label when markers are off or OnStart has not run yet, though the events may
    // already arrive.
    if (label) label->SetText(DisplayName());
}

}  // namespace Railway

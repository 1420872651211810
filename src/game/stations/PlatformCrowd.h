#pragma once

#include "game/Prelude.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class Material;
class Mesh;
class MeshRenderer;
}  // namespace Engine

namespace Railway::Game {

class StationFootpath;

/// Shows a station's waiting passengers on one of its platforms. Its object stands at the centre of the platform's
/// surface, with z along the track.
///
/// The figures only follow the station's stock and never change it. Each walks in from the street, timed to arrive as
/// the stock grows, is lent to a cabin for the ride, and walks off into the town at the other end.
class PlatformCrowd final : public Component {
public:
    /// One figure. It belongs to a crowd, a cabin or the town, and is moved from one to the next.
    struct Person {
        enum class State { Standing, ToPlatform, ToStreet };

        Ref<Object> t;
        Ref<MeshRenderer> mf;  ///< none for a copy of `personTemplate`, which has one pose
        int variant = 0;
        State state = State::Standing;
        std::vector<Vec3> path;  ///< world points, from the platform to the street
        Vec3 waitingPoint;
        int seg = -1;      ///< the point of the path that it walks to; -1 is `waitingPoint`
        float walked = 0;  ///< metres
        float speed = 0;   ///< m/s
        bool umbrellaOwner = false;
        Ref<Object> umbrella;

        void Show(const std::shared_ptr<Mesh>& pose) const;
        /// Shows the step that `walked` has brought it to.
        void ShowStride() const;
    };

    /// Where a car's door meets a platform.
    struct BoardingPoint {
        PlatformCrowd* crowd = nullptr;
        Vec3 edge;
    };

    std::string factoryId;
    float length = 80;  ///< metres along z
    float width = 3;    ///< metres along x
    int trackSide = 0;  ///< +1: the tracks lie at +x; -1: at -x; 0: on both sides
    /// With it, a side platform lays a path of its own from stairs at its -z end to the street.
    std::shared_ptr<Material> villagePathMaterial;
    float villagePathTurn = 0;    ///< the z at which that path turns toward the street
    int maxFigures = 28;          ///< waiting here at once
    float visibleDistance = 450;  ///< metres from the camera beyond which the crowd is hidden and still
    Ref<Object> personTemplate;   ///< cloned in place of the kit's figures
    std::vector<Rect> exclude;    ///< local x and z where nobody waits: stairs, kiosks
    float walkSpeed = 1.4f;       ///< m/s
    float umbrellaShare = 0.5f;   ///< of the figures
    float umbrellaRain = 0.25f;   ///< the amount of rain from which umbrellas open

    /// +1 when the platform next to a point lies toward `right`, -1 when it lies the other way, 0 when there is none.
    static int SideOf(Vec3 position, Vec3 right);
    /// The platform of the station that a door opens onto.
    static std::optional<BoardingPoint> AtDoor(const std::string& station, Vec3 door, Vec3 outward);
    /// The platform of the site that lies nearest to a point; none when the site has none.
    static PlatformCrowd* Nearest(const std::string& factoryId, Vec3 point);

    const std::vector<Person>& People() const { return people; }
    /// Metres that the next passenger would walk to that point; infinite when nobody can come.
    float DistanceToPassenger(Vec3 edge);
    /// Gives that passenger away. Ask only when the distance is finite.
    Person TakePassenger(Vec3 edge);
    /// Takes back one who has alighted, and who now walks off.
    void ReceivePassenger(Person person);
    /// Moves a figure along its footpath; true once it has arrived.
    bool Walk(Person& person, float dt) const;
    /// `mesh` is in the platform's space.
    void ShowVillagePath(std::shared_ptr<Mesh> mesh);

    static void ResetStatics();

private:
    /// A figure of `people`, and how far it has to walk.
    struct Walker {
        int index = -1;
        float distance = Infinity;
    };
    /// Which of the station's passengers this platform shows: every `stride`-th, from number `first` + 1.
    struct Share {
        int first = 0, stride = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;

    Object& Root();
    const StationFootpath* Access();
    void CheckVisibility();
    void WalkPeople(float dt);
    void LeaveToTown(Person& person) const;

    void Sync();
    Share OwnShare() const;
    int Count(Person::State state) const;
    void StartArrivals(Share share, float stock, bool firstSync);
    void PrepareArrival();
    Person& SpawnPlanned();
    Person& Spawn(Person person);
    void PlaceOnApproach(Person& person, float distance) const;
    Vec3 PickWaitingPoint() const;
    void Stand(Person& person) const;
    void StartLeaving(Person& person) const;
    bool WaitsAtGate(const Person& person) const;
    Walker NearestPassenger(Vec3 edge) const;
    bool IsRaining() const;

    void UpdateUmbrellas();

    static inline std::vector<Ref<PlatformCrowd>> all;  ///< the enabled ones, in that order
    /// The enabled crowds of each site, in that order, among which its passengers are shared.
    static inline std::map<std::string, std::vector<Ref<PlatformCrowd>>> crowdsPerFactory;

    std::vector<Person> people;
    Ref<Object> root;  ///< the parent of the figures
    float timer = 0;   ///< real seconds to the next look at the camera and the stock
    std::shared_ptr<const StationFootpath> access;
    std::shared_ptr<Mesh> pathMesh;  ///< of the village footpath, which goes with the crowd
    bool initialized = false;
    int previousTarget = 0;
    std::optional<Person> planned;  ///< the next to arrive, with a path but no figure yet
    float plannedDistance = 0;      ///< metres of its whole walk
};

}  // namespace Railway::Game

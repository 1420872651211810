#pragma once

#include "game/core/Reward.h"
#include "game/photo/PhotoMode.h"

#include <array>
#include <functional>
#include <string_view>

namespace Railway::Game {

struct GameBalance;
struct GameCatalog;

/// Gives photo mode a goal: a list of things to photograph, each of which pays once, and two albums that pay when a
/// whole group is complete. Only the keys of what is done are saved.
class PhotoTasks final : public Component {
public:
    enum class Group { Landmarks, Stations, Factories, Locomotives, TimeOfDay, Meetings, Events };

    struct Task {
        std::string key;  ///< stored in saves
        Group group;
        std::function<std::string()> name, hint;  ///< in the language of the moment
        Reward reward;
        std::function<bool(const PhotoMode::PhotoShot&)> check;
        std::string site{};  ///< a stop near it to be guided to, if any
    };

    struct Tally {
        int done = 0;
        int total = 0;
    };

    static constexpr const char* PhotosStat = "photos_taken";
    static constexpr const char* AlbumStations = "album_stations";
    static constexpr const char* AlbumFactories = "album_factories";
    static constexpr std::array Landmarks{"water_tower", "tv_tower", "river_bridge",  "tunnel",       "overpass",
                                          "quarry",      "church",   "wind_turbines", "loco_monument"};

    static inline Ref<PhotoTasks> Instance;
    /// A shot has been judged.
    static inline Event<> Changed;

    Reward landmarkReward = Reward::Of(1500, 0, 150);
    Reward stationReward = Reward::Of(1000, 0, 100);
    Reward stationAlbumReward = Reward::Of(0, 25, 500);
    Reward factoryReward = Reward::Of(1500, 0, 150);
    Reward factoryAlbumReward = Reward::Of(0, 30, 600);
    Reward locomotiveReward = Reward::Of(2000, 2, 200);
    Reward specialReward = Reward::Of(3000, 5, 300);
    Reward eventReward = Reward::Of(2500, 3, 250);
    float minObjectSize = 0.08f;  ///< the share of the frame's height that a subject must fill
    float portraitSize = 0.22f;   ///< the same for a locomotive's portrait

    /// Empty until the game is ready.
    const std::vector<Task>& Tasks();
    /// Of one group, or of all.
    Tally CountDone(std::optional<Group> group = {});

    /// The key of a task or of an album.
    static bool IsDone(std::string_view key);
    static bool AlbumClaimed(Group group) { return IsDone(group == Group::Stations ? AlbumStations : AlbumFactories); }

    /// Adds those of the achievements for taking photos that the balance lacks.
    static void EnsureAchievements(GameBalance& balance);
    static std::string LandmarkSite(std::string_view id);
    static bool LandmarkAvailable(std::string_view id);

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override { Build(); }

    void Build();
    void AddLandmarks();
    void AddSites(const GameCatalog& catalog);
    void AddLocomotives(const GameCatalog& catalog);
    void AddScenes();
    void AddEvents();

    void OnPhoto(const PhotoMode::PhotoShot& shot);
    void Album(Group group, const std::string& key, const Reward& reward);

    std::vector<Task> tasks;
};

}  // namespace Railway::Game

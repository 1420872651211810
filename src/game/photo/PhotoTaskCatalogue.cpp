// What there is to photograph, and what each picture has to show.

#include "engine/render/Camera.h"
#include "game/core/GameBalance.h"
#include "game/core/GameCatalog.h"
#include "game/core/RailwayGame.h"
#include "game/core/StorePlatform.h"
#include "game/localisation/Loc.h"
#include "game/photo/PhotoChecks.h"
#include "game/photo/PhotoTasks.h"
#include "game/traffic/TrackEvents.h"
#include "game/trains/LocoHeadlights.h"
#include "game/trains/SpeedLimits.h"
#include "game/world/TimeOfDay.h"

#include <algorithm>

namespace Railway::Game {
namespace {

using namespace PhotoChecks;
using Shot = PhotoMode::PhotoShot;

// With the default `minObjectSize` of 0.08 the other train needs 0.6 * 0.08 = 0.048 of the frame's
// height.
constexpr float OtherTrainShare = 0.6f;  ///< of the least size: the train that is met may be farther off
constexpr float EventRange = 200;        ///< metres
constexpr float EventSize = 0.03f;       ///< of the frame's height

struct Milestone {
    int photos;
    const char *nameRu, *nameEn, *descriptionRu, *descriptionEn;
    Reward reward;
};
// The count doubles as the achievement's identity: 10 photos gives the key "photo_10". Two entries
// with the same count would collide, and the second would be skipped.
constexpr Milestone Milestones[] = {
    {1, "Первый кадр", "First shot", "Сделайте снимок в фоторежиме", "Take a picture in photo mode",
     Reward::Of(500, 2, 100)},
    {10, "Фотограф I", "Photographer I", "Сделайте 10 снимков в фоторежиме", "Take 10 pictures in photo mode",
     Reward::Of(2000, 5, 300)},
    {50, "Фотограф II", "Photographer II", "Сделайте 50 снимков в фоторежиме", "Take 50 pictures in photo mode",
     Reward::Of(5000, 15, 800)},
    {100, "Фотограф III", "Photographer III", "Сделайте 100 снимков в фоторежиме", "Take 100 pictures in photo mode",
     Reward::Of(10'000, 30, 1500)},
};

// A landmark without an entry, such as "river_bridge", gets an empty site, and the task window
// then offers no route to it.
constexpr std::pair<std::string_view, const char*> LandmarkSites[] = {
    {"quarry", "mine"},
    {"water_tower", "stop_lake"},
    {"tunnel", "stop_east"},
    {"tv_tower", "central_station"},
    {"overpass", "central_station"},
    {"loco_monument", "central_station"},
};

// `key` is saved as the task's key and also completes its text key: "ev_cows" is named by
// "photo.task.ev_cows". Renaming one loses both the player's progress and the text.
struct EventSubject {
    const char* key;
    TrackEvents::Type type;
    float radius;  ///< metres
};
constexpr EventSubject EventSubjects[] = {
    {"ev_cows", TrackEvents::Type::Cows, 3},
    {"ev_car", TrackEvents::Type::StuckCar, 3},
    {"ev_repair", TrackEvents::Type::Repair, 6},
    {"ev_tree", TrackEvents::Type::FallenTree, 3},
};

bool EventInFrame(const Camera& camera, const EventSubject& subject) {
    // The type and the focus are read only once an event is known to exist, so keep this order.
    return TrackEvents::HasEvent() && TrackEvents::CurrentType() == subject.type &&
           Visible(camera, TrackEvents::CurrentFocus(), subject.radius, EventRange, EventSize);
}

// The text is looked up at each call, so a change of language shows without rebuilding the tasks.
// The closure owns its key, because callers pass temporaries.
std::function<std::string()> TextOf(std::string key) {
    return [key = std::move(key)] { return Loc::T(key); };
}

// The closure shares ownership of the item, so the name can still be read for as long as the task
// exists.
std::function<std::string()> NameOf(std::shared_ptr<const Described> item) {
    return [item = std::move(item)] { return item->LocalizedName(); };
}

}  // namespace

void PhotoTasks::EnsureAchievements(GameBalance& balance) {
    for (const Milestone& milestone : Milestones) {
        const std::string key = "photo_" + std::to_string(milestone.photos);
        // Null entries are passed over. An achievement already in the balance under this key is
        // left as it is, which also makes repeated calls harmless.
        if (std::ranges::any_of(balance.achievements, [&](const auto& known) { return known && known->key == key; }))
            continue;
        const Described texts{milestone.nameRu, milestone.nameEn, milestone.descriptionRu, milestone.descriptionEn, ""};
        balance.achievements.push_back(std::make_shared<AchievementDef>(
            AchievementDef{texts, key, PhotosStat, static_cast<double>(milestone.photos), milestone.reward}));
    }
}

std::string PhotoTasks::LandmarkSite(std::string_view id) {
    for (const auto& [landmark, site] : LandmarkSites)
        if (landmark == id) return site;
    return "";
}

// Where this is false AddLandmarks makes no task at all, so the totals shrink too: 8 landmarks
// instead of 9.
bool PhotoTasks::LandmarkAvailable(std::string_view id) {
    return id != "church" || StorePlatform::Current != StoreKind::YandexGames;
}

void PhotoTasks::Build() {
    // OnUpdate calls this each frame, so a filled list must return at once. It also means that the
    // list is made in one go: what is left out below is not added by a later call.
    if (!tasks.empty() || !RailwayGame::IsReady()) return;
    if (GameBalance* balance = RailwayGame::Instance->Balance()) EnsureAchievements(*balance);
    AddLandmarks();
    if (const GameCatalog* catalog = RailwayGame::Instance->Catalog()) {
        AddSites(*catalog);
        AddLocomotives(*catalog);
    }
    AddScenes();
    AddEvents();
}

void PhotoTasks::AddLandmarks() {
    for (const std::string id : Landmarks) {
        if (!LandmarkAvailable(id)) continue;
        // The size is read through `this` when a shot is judged, so a changed setting applies to
        // tasks that are already built. The id is copied into the closure, since the loop variable
        // is gone by then.
        const auto check = [this, id](const Shot& shot) { return LandmarkInFrame(*shot.camera, id, minObjectSize); };
        // For "water_tower" this gives the key "lm_water_tower", the texts "photo.lm.water_tower"
        // and "photo.where.water_tower", and the site "stop_lake".
        tasks.push_back({"lm_" + id, Group::Landmarks, TextOf("photo.lm." + id), TextOf("photo.where." + id),
                         landmarkReward, check, LandmarkSite(id)});
    }
}

void PhotoTasks::AddSites(const GameCatalog& catalog) {
    for (const auto& site : catalog.factories) {
        if (!site) continue;
        // The place is judged by AtStation, which gets no camera, and the picture only by the
        // train in it. The building itself need not be in view.
        const auto check = [this, site](const Shot& shot) {
            return AtStation(site->id, site->IsIndustry()) && TrainInFrame(*shot.camera, minObjectSize);
        };
        // A site that is neither a station nor an industry gets no task, and so does not count
        // towards an album.
        if (site->kind == FactoryKind::Station)
            tasks.push_back(
                {"st_" + site->id, Group::Stations, NameOf(site), TextOf("photo.hint.station"), stationReward, check});
        else if (site->IsIndustry())
            tasks.push_back(
                {"fa_" + site->id, Group::Factories, NameOf(site), TextOf("photo.hint.factory"), factoryReward, check});
    }
}

void PhotoTasks::AddLocomotives(const GameCatalog& catalog) {
    for (const auto& model : catalog.locomotives) {
        if (!model) continue;
        // A portrait asks for more than the other tasks: by default 0.22 of the frame's height
        // against 0.08, and of the model being driven.
        const auto check = [this, model](const Shot& shot) {
            return DrivingModel(model->id) && LocoInFrame(*shot.camera, portraitSize);
        };
        tasks.push_back(
            {"lo_" + model->id, Group::Locomotives, NameOf(model), TextOf("photo.hint.loco"), locomotiveReward, check});
    }
}

void PhotoTasks::AddScenes() {
    // The key picks both texts: "meeting" reads "photo.task.meeting" and "photo.hint.meeting". A
    // new scene therefore needs a check here and two strings in the localisation.
    const auto add = [this](const std::string& key, Group group, std::function<bool(const Shot&)> check) {
        tasks.push_back(
            {key, group, TextOf("photo.task." + key), TextOf("photo.hint." + key), specialReward, std::move(check)});
    };
    add("night_lights", Group::TimeOfDay, [this](const Shot& shot) {
        return shot.timeOfDay == TimeOfDay::Night && LocoHeadlights::On() && LocoInFrame(*shot.camera, minObjectSize);
    });
    add("sunset_bridge", Group::TimeOfDay, [this](const Shot& shot) {
        return shot.timeOfDay == TimeOfDay::Evening && SpeedLimits::TrainWasOn(SpeedLimits::Kind::Bridge) &&
               TrainInFrame(*shot.camera, minObjectSize);
    });
    add("morning_station", Group::TimeOfDay, [this](const Shot& shot) {
        return shot.timeOfDay == TimeOfDay::Morning && AtCentralStation() && TrainInFrame(*shot.camera, minObjectSize);
    });
    add("meeting", Group::Meetings, [this](const Shot& shot) {
        return TrainInFrame(*shot.camera, minObjectSize) &&
               AiTrainInFrame(*shot.camera, OtherTrainShare * minObjectSize);
    });
}

void PhotoTasks::AddEvents() {
    for (const EventSubject& subject : EventSubjects) {
        const std::string key = subject.key;
        // The tasks of this group share one hint, which the window relies on when it prints a
        // single hint below them. The subject is captured by value and does not depend on the
        // loop.
        tasks.push_back({key, Group::Events, TextOf("photo.task." + key), TextOf("photo.hint.events"), eventReward,
                         [subject](const Shot& shot) { return EventInFrame(*shot.camera, subject); }});
    }
}

}  // namespace Railway::Game

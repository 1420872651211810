/*
 * Judges each shot that photo mode reports against the task list, pays for what it newly shows and
 * then looks at the two albums. The saved `photoTasksDone` is the record of completion for tasks
 * and albums alike, and a key found there is not paid again. The list is built on demand, and
 * `Changed` is raised once the whole shot has been settled.
 */
#include "game/photo/PhotoTasks.h"

#include "engine/render/Camera.h"
#include "game/core/Analytics.h"
#include "game/core/GameState.h"
#include "game/core/Progression.h"
#include "game/core/RailwayGame.h"
#include "game/core/Stats.h"
#include "game/localisation/Loc.h"

#include <algorithm>

namespace Railway::Game {
namespace {

const StartupHook resetHook(StartupHook::Reset, [] { PhotoTasks::Changed.Clear(); });

/// One faulty check must not cost the player the other tasks.
bool Passes(const PhotoTasks::Task& task, const PhotoMode::PhotoShot& shot) {
    try {
        return task.check(shot);
    } catch (const std::exception& error) {
        Log::Warning("[Railway] Фотозадание " + task.key + ": " + error.what());
        return false;
    }
}

/// `kind` is both the reason for the payment and the analytics event.
void Complete(const std::string& key, const Reward& reward, std::string_view kind, const std::string& announcement) {
    // Recorded before the payment, so whatever the payment sets off already sees the key as done.
    RailwayGame::Instance->State().photoTasksDone.push_back(key);
    RailwayGame::Instance->Progression().Grant(reward, kind);
    Analytics::Event(kind, {{"id", key}});
    if (PhotoMode::Instance) PhotoMode::Instance->AddToast(announcement);
}

}  // namespace

void PhotoTasks::OnWake() {
    if (!Instance) {
        Instance = this;
        return;
    }
    // Two live instances would judge each shot twice, so the later one is switched off before it
    // is destroyed.
    SetEnabled(false);
    Destroy();
}

void PhotoTasks::OnEnable() {
    PhotoMode::PhotoTaken.Add(this, &PhotoTasks::OnPhoto);
}

void PhotoTasks::OnDisable() {
    PhotoMode::PhotoTaken.RemoveAll(this);
}

const std::vector<PhotoTasks::Task>& PhotoTasks::Tasks() {
    Build();
    return tasks;
}

PhotoTasks::Tally PhotoTasks::CountDone(std::optional<Group> group) {
    Tally tally;
    for (const Task& task : Tasks()) {
        if (group && task.group != group) continue;
        ++tally.total;
        tally.done += IsDone(task.key);
    }
    return tally;
}

bool PhotoTasks::IsDone(std::string_view key) {
    return RailwayGame::IsReady() && std::ranges::count(RailwayGame::Instance->State().photoTasksDone, key) > 0;
}

void PhotoTasks::OnPhoto(const PhotoMode::PhotoShot& shot) {
    if (!RailwayGame::IsReady() || !shot.camera) return;
    Build();
    RailwayGame::Instance->Stats().Add(PhotosStat, 1);
    // One shot may complete several tasks, and each pays its own reward.
    for (const Task& task : tasks) {
        if (IsDone(task.key) || !Passes(task, shot)) continue;
        Complete(task.key, task.reward, "photo_task", Loc::T("photo.task_done", task.name(), task.reward.Describe()));
    }
    // Albums come after the loop, so the shot that completes the last station also pays the album.
    Album(Group::Stations, AlbumStations, stationAlbumReward);
    Album(Group::Factories, AlbumFactories, factoryAlbumReward);
    RailwayGame::Instance->RequestSave();
    Changed.Raise();
}

void PhotoTasks::Album(Group group, const std::string& key, const Reward& reward) {
    const auto [done, total] = CountDone(group);
    // An empty group has 0 of 0 done, which would otherwise pass for a complete album.
    if (IsDone(key) || total == 0 || done < total) return;
    Complete(key, reward, "photo_album", Loc::T("photo.album_done", Loc::T("photo." + key), reward.Describe()));
}

}  // namespace Railway::Game

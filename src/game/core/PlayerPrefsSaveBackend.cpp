#include "game/core/PlayerPrefsSaveBackend.h"

#include "engine/base/Utf8.h"
#include "engine/base/Workers.h"
#include "engine/system/Files.h"
#include "engine/system/Paths.h"
#include "engine/system/Preferences.h"
#include "game/Prelude.h"

#include <condition_variable>
#include <mutex>
#include <utility>

namespace Railway::Game {
namespace {

// Where earlier versions kept the save.
constexpr std::string_view LegacySaveKey = "railway_save";
constexpr std::string_view LegacySignedCopyKey = "railway_save_signed_copy";

constexpr double DeleteWaitSeconds = 2;

template <class Action> void WarnOnFailure(std::string_view warning, Action action) {
    try {
        action();
    } catch (const std::exception& error) {
        Log::Warning(std::string(warning) + error.what());
    }
}

/// Some five hundred times a save late in the game. What is larger is no save, and is never read whole.
constexpr std::size_t MostSaveBytes = 32 << 20;

/// Empty when the file is missing, cannot be read, is no regular file or is larger than any save.
std::string ReadSave(std::string_view name, std::string_view warning) {
    std::string text;
    WarnOnFailure(warning, [&] {
        const std::string path = Paths::User(name);
        FileStart file = Files::ReadBounded(path, MostSaveBytes).value_or(FileStart{});
        if (file.cut)
            throw FileError(path + ": larger than " + std::to_string(MostSaveBytes >> 20) + " MiB, so no save");
        text = std::move(file.bytes);
    });
    return text;
}

/// Writes saves one at a time on the pool. A text that is superseded before its turn is never written.
class BackgroundWriter {
public:
    void Submit(std::string folder, std::string json) {
        const std::scoped_lock guard(lock);
        pending = Job{std::move(folder), std::move(json)};
        if (!std::exchange(busy, true)) Workers::Run([this] { Drain(); });
    }

    void WaitUntilIdle(double maxSeconds) {
        std::unique_lock guard(lock);
        idle.wait_for(guard, std::chrono::duration<double>(maxSeconds), [this] { return !busy; });
    }

private:
    struct Job {
        std::string folder;
        std::string json;
    };

    void Drain() {
        while (const std::optional<Job> job = TakePending()) {
            WarnOnFailure("[Railway] Запись файла сохранения: ", [&] {
                Files::Replace(Paths::Join(job->folder, PlayerPrefsSaveBackend::SpareFileName), job->json);
                Files::Replace(Paths::Join(job->folder, PlayerPrefsSaveBackend::FileName), job->json);
            });
        }
    }

    std::optional<Job> TakePending() {
        const std::scoped_lock guard(lock);
        busy = pending.has_value();
        if (!busy) idle.notify_all();
        return std::exchange(pending, std::nullopt);
    }

    std::mutex lock;  ///< never held during file work
    std::condition_variable idle;
    std::optional<Job> pending;
    bool busy = false;
};

BackgroundWriter writer;

}  // namespace

void PlayerPrefsSaveBackend::Load(OnText onLoaded) {
    constexpr std::string_view Warning = "[Railway] Чтение файла сохранения: ";
    std::string text = ReadSave(FileName, Warning);
    if (!LooksComplete(text)) {
        // The next write replaces it, and with no spare it is all that is left of the player's game.
        if (!text.empty()) Backup(text);
        text = ReadSave(SpareFileName, Warning);
    }
    if (!LooksComplete(text)) text = Preferences::GetString(LegacySaveKey);
    onLoaded(text);
}

std::vector<std::string> PlayerPrefsSaveBackend::RecoveryCopies() {
    return {ReadSave(SpareFileName, "[Railway] Чтение резервной копии: "), Preferences::GetString(LegacySaveKey)};
}

void PlayerPrefsSaveBackend::Save(std::string json) {
    writer.Submit(Paths::UserFolder(), std::move(json));
}

void PlayerPrefsSaveBackend::Delete() {
    Flush(DeleteWaitSeconds);
    for (const char* name : {FileName, SpareFileName})
        WarnOnFailure("[Railway] Удаление файла сохранения: ", [&] { Files::Remove(Paths::User(name)); });
    Preferences::Delete(LegacySaveKey);
    Preferences::Delete(LegacySignedCopyKey);
    Preferences::Save();
}

void PlayerPrefsSaveBackend::Flush(double maxSeconds) {
    writer.WaitUntilIdle(maxSeconds);
}

void PlayerPrefsSaveBackend::Backup(std::string_view raw) {
    Preferences::SetString(CorruptBackupKey, raw);
    Preferences::Save();
}

bool PlayerPrefsSaveBackend::LooksComplete(std::string_view text) {
    return Utf8::Trim(text).ends_with('}');
}

}  // namespace Railway::Game

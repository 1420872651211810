#include "game/core/PlayerPrefsSaveBackend.h"

#include "engine/base/Format.h"
#include "engine/base/Utf8.h"
#include "engine/base/Workers.h"
#include "engine/system/Files.h"
#include "engine/system/Paths.h"
#include "engine/system/Preferences.h"
#include "game/Prelude.h"
#include "game/core/GameState.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <utility>

namespace Railway::Game {
namespace {

// Where earlier versions kept the save.
constexpr std::string_view LegacySaveKey = "railway_save";
constexpr std::string_view LegacySignedCopyKey = "railway_save_signed_copy";

constexpr double DeleteWaitSeconds = 2;

constexpr int MostKeptOfAKind = 10;  ///< texts of one kind beside the save; more replace the last

/// False when the action failed, which is logged.
template <class Action> bool WarnOnFailure(std::string_view warning, Action action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        Log::Warning(std::string(warning) + error.what());
        return false;
    }
}

/// Every read of the save, its spare and the kept texts comes through here. Empty when the file is missing, cannot
/// be read or is no regular file. A file larger than any save is no save and is never read whole: its start is kept
/// aside as a damaged text, and it reads as empty.
std::string ReadSave(std::string_view name, std::string_view warning) {
    std::optional<FileStart> file;
    WarnOnFailure(warning, [&] { file = Files::ReadBounded(Paths::User(name), PlayerPrefsSaveBackend::ReadLimit); });
    if (!file) return {};
    if (!file->cut) return std::move(file->bytes);
    Log::Warning(
        Format("{0}{1} is larger than {2} MiB, so no save", warning, name, PlayerPrefsSaveBackend::ReadLimit >> 20));
    PlayerPrefsSaveBackend::KeepAside(file->bytes, "damaged");
    return {};
}

/// What is kept under a name, to tell whether a text is kept already. Read as it stands: keeping something here in
/// turn would go on for as long as a file larger than any kept text stands in the way.
std::optional<std::string> KeptText(const std::string& path) {
    std::optional<FileStart> file;
    WarnOnFailure("[Railway] Чтение отложенного текста: ",
                  [&] { file = Files::ReadBounded(path, PlayerPrefsSaveBackend::ReadLimit); });
    if (!file || file->cut) return std::nullopt;
    return std::move(file->bytes);
}

/// The first copy is chosen unless the second holds a game that was saved later. A first copy that holds no game, or
/// does not read, is still chosen, so that the save system keeps it aside before anything replaces it.
bool SecondIsNewer(std::string_view first, std::string_view second) {
    const auto firstSaved = GameState::SavedAt(first);
    const auto secondSaved = firstSaved ? GameState::SavedAt(second) : std::nullopt;
    return secondSaved && *secondSaved > *firstSaved;
}

/// A backup from before the kept texts had files of their own becomes one, so that nothing it held is lost.
void MoveOldBackup() {
    if (!Preferences::Has(PlayerPrefsSaveBackend::CorruptBackupKey)) return;
    const std::string old = Preferences::GetString(PlayerPrefsSaveBackend::CorruptBackupKey);
    if (!old.empty() && PlayerPrefsSaveBackend::KeepAside(old, "damaged").empty()) return;
    Preferences::Delete(PlayerPrefsSaveBackend::CorruptBackupKey);
    Preferences::Save();
}

/// Writes saves one at a time on the pool. A text that is superseded before its turn is never written.
class BackgroundWriter {
public:
    void Submit(std::string folder, std::string json) {
        const std::scoped_lock guard(fileLock);
        pendingJson = Job{std::move(folder), std::move(json)};
        if (!std::exchange(writerBusy, true)) Workers::Run([this] { Drain(); });
    }

    bool WaitUntilIdle(double maxSeconds) {
        std::unique_lock guard(fileLock);
        return idle.wait_for(guard, std::chrono::duration<double>(maxSeconds), [this] { return !writerBusy; });
    }

    std::optional<bool> TakeOutcome() {
        const std::scoped_lock guard(fileLock);
        return std::exchange(outcome, std::nullopt);
    }

private:
    struct Job {
        std::string folder;
        std::string json;
    };

    void Drain() {
        std::optional<bool> written;
        while (const std::optional<Job> job = TakePending(written)) {
            // Each copy on its own: one that cannot be written must not keep the text from the other.
            written = false;
            for (const char* name : {PlayerPrefsSaveBackend::SpareFileName, PlayerPrefsSaveBackend::FileName}) {
                const std::string path = Paths::Join(job->folder, name);
                if (WarnOnFailure("[Railway] Запись файла сохранения: ", [&] { Files::Replace(path, job->json); }))
                    written = true;
            }
        }
    }

    /// Leaves the outcome of the last text, if there was one, for the main thread.
    std::optional<Job> TakePending(std::optional<bool> lastWritten) {
        const std::scoped_lock guard(fileLock);
        if (lastWritten) outcome = lastWritten;
        writerBusy = pendingJson.has_value();
        if (!writerBusy) idle.notify_all();
        return std::exchange(pendingJson, std::nullopt);
    }

    std::mutex fileLock;  ///< never held during file work
    std::condition_variable idle;
    std::optional<Job> pendingJson;
    bool writerBusy = false;
    std::optional<bool> outcome;
};

BackgroundWriter writer;

}  // namespace

void PlayerPrefsSaveBackend::Load(OnText onLoaded) {
    constexpr std::string_view Warning = "[Railway] Чтение файла сохранения: ";
    MoveOldBackup();
    std::string text = ReadSave(FileName, Warning);
    std::string spare = ReadSave(SpareFileName, Warning);
    if (!LooksComplete(text)) {
        // The next write replaces it, and with no spare it is all that is left of the player's game.
        if (!text.empty()) Backup(text);
        text = std::move(spare);
    } else if (LooksComplete(spare) && SecondIsNewer(text, spare)) {
        // The game was stopped between writing the spare and the main file.
        text = std::move(spare);
    }
    if (!LooksComplete(text)) text = Preferences::GetString(LegacySaveKey);
    onLoaded(text);
}

std::vector<std::string> PlayerPrefsSaveBackend::RecoveryCopies() {
    // Either file may be the one that was loaded; the save system passes over that text.
    constexpr std::string_view Warning = "[Railway] Чтение резервной копии: ";
    return {ReadSave(SpareFileName, Warning), ReadSave(FileName, Warning), Preferences::GetString(LegacySaveKey)};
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

bool PlayerPrefsSaveBackend::Flush(double maxSeconds) {
    return writer.WaitUntilIdle(maxSeconds);
}

std::optional<bool> PlayerPrefsSaveBackend::TakeWriteOutcome() {
    return writer.TakeOutcome();
}

std::string PlayerPrefsSaveBackend::KeepAside(std::string_view text, std::string_view kind) {
    text = text.substr(0, std::min(text.size(), ReadLimit));
    std::string path;
    const bool kept = WarnOnFailure("[Railway] Не удалось отложить текст сохранения: ", [&] {
        for (int number = 1;; ++number) {
            const std::string name =
                Format("railway_save.{0}{1}.json", kind, number == 1 ? "" : Format("-{0}", number));
            path = Paths::User(name);
            if (!Files::Exists(path)) break;
            if (KeptText(path) == text) return;
            if (number == MostKeptOfAKind) break;  // the last name holds the newest
        }
        Files::Replace(path, text);
    });
    if (!kept) return {};
    Log::Warning("[Railway] Текст сохранения отложен в " + path);
    return path;
}

void PlayerPrefsSaveBackend::Backup(std::string_view raw) {
    KeepAside(raw, "damaged");
}

bool PlayerPrefsSaveBackend::LooksComplete(std::string_view text) {
    return Utf8::Trim(text).ends_with('}');
}

}  // namespace Railway::Game

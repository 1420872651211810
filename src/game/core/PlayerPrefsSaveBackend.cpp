#include "game/core/PlayerPrefsSaveBackend.h"

#include "engine/base/Format.h"
#include "engine/base/Utf8.h"
#include "engine/base/Workers.h"
#include "engine/system/Files.h"
#include "engine/system/Paths.h"
#include "engine/system/Preferences.h"
#include "game/Prelude.h"
#include "game/core/GameState.h"
#include "game/core/KeptTexts.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <utility>

namespace Railway::Game {
namespace {

// Where earlier versions kept the save.
constexpr std::string_view LegacySaveKey = "railway_save";
constexpr std::string_view LegacySignedCopyKey = "railway_save_signed_copy";

constexpr double DeleteWaitSeconds = 2;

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

/// The first copy is chosen unless the second holds a game that was saved later. A first copy that holds no game, or
/// does not read, is still chosen, so that the save system keeps it aside before anything replaces it.
bool SecondIsNewer(std::string_view first, std::string_view second) {
    const auto firstSaved = GameState::SavedAt(first);
    const auto secondSaved = firstSaved ? GameState::SavedAt(second) : std::nullopt;
    return secondSaved && *secondSaved > *firstSaved;
}

KeptTexts& Keeping() {
    return KeptTexts::Shared();
}

/// Every read of the save, its spare and the kept texts comes through here. Empty when the file is missing, cannot
/// be read or is no regular file. A file larger than any save is no save and is never read whole: its start is kept
/// aside as a damaged text, and it reads as empty. What a copy held is remembered, to tell when another file is put
/// in its place.
std::string ReadSave(std::string_view name, std::string_view warning) {
    const std::string path = Paths::User(name);
    std::optional<FileStart> file;
    WarnOnFailure(warning, [&] { file = Files::ReadBounded(path, PlayerPrefsSaveBackend::ReadLimit); });
    if (!file) return {};
    Keeping().Saw(path, file->identity, file->bytes);
    if (!file->cut) return std::move(file->bytes);
    Log::Warning(
        Format("{0}{1} больше {2} МиБ, это не сохранение", warning, name, PlayerPrefsSaveBackend::ReadLimit >> 20));
    PlayerPrefsSaveBackend::KeepAside(file->bytes, "damaged");
    return {};
}

/// The start of the file at a copy's place, as far as a kept text goes; none when nothing can be read there.
std::optional<std::string> CopyText(const std::string& path) {
    try {
        std::optional<FileStart> file = Files::ReadBounded(path, PlayerPrefsSaveBackend::ReadLimit);
        if (file) return std::move(file->bytes);
    } catch (const FileError&) {
    }
    return std::nullopt;
}

/// Whether the copy holds one of the texts that could not be kept aside yet, and so must stay.
bool HoldsUnkept(const std::string& path, const std::vector<std::string>& unkept) {
    if (unkept.empty()) return false;
    const std::optional<std::string> text = CopyText(path);
    if (!text || std::ranges::find(unkept, *text) == unkept.end()) return false;
    Log::Warning("[Railway] Копия сохранения не заменена, пока её текст не отложен: " + path);
    return true;
}

/// Keeps aside a file that another program put in the copy's place since the game last read or wrote it, just
/// before the copy is replaced. False when it could not be kept, and the copy must stay as it is.
bool KeepWhatOthersPut(const std::string& folder, const std::string& copy, const std::string& file) {
    const std::optional<FileIdentity> identity = Files::Identify(file);
    if (!identity || Keeping().Knows(copy, *identity)) return true;
    const std::optional<std::string> text = CopyText(file);
    if (Keeping().IsOwn(copy, *identity, text) || !text || Utf8::Trim(*text).empty()) return true;
    Log::Warning("[Railway] На месте копии сохранения другой файл: " + file);
    return !Keeping().Keep(folder, *text, "replaced").empty();
}

/// Removes both copies, but for one that holds a text that could not be kept aside yet. Only on the writer.
void RemoveCopies(const std::string& folder, const std::vector<std::string>& unkept) {
    for (const char* name : {PlayerPrefsSaveBackend::FileName, PlayerPrefsSaveBackend::SpareFileName}) {
        const std::string path = Paths::Join(folder, name);
        if (HoldsUnkept(path, unkept)) continue;
        if (WarnOnFailure("[Railway] Удаление файла сохранения: ", [&] { Files::Remove(path); }))
            Keeping().Forget(path);
    }
}

/// A backup from before the kept texts had files of their own becomes one, so that nothing it held is lost.
void MoveOldBackup() {
    if (!Preferences::Has(PlayerPrefsSaveBackend::CorruptBackupKey)) return;
    const std::string old = Preferences::GetString(PlayerPrefsSaveBackend::CorruptBackupKey);
    if (!old.empty() && PlayerPrefsSaveBackend::KeepAside(old, "damaged").empty()) return;
    Preferences::Delete(PlayerPrefsSaveBackend::CorruptBackupKey);
    PlayerPrefsSaveBackend::SavePreferences();
}

/// Writes saves one at a time on the pool, and removes the copies at a progress reset: every change to the copies is
/// made there, so that none of it can stall a frame. A text that is superseded before its turn is never written.
class BackgroundWriter {
public:
    void Submit(std::string folder, std::string json) {
        const std::scoped_lock guard(fileLock);
        pendingJson = Job{std::move(folder), std::move(json), generation};
        Wake();
    }

    bool WaitUntilIdle(double maxSeconds) {
        std::unique_lock guard(fileLock);
        return idle.wait_for(guard, std::chrono::duration<double>(maxSeconds), [this] { return !writerBusy; });
    }

    /// Whether a text waits or is being written.
    bool Saving() {
        const std::scoped_lock guard(fileLock);
        return pendingJson || writingJson;
    }

    void SubmitPreferences(Preferences::Unsaved unsaved) {
        const std::scoped_lock guard(fileLock);
        pendingPreferences = std::move(unsaved);
        Wake();
    }

    /// A newer text for a file replaces the one that waits.
    void SubmitFile(std::string path, std::string text, std::string warning) {
        const std::scoped_lock guard(fileLock);
        pendingFiles[std::move(path)] = {std::move(text), std::move(warning)};
        Wake();
    }

    /// True when a preferences text was among what was dropped.
    bool DropWaiting() {
        const std::scoped_lock guard(fileLock);
        pendingJson.reset();
        pendingFiles.clear();
        return std::exchange(pendingPreferences, std::nullopt).has_value();
    }

    std::optional<PlayerPrefsSaveBackend::WriteOutcome> TakeOutcome() {
        const std::scoped_lock guard(fileLock);
        return std::exchange(outcome, std::nullopt);
    }

    /// Drops the text that waits, stops the one under way before it takes a copy's place, and has the writer remove
    /// the copies before it writes anything else: after a progress reset no old text may come back. A copy that is
    /// being replaced still takes its place, and is removed right after.
    void Abandon(std::string folder) {
        const std::scoped_lock guard(fileLock);
        pendingJson.reset();
        ++generation;
        removalOwed = std::move(folder);
        Wake();
    }

private:
    struct Job {
        std::string folder;
        std::string json;
        unsigned generation = 0;
    };
    /// A small file of the game's other than the save, and the start of the warning when it cannot be written.
    struct FileText {
        std::string text;  ///< empty to remove the file
        std::string warning;
    };
    /// What the writer has to do next: remove the copies of a game started over, then write a text, then the
    /// preferences, then the other files.
    struct Work {
        std::optional<std::string> removeCopiesIn;
        std::optional<Job> job;
        std::optional<Preferences::Unsaved> preferences;
        std::map<std::string, FileText> files;

        explicit operator bool() const { return removeCopiesIn || job || preferences || !files.empty(); }
    };

    /// Under `fileLock`.
    void Wake() {
        if (!std::exchange(writerBusy, true)) Workers::Run([this] { Drain(); });
    }

    void Drain() {
        KeptTexts::onWriterThread = true;
        // Whatever a step throws, the writer goes on: stopped, it would leave every later save waiting for ever. A text
        // that could not be written so counts as a failed save.
        while (const Work work = TakeWork()) {
            if (work.removeCopiesIn)
                Log::Guarded([&] { RemoveCopies(*work.removeCopiesIn, Keeping().RetryPostponed()); });
            if (work.job) {
                std::optional<PlayerPrefsSaveBackend::WriteOutcome> written =
                    PlayerPrefsSaveBackend::WriteOutcome{.folder = Paths::UserFolderFound().changes};
                Log::Guarded([&] { written = Write(*work.job); });
                Finished(written);
            }
            if (work.preferences) Log::Guarded([&] { Preferences::Write(*work.preferences); });
            for (const auto& file : work.files) Log::Guarded([&] { WriteFile(file.first, file.second); });
        }
        KeptTexts::onWriterThread = false;
    }

    /// Each copy on its own: one that cannot be written must not keep the text from the other. None when the text
    /// was abandoned.
    std::optional<PlayerPrefsSaveBackend::WriteOutcome> Write(const Job& job) {
        const std::vector<std::string> unkept = Keeping().RetryPostponed();
        bool written = false, heldBack = false;
        int cause = 0;
        for (const char* name : {PlayerPrefsSaveBackend::SpareFileName, PlayerPrefsSaveBackend::FileName}) {
            const std::string path = Paths::Join(job.folder, name);
            if (HoldsUnkept(path, unkept)) {
                heldBack = true;
                continue;
            }
            Keeping().Trying(path, job.json);
            bool othersKept = true;
            const auto check = [&](const std::string& file) {
                if (!IsCurrent(job)) throw FileError(file + ": игра начата заново");
                othersKept = KeepWhatOthersPut(job.folder, path, file);
                if (!othersKept) throw FileError(file + ": прежний файл не удалось отложить");
            };
            written =
                WarnOnFailure("[Railway] Запись файла сохранения: ",
                              [&] {
                                  try {
                                      Keeping().Saw(path, Files::Replace(path, job.json, LinkAtPath::Follow, check),
                                                    job.json);
                                  } catch (const FileError& error) {
                                      if (cause == 0) cause = error.Code();
                                      throw;
                                  }
                              }) ||
                written;
            heldBack = heldBack || !othersKept;
        }
        if (!IsCurrent(job)) return std::nullopt;
        // A copy held back is the reason, unless the system gave one: a failure that neither explains is no text
        // that could not be kept.
        if (heldBack && cause == 0) cause = PlayerPrefsSaveBackend::NotKept;
        return PlayerPrefsSaveBackend::WriteOutcome{written && !heldBack, cause, Paths::UserFolderFound().changes};
    }

    /// Never through a link: the files are the game's own, and one in their place was put there by someone else.
    static void WriteFile(const std::string& path, const FileText& file) {
        WarnOnFailure(file.warning, [&] {
            if (file.text.empty())
                Files::Remove(path);
            else
                Files::Replace(path, file.text, LinkAtPath::Refuse);
        });
    }

    bool IsCurrent(const Job& job) {
        const std::scoped_lock guard(fileLock);
        return job.generation == generation;
    }

    Work TakeWork() {
        const std::scoped_lock guard(fileLock);
        Keeping().PublishWritersKept();
        Work work{std::exchange(removalOwed, std::nullopt), std::exchange(pendingJson, std::nullopt),
                  std::exchange(pendingPreferences, std::nullopt), std::exchange(pendingFiles, {})};
        writingJson = work.job.has_value();
        writerBusy = static_cast<bool>(work);
        if (!writerBusy) idle.notify_all();
        return work;
    }

    /// Leaves the outcome of a text, unless it was abandoned, for the main thread: at once, whatever the writer does
    /// next.
    void Finished(std::optional<PlayerPrefsSaveBackend::WriteOutcome> written) {
        const std::scoped_lock guard(fileLock);
        Keeping().PublishWritersKept();
        if (written) outcome = written;
        writingJson = false;
    }

    /// Guards the pending job, the busy flag, the outcome, the generation and the owed removal; never held during file
    /// work.
    std::mutex fileLock;
    std::condition_variable idle;
    std::optional<Job> pendingJson;
    std::optional<Preferences::Unsaved> pendingPreferences;
    std::map<std::string, FileText> pendingFiles;  ///< by path
    bool writingJson = false;
    bool writerBusy = false;
    std::optional<PlayerPrefsSaveBackend::WriteOutcome> outcome;
    unsigned generation = 0;  ///< of the texts that may still be written; a progress reset starts the next
    std::optional<std::string> removalOwed;  ///< the folder whose copies a progress reset has not removed yet
};

/// Never destroyed: a write that the disk holds up may still be under way when the process ends, and goes on with it.
BackgroundWriter& Writer() {
    static BackgroundWriter& writer = *new BackgroundWriter;
    return writer;
}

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

std::vector<std::string> PlayerPrefsSaveBackend::Copies() {
    constexpr std::string_view Warning = "[Railway] Чтение копии сохранения: ";
    return {ReadSave(FileName, Warning), ReadSave(SpareFileName, Warning)};
}

std::vector<std::string> PlayerPrefsSaveBackend::RecoveryCopies() {
    // Either file may be the one that was loaded; the save system passes over that text.
    constexpr std::string_view Warning = "[Railway] Чтение резервной копии: ";
    return {ReadSave(SpareFileName, Warning), ReadSave(FileName, Warning), Preferences::GetString(LegacySaveKey)};
}

void PlayerPrefsSaveBackend::Save(std::string json) {
    Writer().Submit(Paths::UserFolder(), std::move(json));
}

void PlayerPrefsSaveBackend::Delete() {
    Writer().Abandon(Paths::UserFolder());
    Preferences::Delete(LegacySaveKey);
    Preferences::Delete(LegacySignedCopyKey);
    SavePreferences();
    if (!Flush(DeleteWaitSeconds))
        Log::Warning("[Railway] Удаление сохранения: диск не отвечает, запись удалит копии сама, как только сможет.");
}

void PlayerPrefsSaveBackend::SavePreferences() {
    if (std::optional<Preferences::Unsaved> unsaved = Preferences::TakeUnsaved())
        Writer().SubmitPreferences(std::move(*unsaved));
}

void PlayerPrefsSaveBackend::WriteFile(std::string path, std::string text, std::string warning) {
    Writer().SubmitFile(std::move(path), std::move(text), std::move(warning));
}

bool PlayerPrefsSaveBackend::Flush(double maxSeconds) {
    return Writer().WaitUntilIdle(maxSeconds);
}

bool PlayerPrefsSaveBackend::Saving() {
    return Writer().Saving();
}

void PlayerPrefsSaveBackend::DropWaiting() {
    // What was dropped was counted as written when it was taken: it is not, so the next save writes it again.
    if (Writer().DropWaiting()) Preferences::MarkUnsaved();
}

std::optional<PlayerPrefsSaveBackend::WriteOutcome> PlayerPrefsSaveBackend::TakeWriteOutcome() {
    return Writer().TakeOutcome();
}

std::vector<PlayerPrefsSaveBackend::KeptText> PlayerPrefsSaveBackend::TakeKept() {
    return Keeping().TakeKept();
}

std::string PlayerPrefsSaveBackend::KeepAside(std::string_view text, std::string_view kind) {
    return Keeping().Keep(Paths::UserFolder(), text, kind);
}

void PlayerPrefsSaveBackend::Backup(std::string_view raw) {
    KeepAside(raw, "damaged");
}

bool PlayerPrefsSaveBackend::LooksComplete(std::string_view text) {
    return Utf8::Trim(text).ends_with('}');
}

}  // namespace Railway::Game

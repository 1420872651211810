#include "game/core/PlayerPrefsSaveBackend.h"

#include "engine/base/Format.h"
#include "engine/base/Utf8.h"
#include "engine/base/Workers.h"
#include "engine/scene/StartupHook.h"
#include "engine/system/Files.h"
#include "engine/system/Paths.h"
#include "engine/system/Preferences.h"
#include "game/Prelude.h"
#include "game/core/GameState.h"

#include <algorithm>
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

/// What is kept under a name, to tell whether a text is kept already. Read as it stands: keeping something here in
/// turn would go on for as long as a file larger than any kept text stands in the way. A link is no kept text.
std::optional<std::string> TextKeptAt(const std::string& path) {
    std::optional<FileStart> file;
    WarnOnFailure("[Railway] Чтение отложенного текста: ",
                  [&] { file = Files::ReadBounded(path, PlayerPrefsSaveBackend::ReadLimit, LinkAtPath::Refuse); });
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

/// Keeps a text aside in the folder, from any thread. The empty text when it could not be kept, and it is tried again.
std::string Keep(const std::string& folder, std::string_view text, std::string_view kind);

std::size_t HashOf(std::string_view text) {
    return std::hash<std::string_view>{}(text);
}

/// What must be kept aside and what has been, and what the game last saw in each copy. Shared by the loader on the
/// main thread and the writer on the pool; no file work is done under its lock.
class Keeping {
public:
    using KeptText = PlayerPrefsSaveBackend::KeptText;

    /// Keeps the text under the first name of its kind that is free or holds it already; the last name takes it when
    /// all are taken. Throws when it cannot be written.
    static KeptText KeepNow(const std::string& folder, std::string_view text, std::string_view kind) {
        for (int number = 1;; ++number) {
            const std::string path = Paths::Join(
                folder, Format("railway_save.{0}{1}.json", kind, number == 1 ? "" : Format("-{0}", number)));
            if (Files::WriteNew(path, text)) return {std::string(kind), path, true};
            if (TextKeptAt(path) == text) return {std::string(kind), path, false};
            if (number < MostKeptOfAKind) continue;
            // The last name holds the newest, and what stands there is replaced, never written through.
            Files::Replace(path, text, LinkAtPath::Refuse);
            return {std::string(kind), path, true};
        }
    }

    /// What the writer keeps is told with the outcome of its text, so that the player hears of both in order.
    void Kept(const KeptText& kept, std::string_view text) {
        const std::scoped_lock guard(keepingLock);
        std::erase_if(postponed, [&](const Postponed& waiting) { return waiting.text == text; });
        (onWriterThread ? keptByWriter : kept_).push_back(kept);
    }
    void PublishWritersKept() {
        const std::scoped_lock guard(keepingLock);
        kept_.insert(kept_.end(), keptByWriter.begin(), keptByWriter.end());
        keptByWriter.clear();
    }

    static thread_local bool onWriterThread;

    void Postpone(const std::string& folder, std::string_view text, std::string_view kind) {
        const std::scoped_lock guard(keepingLock);
        if (std::ranges::none_of(postponed, [&](const Postponed& waiting) { return waiting.text == text; }))
            postponed.push_back({folder, std::string(text), std::string(kind)});
    }

    std::vector<KeptText> TakeKept() {
        const std::scoped_lock guard(keepingLock);
        return std::exchange(kept_, {});
    }

    /// Tries again to keep every text that could not be kept. Returns those that still cannot.
    std::vector<std::string> RetryPostponed() {
        std::vector<Postponed> waiting;
        {
            const std::scoped_lock guard(keepingLock);
            waiting = postponed;
        }
        std::vector<std::string> unkept;
        for (const Postponed& text : waiting) {
            if (Keep(text.folder, text.text, text.kind).empty()) unkept.push_back(text.text);
        }
        return unkept;
    }

    /// The game read this from the copy at `path`, or wrote it there.
    void Saw(const std::string& path, const std::optional<FileIdentity>& identity, std::string_view text) {
        const std::scoped_lock guard(keepingLock);
        seen[path] = {identity, HashOf(text), HashOf(text)};
    }
    /// The writer is about to put this text there, and may be stopped halfway.
    void Trying(const std::string& path, std::string_view text) {
        const std::scoped_lock guard(keepingLock);
        seen[path].tried = HashOf(text);
    }
    void Forget(const std::string& path) {
        const std::scoped_lock guard(keepingLock);
        seen.erase(path);
    }

    /// Whether the file at the copy's place is the one the game last saw there. Cheap unless it is not, when its
    /// text tells.
    bool IsOwn(const std::string& path, const FileIdentity& identity, const std::optional<std::string>& text) {
        const std::scoped_lock guard(keepingLock);
        const auto copy = seen.find(path);
        if (copy == seen.end()) return false;
        if (copy->second.identity == identity) return true;
        if (!text || (HashOf(*text) != copy->second.text && HashOf(*text) != copy->second.tried)) return false;
        copy->second.identity = identity;
        return true;
    }
    /// What a new run knows: it has kept nothing yet, and what it must keep its load finds again. What was seen in
    /// the copies stays: the last write of the run before may still be under way, and the load reads them anew.
    void Reset() {
        const std::scoped_lock guard(keepingLock);
        postponed.clear();
        kept_.clear();
    }

    bool Knows(const std::string& path, const FileIdentity& identity) {
        const std::scoped_lock guard(keepingLock);
        const auto copy = seen.find(path);
        return copy != seen.end() && copy->second.identity == identity;
    }

private:
    struct Postponed {
        std::string folder;
        std::string text;
        std::string kind;
    };
    struct Seen {
        std::optional<FileIdentity> identity;
        std::size_t text = 0;   ///< hash of what was read or written there
        std::size_t tried = 0;  ///< of what the writer last tried to put there
    };

    std::mutex keepingLock;  ///< guards the postponed texts, the kept ones and what was seen in the copies
    std::vector<Postponed> postponed;
    std::vector<KeptText> kept_;
    std::vector<KeptText> keptByWriter;  ///< not yet told: its text is still being written
    std::map<std::string, Seen> seen;
};

thread_local bool Keeping::onWriterThread = false;
Keeping keeping;
const StartupHook resetHook(StartupHook::Reset, [] { keeping.Reset(); });

std::string Keep(const std::string& folder, std::string_view text, std::string_view kind) {
    text = text.substr(0, std::min(text.size(), PlayerPrefsSaveBackend::ReadLimit));
    Keeping::KeptText kept;
    if (!WarnOnFailure("[Railway] Не удалось отложить текст сохранения: ",
                       [&] { kept = Keeping::KeepNow(folder, text, kind); })) {
        keeping.Postpone(folder, text, kind);
        return {};
    }
    keeping.Kept(kept, text);
    if (kept.fresh) Log::Warning("[Railway] Текст сохранения отложен в " + kept.path);
    return kept.path;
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
    keeping.Saw(path, file->identity, file->bytes);
    if (!file->cut) return std::move(file->bytes);
    Log::Warning(
        Format("{0}{1} is larger than {2} MiB, so no save", warning, name, PlayerPrefsSaveBackend::ReadLimit >> 20));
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
    if (!identity || keeping.Knows(copy, *identity)) return true;
    const std::optional<std::string> text = CopyText(file);
    if (keeping.IsOwn(copy, *identity, text) || !text || Utf8::Trim(*text).empty()) return true;
    Log::Warning("[Railway] На месте копии сохранения другой файл: " + file);
    return !Keep(folder, *text, "replaced").empty();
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
        pendingJson = Job{std::move(folder), std::move(json), generation};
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

    /// Drops the text that waits, and stops the one under way before it takes a copy's place: after a progress reset
    /// no old text may come back.
    void Abandon() {
        const std::scoped_lock guard(fileLock);
        pendingJson.reset();
        ++generation;
    }

    /// Once a copy that is being replaced has been, so that what is done here is not undone by the writer.
    void WhenNoCopyIsReplaced(const std::function<void()>& action) {
        const std::scoped_lock guard(replaceLock);
        action();
    }

private:
    struct Job {
        std::string folder;
        std::string json;
        unsigned generation = 0;
    };

    void Drain() {
        Keeping::onWriterThread = true;
        std::optional<bool> written;
        while (const std::optional<Job> job = TakePending(written)) written = Write(*job);
        Keeping::onWriterThread = false;
    }

    /// Each copy on its own: one that cannot be written must not keep the text from the other. None when the text
    /// was abandoned.
    std::optional<bool> Write(const Job& job) {
        const std::vector<std::string> unkept = keeping.RetryPostponed();
        bool written = false, heldBack = false;
        for (const char* name : {PlayerPrefsSaveBackend::SpareFileName, PlayerPrefsSaveBackend::FileName}) {
            const std::string path = Paths::Join(job.folder, name);
            if (HoldsUnkept(path, unkept)) {
                heldBack = true;
                continue;
            }
            keeping.Trying(path, job.json);
            std::unique_lock replacing(replaceLock, std::defer_lock);
            bool othersKept = true;
            const auto check = [&](const std::string& file) {
                replacing.lock();
                if (!IsCurrent(job)) throw FileError(file + ": the game was started over");
                othersKept = KeepWhatOthersPut(job.folder, path, file);
                if (!othersKept) throw FileError(file + ": what stood there could not be kept aside");
            };
            written =
                WarnOnFailure(
                    "[Railway] Запись файла сохранения: ",
                    [&] { keeping.Saw(path, Files::Replace(path, job.json, LinkAtPath::Follow, check), job.json); }) ||
                written;
            heldBack = heldBack || !othersKept;
        }
        if (!IsCurrent(job)) return std::nullopt;
        return written && !heldBack;
    }

    bool IsCurrent(const Job& job) {
        const std::scoped_lock guard(fileLock);
        return job.generation == generation;
    }

    /// Leaves the outcome of the last text, if there was one, for the main thread.
    std::optional<Job> TakePending(std::optional<bool> lastWritten) {
        const std::scoped_lock guard(fileLock);
        keeping.PublishWritersKept();
        if (lastWritten) outcome = lastWritten;
        writerBusy = pendingJson.has_value();
        if (!writerBusy) idle.notify_all();
        return std::exchange(pendingJson, std::nullopt);
    }

    /// Guards the pending job, the busy flag, the outcome and the generation; never held during file work.
    std::mutex fileLock;
    std::condition_variable idle;
    std::optional<Job> pendingJson;
    bool writerBusy = false;
    std::optional<bool> outcome;
    unsigned generation = 0;  ///< of the texts that may still be written; a progress reset starts the next
    /// Held from the last look at a copy until the draft has taken its place: never by the main thread but to delete.
    std::mutex replaceLock;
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
    writer.Submit(Paths::UserFolder(), std::move(json));
}

void PlayerPrefsSaveBackend::Delete() {
    writer.Abandon();
    if (!Flush(DeleteWaitSeconds))
        Log::Warning("[Railway] Удаление сохранения: запись ещё идёт, её текст не займёт место копии.");
    const std::vector<std::string> unkept = keeping.RetryPostponed();
    writer.WhenNoCopyIsReplaced([&] {
        for (const char* name : {FileName, SpareFileName}) {
            const std::string path = Paths::User(name);
            if (HoldsUnkept(path, unkept)) continue;
            if (WarnOnFailure("[Railway] Удаление файла сохранения: ", [&] { Files::Remove(path); }))
                keeping.Forget(path);
        }
    });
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

std::vector<PlayerPrefsSaveBackend::KeptText> PlayerPrefsSaveBackend::TakeKept() {
    return keeping.TakeKept();
}

std::string PlayerPrefsSaveBackend::KeepAside(std::string_view text, std::string_view kind) {
    return Keep(Paths::UserFolder(), text, kind);
}

void PlayerPrefsSaveBackend::Backup(std::string_view raw) {
    KeepAside(raw, "damaged");
}

bool PlayerPrefsSaveBackend::LooksComplete(std::string_view text) {
    return Utf8::Trim(text).ends_with('}');
}

}  // namespace Railway::Game

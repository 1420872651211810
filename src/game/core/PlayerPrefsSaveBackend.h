#pragma once

#include "game/core/ISaveBackend.h"

#include <optional>
#include <string>
#include <string_view>

namespace Railway::Game {

/// The local store: a file in the data folder, written in the background so that saving never stalls a frame.
///
/// Every save goes to a spare copy first and then to the main file, and each of the two is replaced in one step, so
/// whenever the device dies or the disk fills up, both hold a whole save. The two are written independently, so one
/// that cannot be written does not keep the text from the other, and the loader takes the newer of the two. All
/// instances share the files and the one writer. Nothing here throws: trouble is logged and reported to the main
/// thread through `TakeWriteOutcome`, and the next save tries again.
///
/// No copy is replaced while it holds a text that the game does not go on from and that could not be kept aside yet:
/// the writer tries again to keep it first, at every save. Nor is a file that another program put in a copy's place,
/// such as a synchronised folder or a player restoring an old save: it is kept aside as "replaced" first.
class PlayerPrefsSaveBackend final : public ISaveBackend {
public:
    static constexpr const char* FileName = "railway_save.json";
    static constexpr const char* SpareFileName = "railway_save.json.tmp";
    /// Where earlier versions kept the damaged-save backup; it is moved to a file of its own at the next load.
    static constexpr const char* CorruptBackupKey = "railway_save_corrupt_backup";
    /// Far above any real save. A file that is larger is damaged, and a kept text is cut to it.
    static constexpr std::size_t ReadLimit = std::size_t{32} << 20;

    std::string Name() const override { return "Файл (фоновая запись)"; }
    std::string Status() const override { return "локальное хранилище"; }

    /// Answers before it returns.
    void Load(OnText onLoaded) override;
    std::vector<std::string> RecoveryCopies() override;
    void Save(std::string json) override;
    void Delete() override;

    /// Blocks until everything is written or the time is up; false when the writer was still busy.
    static bool Flush(double maxSeconds);
    /// Whether a text of the game waits for the writer or is being written; the preferences written after it are not
    /// counted.
    static bool Saving();
    /// Drops what waits for the writer, the text, the preferences and the other files, for a game that has given up on
    /// its last save; the write under way goes on to its end. Main thread: dropped preferences count as unsaved again.
    static void DropWaiting();
    /// Has the writer save the preferences after whatever it has to do first, so that a disk that stalls holds up no
    /// frame. The game saves its preferences this way wherever it changes them.
    static void SavePreferences();
    /// Has the writer replace another small file of the game's, or remove it for the empty text, after the save and
    /// the preferences, for the same reason; a newer text for the file replaces one that waits. Never written through
    /// a link. A failure is logged after `warning`.
    static void WriteFile(std::string path, std::string text, std::string warning);

    /// How the writer fared with a text.
    /// The cause of a save that counts as failed only because a copy was held back, for a text that could not be kept
    /// aside first. No `errno` is negative.
    static constexpr int NotKept = -1;
    struct WriteOutcome {
        /// On the disk, in at least one of the two copies, with no copy held back for a text that could not be kept
        /// aside.
        bool written = false;
        /// The system's number (`errno`) for why not; `NotKept` for a copy held back for a text that could not be kept
        /// aside, and 0 when nobody gave a reason.
        int cause = 0;
        /// `Paths::UserFolderFound().changes` as the text landed: it is in the folder that was found then.
        unsigned folder = 0;
    };
    /// Of the newest text that the writer finished with; none when it has finished none since the last call. For the
    /// main thread: the writer only leaves the answer here.
    static std::optional<WriteOutcome> TakeWriteOutcome();

    /// A text kept aside, and where.
    struct KeptText {
        std::string kind;
        std::string path;
        bool fresh = false;  ///< written now; else the same text was kept there before
    };
    /// Every text kept aside since the last call, at a load or by the writer, in the order kept.
    static std::vector<KeptText> TakeKept();

    /// What the main file and the spare hold now, for the save system to keep aside what it does not go on from. Unlike
    /// the recovery copies of a store, asking changes nothing.
    static std::vector<std::string> Copies();

    /// Keeps a text that the game does not go on from beside the save, as "railway_save.KIND.json", or with "-2" up to
    /// "-10" after KIND where that name holds another text (the last takes the newest), so that the player can find
    /// it. A text kept before is not kept again, and only its first `ReadLimit` bytes are kept. Returns the path, or
    /// the empty text when it could not be written; either is logged. A text that could not be kept is tried again
    /// before every save, and no copy that holds it is replaced meanwhile. Kept texts are made as drafts are: under a
    /// name that nothing holds, never through a link.
    static std::string KeepAside(std::string_view text, std::string_view kind);

    /// Keeps the text of a save that failed to load, as the kind "damaged", for whoever wants to rescue it.
    static void Backup(std::string_view raw);

    /// Tells most cut-off texts from whole ones without parsing them.
    static bool LooksComplete(std::string_view text);
};

}  // namespace Railway::Game

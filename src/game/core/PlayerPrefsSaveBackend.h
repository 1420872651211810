#pragma once

#include "game/core/ISaveBackend.h"
#include "game/localisation/Loc.h"

#include <string_view>

namespace Railway::Game {

/// The local store: a file in the data folder, written in the background so that saving never stalls a frame.
///
/// Every save goes to a spare copy first and then to the main file, and each of the two is replaced in one step, so
/// whenever the device dies or the disk fills up, both hold a whole save. All instances share the files and the one
/// writer. Nothing here throws: trouble is logged, and the next save tries again.
class PlayerPrefsSaveBackend final : public ISaveBackend {
public:
    static constexpr const char* FileName = "railway_save.json";
    static constexpr const char* SpareFileName = "railway_save.json.tmp";
    static constexpr const char* CorruptBackupKey = "railway_save_corrupt_backup";

    std::string Name() const override { return Loc::Pick("Файл (фоновая запись)", "File (written in the background)"); }
    std::string Status() const override { return "локальное хранилище"; }

    /// Answers before it returns.
    void Load(OnText onLoaded) override;
    std::vector<std::string> RecoveryCopies() override;
    void Save(std::string json) override;
    void Delete() override;

    /// Blocks until everything is written or the time is up.
    static void Flush(double maxSeconds);

    /// Keeps the text of a save that failed to load, for whoever wants to rescue it.
    static void Backup(std::string_view raw);

    /// Tells most cut-off texts from whole ones without parsing them.
    static bool LooksComplete(std::string_view text);
};

}  // namespace Railway::Game

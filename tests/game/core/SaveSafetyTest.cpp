// A player's progress survives whatever the disk does.

#include "engine/base/Workers.h"
#include "engine/support/LogCapture.h"
#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "game/core/GameSettings.h"
#include "game/core/PlayerPrefsSaveBackend.h"
#include "game/core/SaveSystem.h"
#include "game/core/Wallet.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

#include <semaphore>

namespace Railway::Game {
namespace {

/// Lets a test interfere with every step that changes the disk.
struct WatchedDisk : FileOperations {
    std::function<void()> beforeStep = [] {};
    std::string unreadable;

    std::optional<FileStart> ReadBounded(const std::string& path, std::size_t limit, LinkAtPath link) override {
        if (path == unreadable) throw FileError("input/output error");
        return FileOperations::ReadBounded(path, limit, link);
    }
    /// A write that fails has already emptied the file and put some of the bytes there.
    void Write(const std::string& path, std::string_view bytes) override {
        FileOperations::Write(path, bytes.substr(0, bytes.size() / 2));
        beforeStep();
        FileOperations::Write(path, bytes);
    }
    void Flush(const std::string&) override { beforeStep(); }
    void FlushFolder(const std::string&) override { beforeStep(); }
    void Rename(const std::string& from, const std::string& to) override {
        beforeStep();
        FileOperations::Rename(from, to);
    }
};

struct SaveSafety : testing::Test {
    std::shared_ptr<WatchedDisk> disk = std::make_shared<WatchedDisk>();
    TestGame game;

    SaveSafety() {
        Log::SetPrintLevel(Log::Level::Error);
        Workers::WaitUntilIdle();
        Files::SetOperations(disk);
    }
    ~SaveSafety() override {
        game.Kill();
        Files::SetOperations(nullptr);
        GameSettings::Current = {};
    }

    std::string SparePath() const { return game.SavePath() + ".tmp"; }

    /// Leaves a save with 777 science in both files, and returns its text.
    std::string PlayAndQuit() {
        game->Wallet().Add(Currency::Science, 777, "debug");
        game.Quit();
        return game.SavedText();
    }
};

TEST_F(SaveSafety, AFailureAtAnyStepOfASaveLeavesTheOldStateOrTheNew) {
    for (const bool diskStaysFull : {false, true}) {
        int steps = 0, failing = 0;
        bool lastWasKept = false;
        for (; failing <= steps; ++failing) {
            SCOPED_TRACE(failing);
            const std::int64_t before = game->Wallet().Coins();
            game.SavedText();
            int step = 0;
            disk->beforeStep = [&] {
                const int current = step++;
                if (diskStaysFull ? current >= failing : current == failing) throw FileError("no space left");
            };
            game->Wallet().Add(Currency::Coins, 1, "debug");
            game->SaveNow();
            game.Kill();
            steps = std::max(steps, step);

            if (!diskStaysFull) disk->beforeStep = [] {};
            game.Start();
            ASSERT_FALSE(game->IsNewGame());
            EXPECT_THAT(game->Wallet().Coins(), testing::AnyOf(before, before + 1));
            lastWasKept = game->Wallet().Coins() > before;

            // The save made on starting has failed too, and must have done no more harm.
            game.Kill();
            disk->beforeStep = [] {};
            game.Start();
            ASSERT_FALSE(game->IsNewGame());
        }
        EXPECT_EQ(steps, 8);
        EXPECT_TRUE(lastWasKept) << "the last round has no failure";
    }
}

TEST_F(SaveSafety, ASaveCutAtAnyByteIsRecoveredFromTheSpareCopy) {
    const std::string whole = PlayAndQuit();
    EXPECT_EQ(Files::Read(SparePath()), whole);
    SaveSystem saves(std::make_unique<PlayerPrefsSaveBackend>(), 6);
    for (std::size_t length = 0; length < whole.size(); ++length) {
        Files::Write(game.SavePath(), whole.substr(0, length));
        std::int64_t science = 0;
        saves.Load([&](const auto& state, bool isNew) { science = isNew ? -1 : state->wallet.science; });
        ASSERT_EQ(science, 777) << "cut at " << length;
    }
    EXPECT_TRUE(whole.starts_with(Preferences::GetString(PlayerPrefsSaveBackend::CorruptBackupKey, "none")));
}

TEST_F(SaveSafety, AnUnreadableFileFallsBackToTheSpareCopyAndThenToThePreferences) {
    const std::string whole = PlayAndQuit();
    disk->unreadable = game.SavePath();
    game.Start();
    EXPECT_EQ(game->Wallet().Science(), 777);

    game.Kill();
    Files::Remove(SparePath());
    Preferences::SetString("railway_save", whole);
    game.Start();
    EXPECT_EQ(game->Wallet().Science(), 777);
}

TEST_F(SaveSafety, WithNothingReadableANewGameStartsAndTheDamagedTextIsKept) {
    PlayAndQuit();
    const std::string damaged = R"({"wallet":"lots"})";
    Files::Write(game.SavePath(), damaged);
    Files::Write(SparePath(), damaged);
    const LogCapture errors;
    game.Start();
    EXPECT_TRUE(game->IsNewGame());
    EXPECT_THAT(errors.lines, testing::ElementsAre(testing::HasSubstr("повреждено")));
    game.Kill();
    EXPECT_EQ(Preferences::GetString(PlayerPrefsSaveBackend::CorruptBackupKey), damaged);
}

TEST_F(SaveSafety, AnEditedSaveLoadsUnlessTheBuildRefusesIt) {
    const std::string whole = PlayAndQuit();
    const std::string edited = std::string(whole).replace(whole.find(R"("science":777)"), 13, R"("science":999)");
    const auto scienceAfterLoading = [&](const std::string& spare) {
        Files::Write(game.SavePath(), edited);
        Files::Write(SparePath(), spare);
        game.Start();
        const std::int64_t science = game->Wallet().Science();
        game.Kill();
        return science;
    };
    EXPECT_EQ(scienceAfterLoading(whole), 999);
    GameSettings::Current.rejectBadSaves = true;
    EXPECT_EQ(scienceAfterLoading(whole), 777);
    EXPECT_EQ(scienceAfterLoading(edited), 0);
}

TEST_F(SaveSafety, ASlowDiskHoldsUpNobodyAndGetsOnlyTheNewestText) {
    std::binary_semaphore writing(0), resume(0);
    int steps = 0;
    disk->beforeStep = [&] {
        if (steps++ > 0) return;
        writing.release();
        resume.acquire();
    };
    PlayerPrefsSaveBackend store;
    store.Save("{1}");
    writing.acquire();
    for (const char* text : {"{2}", "{3}", "{4}"}) store.Save(text);
    PlayerPrefsSaveBackend::Flush(0.01);
    resume.release();
    PlayerPrefsSaveBackend::Flush(30);
    EXPECT_EQ(Files::Read(game.SavePath()), "{4}");
    EXPECT_EQ(steps, 2 * 8);
}

TEST_F(SaveSafety, AListenerThatThrowsIsNotMistakenForADamagedSave) {
    PlayAndQuit();
    SaveSystem saves(std::make_unique<PlayerPrefsSaveBackend>(), 6);
    int calls = 0;
    EXPECT_THROW(saves.Load([&](const auto&, bool) { ++calls, throw std::runtime_error("listener"); }),
                 std::runtime_error);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Preferences::Has(PlayerPrefsSaveBackend::CorruptBackupKey));
}

}  // namespace
}  // namespace Railway::Game

// The save survives whatever is put in place of its files, and goes where the player links it.

#include "engine/base/Format.h"
#include "engine/base/Workers.h"
#include "engine/system/Files.h"
#include "engine/system/Paths.h"
#include "game/core/PlayerPrefsSaveBackend.h"
#include "game/core/Wallet.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <mutex>

namespace Railway::Game {
namespace {

namespace fs = std::filesystem;

struct SaveFiles : testing::Test {
    TestGame game;

    SaveFiles() { Log::SetPrintLevel(Log::Level::Error); }

    // The second complete copy of the save, from which the game loads when the main file is
    // unusable.
    std::string SparePath() const { return game.SavePath() + ".tmp"; }

    /// Leaves both files with one more science than before, and returns how much there is.
    std::int64_t PlayAndQuit() {
        // The amount of science marks a save: a test that finds the same number after a start
        // knows which text was loaded.
        game->Wallet().Add(Currency::Science, 1, "debug");
        const std::int64_t science = game->Wallet().Science();
        game.Quit();
        return science;
    }
};

/// Remembers every place that the game made, wrote or replaced.
struct Changes : FileOperations {
    // Saves are also written by background workers, so paths can be noted from several threads.
    std::mutex lock;
    std::vector<std::string> paths;

    void Note(const std::string& path) {
        const std::scoped_lock guard(lock);
        paths.push_back(path);
    }
    std::optional<OutputFile> CreateNew(const std::string& path) override {
        // Noted before the attempt, so a place that could not be written is recorded as well. The
        // real operation still follows in each override.
        Note(path);
        return FileOperations::CreateNew(path);
    }
    OutputFile OpenForWriting(const std::string& path, bool append) override {
        Note(path);
        return FileOperations::OpenForWriting(path, append);
    }
    void Rename(const std::string& from, const std::string& to) override {
        Note(to);
        FileOperations::Rename(from, to);
    }
};

TEST_F(SaveFiles, WhateverStandsInPlaceOfTheSaveTheSpareLoadsAtOnceAndTheNextSaveIsWhole) {
    struct Intruder {
        const char* name;
        std::function<void(const std::string&)> plant;
        std::uintmax_t keptBytes;  ///< of it beside the save, as damaged; 0 for nothing
    };
    // Simply opening the pipe for reading would wait for ever and reading the zeros would never
    // end, so the game has to look at what stands there and limit how much it reads. The large
    // file comes last because the copy it leaves beside the save would upset the check for 0 kept
    // bytes.
    const Intruder intruders[] = {
        {"a pipe that nobody writes", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, 0},
        {"a link to endless zeros", [](const std::string& path) { ASSERT_EQ(symlink("/dev/zero", path.c_str()), 0); },
         0},
        {"a file of 200 MB",
         [](const std::string& path) {
             Files::Write(path, "{");
             fs::resize_file(path, 200 << 20);  // sparse: it costs the disk nothing
         },
         PlayerPrefsSaveBackend::ReadLimit},
    };
    const std::string damaged = Paths::User("railway_save.damaged.json");
    const auto changes = std::make_shared<Changes>();
    Files::SetOperations(changes);
    for (const auto& [intruder, plant, keptBytes] : intruders) {
        SCOPED_TRACE(intruder);
        const std::int64_t science = PlayAndQuit();
        // The name must be free first: mkfifo and symlink both fail where something exists. The
        // spare stays untouched.
        Files::Remove(game.SavePath());
        plant(game.SavePath());
        game.Start();
        ASSERT_FALSE(game->IsNewGame());
        EXPECT_EQ(game->Wallet().Science(), science);
        // The large file is kept only up to ReadLimit, while the pipe and the link leave no copy.
        EXPECT_EQ(fs::exists(damaged) ? fs::file_size(damaged) : 0, keptBytes);

        EXPECT_EQ(PlayAndQuit(), science + 1);
        // symlink_status does not follow links, so a link left in place with a good target would
        // still fail here.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(game.SavePath())));
        game.Start();
        EXPECT_EQ(game->Wallet().Science(), science + 1);
    }
    Files::SetOperations(nullptr);
    // Not even where a link leads.
    for (const std::string& path : changes->paths) EXPECT_EQ(Paths::FolderOf(path), Paths::UserFolder()) << path;
}

TEST_F(SaveFiles, AFileTooLargeToBeAKeptTextIsPassedOverWhenOneIsKept) {
    const std::int64_t science = PlayAndQuit();
    const std::string planted = Paths::User("railway_save.damaged.json");
    Files::Write(planted, "{");
    // One byte over the limit makes the file too large to be a text the game kept, so it must
    // neither be compared in full nor overwritten; the cut save goes to the next name, "-2".
    fs::resize_file(planted, PlayerPrefsSaveBackend::ReadLimit + 1);
    Files::Write(game.SavePath(), R"({"cut)");
    game.Start();
    EXPECT_EQ(game->Wallet().Science(), science);
    EXPECT_EQ(Files::Read(Paths::User("railway_save.damaged-2.json")), R"({"cut)");
    EXPECT_EQ(fs::file_size(planted), PlayerPrefsSaveBackend::ReadLimit + 1);
}

TEST_F(SaveFiles, DraftsThatOthersLeftStandInNobodysWay) {
    // As an earlier version left them, or a folder where one was.
    for (const std::string& file : {game.SavePath(), SparePath()}) Files::CreateFolder(file + ".new");
    const std::int64_t science = PlayAndQuit();
    // Folders stand where the drafts of both files would go, yet both files get written and hold
    // the same text.
    EXPECT_EQ(Files::Read(game.SavePath()), Files::Read(SparePath()));
    game.Start();
    EXPECT_EQ(game->Wallet().Science(), science);
}

TEST_F(SaveFiles, ALinkedSaveIsWrittenWhereItLeadsAndWhatTheFolderBringsIsKept) {
    const TemporaryFolder synced;
    game.Kill();
    const std::string kept = Paths::Join(synced.Path(), PlayerPrefsSaveBackend::FileName);
    // The save moves to the other folder first and the link then takes its old name, so the next
    // start finds it through the link.
    fs::rename(game.SavePath(), kept);
    fs::create_symlink(kept, game.SavePath());
    game.Start();

    const std::int64_t science = PlayAndQuit();
    EXPECT_EQ(fs::read_symlink(game.SavePath()), kept);
    // Neither a draft nor the spare may be left in the linked folder, where the save is the only
    // file.
    EXPECT_THAT(Files::List(synced.Path()), testing::ElementsAre(PlayerPrefsSaveBackend::FileName));
    game.Start();
    EXPECT_EQ(game->Wallet().Science(), science);
    EXPECT_FALSE(Files::Exists(Paths::User("railway_save.replaced.json"))) << "the game's own save is no other";

    // The folder brings the same save back, and then another device's. The save that the start wrote must have landed,
    // or the text brought back would be an older one of the game's.
    Workers::WaitUntilIdle();
    const std::string own = Files::Read(kept), other = R"({"wallet":{},"profile":{"level":9}})";
    // The game's own text comes first: had it been kept as a foreign one, it would already hold
    // the name in which the other device's text is expected.
    for (const std::string& brought : {own, other}) {
        Files::Write(kept + ".sync", brought);
        // The rename swaps the complete text in at once, so the game cannot meet a half-written
        // file.
        fs::rename(kept + ".sync", kept);
        game->SaveNow();
        // SaveNow finishes its writing in the background, so the files are settled only after this
        // wait.
        Workers::WaitUntilIdle();
    }
    EXPECT_EQ(Files::ReadIfExists(Paths::User("railway_save.replaced.json")), other);
    EXPECT_EQ(fs::read_symlink(game.SavePath()), kept);
}

TEST_F(SaveFiles, AKeptTextIsNeverWrittenThroughALink) {
    const std::string outside = Paths::User("elsewhere/kept.json"), nowhere = Paths::User("elsewhere/none.json");
    Files::CreateFolder(Paths::FolderOf(outside));
    Files::Write(outside, "untouched");
    const auto name = [](int number) {
        return Paths::User(number == 1 ? "railway_save.odd.json" : Format("railway_save.odd-{0}.json", number));
    };
    // A link to nothing looks like a free name to a check that follows links, and writing there
    // would create the file it points to. The text has to go to name 2 instead.
    fs::create_symlink(nowhere, name(1));
    EXPECT_EQ(PlayerPrefsSaveBackend::KeepAside("first", "odd"), name(2));
    EXPECT_FALSE(fs::exists(nowhere));

    for (int number = 3; number < 10; ++number) Files::Write(name(number), Format("text {0}", number));
    // With names 1 to 9 taken, the tenth is the last one tried. It is used even when occupied, but
    // the link itself is replaced, and the file it led to keeps its text.
    fs::create_symlink(outside, name(10));
    EXPECT_EQ(PlayerPrefsSaveBackend::KeepAside("newest", "odd"), name(10));
    EXPECT_FALSE(fs::is_symlink(name(10)));
    EXPECT_EQ(Files::Read(name(10)), "newest");
    EXPECT_EQ(Files::Read(outside), "untouched");
}

}  // namespace
}  // namespace Railway::Game

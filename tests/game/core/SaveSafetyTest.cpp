// A player's progress survives whatever the disk does.

#include "engine/base/Format.h"
#include "engine/base/Utf8.h"
#include "engine/base/Workers.h"
#include "engine/support/LogCapture.h"
#include "engine/system/FileLock.h"
#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "game/core/AntiCheat.h"
#include "game/core/GameEvents.h"
#include "game/core/GameSettings.h"
#include "game/core/GameState.h"
#include "game/core/PlayerPrefsSaveBackend.h"
#include "game/core/SaveSystem.h"
#include "game/core/Wallet.h"
#include "game/localisation/Loc.h"
#include "game/trains/TrainInteraction.h"
#include "game/ui/screens/SaveNotices.h"
#include "support/TestGame.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <semaphore>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace Railway::Game {
namespace {

/// Lets a test interfere with every step that changes the disk.
struct WatchedDisk : FileOperations {
    // Runs halfway through each write and before each flush, folder flush and rename; throwing
    // from it makes that step fail. Saves are written on another thread, so what it touches must
    // outlive the write or be replaced in time.
    std::function<void()> beforeStep = [] {};
    // Gets the destination, so a test can tell the spare copy from the main file. It runs after
    // beforeStep and before the old file is replaced.
    std::function<void(const std::string& to)> beforeRename = [](const std::string&) {};
    // Runs with the new file already in place, the earliest moment at which another program could
    // replace it.
    std::function<void(const std::string& to)> afterRename = [](const std::string&) {};
    // Removals have a hook of their own and do not count as steps for beforeStep.
    std::function<void(const std::string& path)> beforeRemove = [](const std::string&) {};
    // Compared with the whole path, so one copy can fail to read while the other still does.
    std::string unreadable;
    bool full = false;
    bool readOnly = false;
    std::string locked;  ///< nothing can be put in this place
    std::string noRoom;  ///< files whose name holds this find the disk full

    std::optional<FileStart> ReadBounded(const std::string& path, std::size_t limit, LinkAtPath link) override {
        // Carries no system error number, unlike the write failures below.
        if (path == unreadable) throw FileError("input/output error");
        return FileOperations::ReadBounded(path, limit, link);
    }
    /// A write that fails has already put some of the bytes there.
    void Write(OutputFile& file, std::string_view bytes) override {
        // Fails before a byte is written. The number passed along is what the notice to the player
        // gets its cause from: EACCES for no permission, ENOSPC for no room.
        if (readOnly) throw FileError(file.Path() + ": Permission denied", EACCES);
        // The first half is rounded down: of 7 bytes, 3 land before the hook and 4 after it.
        FileOperations::Write(file, bytes.substr(0, bytes.size() / 2));
        // The test for an empty noRoom is needed because find of an empty string succeeds at
        // position 0, which would fail every write.
        if (full || (!noRoom.empty() && file.Path().find(noRoom) != std::string::npos))
            throw FileError(file.Path() + ": No space left on device", ENOSPC);
        beforeStep();
        FileOperations::Write(file, bytes.substr(bytes.size() / 2));
    }
    // Neither flush reaches the real disk. They count as steps that can fail, which is all these
    // tests need of them.
    void Flush(OutputFile&) override { beforeStep(); }
    void FlushFolder(const std::string&) override { beforeStep(); }
    void Remove(const std::string& path) override {
        beforeRemove(path);
        FileOperations::Remove(path);
    }
    void Rename(const std::string& from, const std::string& to) override {
        // The order matters: a throw from either hook, or a locked destination, leaves the old
        // file standing, since the real rename comes last.
        beforeStep();
        beforeRename(to);
        if (to == locked) throw FileError(to + ": Permission denied", EACCES);
        FileOperations::Rename(from, to);
        afterRename(to);
    }
};

struct SaveSafety : testing::Test {
    // Shared with Files, and kept here so that a test can change the faults while the game runs.
    // Declared before the game, it is destroyed after it.
    std::shared_ptr<WatchedDisk> disk = std::make_shared<WatchedDisk>();
    TestGame game;

    SaveSafety() {
        Log::SetPrintLevel(Log::Level::Error);
        // The game member already exists at this point, so background work has to finish before
        // the operations are exchanged under it.
        Workers::WaitUntilIdle();
        Files::SetOperations(disk);
    }
    ~SaveSafety() override {
        // The game stops before the disk operations are taken away, and the settings go back to
        // their defaults because all tests share them.
        game.Kill();
        Files::SetOperations(nullptr);
        GameSettings::Current = {};
    }

    std::string SparePath() const { return game.SavePath() + ".tmp"; }
    // The kind is part of the name: "damaged" gives railway_save.damaged.json. When that name is
    // taken, the next text goes to "damaged-2".
    static std::string KeptPath(std::string_view kind) { return Paths::User(Format("railway_save.{0}.json", kind)); }

    /// Gives the game the driving message line, where the player is told what becomes of the save.
    void WithMessageLine() {
        // The scene is built on starting, so the running game has to be stopped and started again
        // for the two components to appear.
        game.options.build = [](RailwayGame& root) {
            Object::Create("Player").Add<TrainInteraction>();
            root.Owner().Add<SaveNotices>();
        };
        game.Kill();
        game.Start();
    }
    /// What was kept of that kind beside the save, in the order of the names.
    static std::vector<std::string> KeptTexts(std::string_view kind) {
        std::vector<std::string> texts;
        for (const std::string& name : Files::List(Paths::UserFolder())) {
            // Matches the plain name and the numbered ones. In byte order '-' comes before '.', so
            // "damaged-2" sorts ahead of "damaged": the order of the result says nothing of age.
            if (name == Format("railway_save.{0}.json", kind) || name.starts_with(Format("railway_save.{0}-", kind)))
                texts.push_back(Files::Read(Paths::User(name)));
        }
        return texts;
    }
    /// Long enough for a change to be written on the schedule, and for the game to hear how that went.
    void RunPastASave() {
        game.Run(7);
        // Two stages are needed: the writer finishes on its own thread, and one more step of the
        // game then picks up the outcome and posts the notice.
        Workers::WaitUntilIdle();
        game.Run(Time::FixedStep);
    }
    static std::string Told() { return Scene::Find<TrainInteraction>()->LastMessage(); }
    /// What the player is told of a save that fails in the folder, for the system's reason.
    static std::string Failed(const char* cause, const std::string& folder = Paths::UserFolder()) {
        return Loc::T("ui.save.failed", folder, Loc::T(cause));
    }

    /// Leaves a save with 777 science in both files, and returns its text.
    std::string PlayAndQuit() {
        // A new game has 0 science, so 777 after a load proves that this save was read. The game
        // is left stopped; a test that needs it running starts it again.
        game->Wallet().Add(Currency::Science, 777, "debug");
        game.Quit();
        return game.SavedText();
    }
};

TEST_F(SaveSafety, AFailureAtAnyStepOfASaveLeavesTheOldStateOrTheNew) {
    // In the first pass one step fails and the disk then recovers; in the second every step from
    // the failing one on fails, the save made on the next start included.
    for (const bool diskStaysFull : {false, true}) {
        int steps = 0, failing = 0;
        bool lastWasKept = false;
        // The number of steps is learnt while looping. With 8 steps, rounds 0 to 7 each hit one of
        // them, and round 8 hits none, so the last round must keep the change.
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
            // Exactly one coin separates the two states, so any other balance would mean a mixed
            // or lost save.
            EXPECT_THAT(game->Wallet().Coins(), testing::AnyOf(before, before + 1));
            lastWasKept = game->Wallet().Coins() > before;

            // The save made on starting has failed too, and must have done no more harm, nor left anything behind.
            game.Kill();
            EXPECT_THAT(Files::List(Paths::UserFolder()), testing::Each(testing::Not(testing::HasSubstr(".new"))));
            // The hook refers to this round's step counter, so it must be replaced before the
            // round ends.
            disk->beforeStep = [] {};
            game.Start();
            ASSERT_FALSE(game->IsNewGame());
        }
        // A write, a flush, a rename and a flush of the folder for each of the two copies at the least: a save that
        // went round the disk's hooks would fail none of them.
        EXPECT_GE(steps, 8);
        EXPECT_TRUE(lastWasKept) << "the last round has no failure";
    }
}

TEST_F(SaveSafety, ASaveCutAtAnyByteIsRecoveredFromTheSpareCopy) {
    const std::string whole = PlayAndQuit();
    EXPECT_EQ(Files::Read(SparePath()), whole);
    // Driven without a game, so no save made on starting rewrites the two copies between one cut
    // and the next.
    SaveSystem saves(std::make_unique<PlayerPrefsSaveBackend>(), 6);
    // Starts with an empty file and stops one byte short of the whole, so the closing brace is
    // missing in every round.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        Files::Write(game.SavePath(), whole.substr(0, length));
        std::int64_t science = 0;
        // The -1 tells a new game apart from a loaded one whose balance happens to be 0.
        saves.Load([&](const auto& state, bool isNew) { science = isNew ? -1 : state->wallet.science; });
        ASSERT_EQ(science, 777) << "cut at " << length;
    }
    const std::vector<std::string> kept = KeptTexts("damaged");
    // Each cut is a different damaged text, yet the number of files kept is bounded at ten, so
    // repeated damage cannot fill the folder.
    EXPECT_THAT(kept, testing::SizeIs(10));
    for (const std::string& text : kept) EXPECT_TRUE(whole.starts_with(text));
}

TEST_F(SaveSafety, AnUnreadableFileFallsBackToTheSpareCopyAndThenToThePreferences) {
    const std::string whole = PlayAndQuit();
    // The file is there and whole but cannot be read, which has to lead to the spare just as
    // damage does.
    disk->unreadable = game.SavePath();
    game.Start();
    EXPECT_EQ(game->Wallet().Science(), 777);

    game.Kill();
    Files::Remove(SparePath());
    // With the main file still unreadable and the spare gone, the text in the preferences is the
    // last place left to load from.
    Preferences::SetString("railway_save", whole);
    game.Start();
    EXPECT_EQ(game->Wallet().Science(), 777);
}

TEST_F(SaveSafety, WithNothingReadableANewGameStartsEveryDamagedCopyIsKeptAndThePlayerIsToldWhere) {
    WithMessageLine();
    PlayAndQuit();
    // Two kinds of damage: the first is valid JSON with a string where the wallet should be, the
    // second breaks off in the middle of a key. Both count as damaged.
    const std::string damaged = R"({"wallet":"lots"})", cut = R"({"wallet":{"coi)";
    Files::Write(game.SavePath(), damaged);
    Files::Write(SparePath(), cut);
    const LogCapture errors;
    game.Start();
    EXPECT_TRUE(game->IsNewGame());
    // One error line stands for both copies; a line for each would fail here.
    EXPECT_THAT(errors.lines, testing::ElementsAre(testing::HasSubstr("повреждено")));
    game.Run(Time::FixedStep);
    // The main file is looked at first and gets the plain name, the spare the numbered one.
    EXPECT_EQ(Told(), Loc::T("ui.save.new_game_kept", KeptPath("damaged") + ", " + KeptPath("damaged-2")));
    game.Kill();
    EXPECT_THAT(KeptTexts("damaged"), testing::UnorderedElementsAre(cut, damaged));
}

TEST_F(SaveSafety, AnEditedSaveLoadsUnlessTheBuildRefusesIt) {
    const std::string whole = PlayAndQuit();
    // The 13 characters are the length of "science":777 with its quotes. The signature stays as it
    // was, so the text reads well but is badly signed.
    const std::string edited = std::string(whole).replace(whole.find(R"("science":777)"), 13, R"("science":999)");
    const auto scienceAfterLoading = [&](const std::string& spare) {
        Files::Write(game.SavePath(), edited);
        Files::Write(SparePath(), spare);
        game.Start();
        const std::int64_t science = game->Wallet().Science();
        game.Kill();
        return science;
    };
    // Three outcomes in turn: edited saves accepted give 999, refused they give the spare's 777,
    // and with both copies edited a new game starts at 0.
    EXPECT_EQ(scienceAfterLoading(whole), 999);
    GameSettings::Current.rejectBadSaves = true;
    EXPECT_EQ(scienceAfterLoading(whole), 777);
    EXPECT_EQ(scienceAfterLoading(edited), 0);
}

TEST_F(SaveSafety, ASlowDiskHoldsUpNobodyAndGetsOnlyTheNewestText) {
    // The first semaphore says that the writer has reached the disk, the second lets it go on.
    // Together they hold a write open for as long as the test needs.
    std::binary_semaphore writing(0), resume(0);
    disk->beforeStep = [&, first = true]() mutable {
        // Only the first step waits. The flag is exchanged before blocking, so later steps run
        // straight through.
        if (!std::exchange(first, false)) return;
        writing.release();
        resume.acquire();
    };
    std::vector<std::string> landed;
    disk->afterRename = [&](const std::string& to) {
        // Counts the main file only, because a save renames the spare as well and would otherwise
        // be listed twice.
        if (to == game.SavePath()) landed.push_back(Files::Read(to));
    };
    PlayerPrefsSaveBackend store;
    store.Save("{1}");
    // Without this wait the writer might not have taken "{1}" yet, and a later text could replace
    // it before it was ever written.
    writing.acquire();
    for (const char* text : {"{2}", "{3}", "{4}"}) store.Save(text);
    // Flush gives up after its time and says so. The writer is still held, so it has to return
    // false here.
    EXPECT_FALSE(PlayerPrefsSaveBackend::Flush(0.01));
    resume.release();
    // The list is filled on the writer's thread, so it is read only after the writer has finished.
    PlayerPrefsSaveBackend::Flush(30);
    EXPECT_THAT(landed, testing::ElementsAre("{1}", "{4}")) << "the one under way, and the newest";
}

TEST_F(SaveSafety, AFaultOfNoStandardKindFailsOnlyTheSaveThatItHits) {
    // Not derived from std::exception, so a handler for that type does not catch it, and an
    // exception that escapes a thread ends the program.
    struct Unplugged {};
    disk->beforeStep = [once = true]() mutable {
        if (std::exchange(once, false)) throw Unplugged();
    };
    PlayerPrefsSaveBackend store;
    store.Save("{1}");
    // True means that the writer has nothing left to do, not that the text landed; whether it did
    // is in the outcome taken next.
    ASSERT_TRUE(PlayerPrefsSaveBackend::Flush(5)) << "the writer does not stop";
    // Taken now, so that the outcome read after the second save can only be the second save's.
    const auto failed = PlayerPrefsSaveBackend::TakeWriteOutcome();
    ASSERT_TRUE(failed);
    EXPECT_FALSE(failed->written);
    store.Save("{2}");
    ASSERT_TRUE(PlayerPrefsSaveBackend::Flush(5));
    const auto written = PlayerPrefsSaveBackend::TakeWriteOutcome();
    ASSERT_TRUE(written);
    EXPECT_TRUE(written->written);
    EXPECT_EQ(Files::Read(game.SavePath()), "{2}");
    EXPECT_EQ(Files::Read(SparePath()), "{2}");
}

TEST_F(SaveSafety, ASaveThatFailsWithNoReasonGivenIsToldSoAndNotAsATextThatCouldNotBeKept) {
    WithMessageLine();
    struct Unplugged {};
    // None of the three carries a system error number, so each has to be told as a cause unknown.
    const struct {
        const char* fault;
        std::function<void()> fail;
    } faults[] = {
        {"of no standard kind", [] { throw Unplugged(); }},
        {"a standard one", [] { throw std::length_error("too long"); }},
        {"of a file, without the system's number", [] { throw FileError("cut short"); }},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.fault);
        // Fails every step until it is replaced, so both copies fail and no retry gets through.
        disk->beforeStep = fault.fail;
        game->Wallet().Add(Currency::Science, 1, "debug");
        RunPastASave();
        EXPECT_TRUE(game->SaveFailing());
        EXPECT_EQ(Told(), Failed("ui.save.cause_unknown"));
        disk->beforeStep = [] {};
        // A save that works ends the failing state, so the next fault starts from a game that
        // saves and has to be told anew.
        game->Wallet().Add(Currency::Science, 1, "debug");
        RunPastASave();
        EXPECT_FALSE(game->SaveFailing());
    }
}

TEST_F(SaveSafety, AListenerThatThrowsIsNotMistakenForADamagedSave) {
    PlayAndQuit();
    SaveSystem saves(std::make_unique<PlayerPrefsSaveBackend>(), 6);
    int calls = 0;
    // The exception must leave Load. Were it caught as a reading error, the good main file would
    // be kept as damaged and the listener called again with the spare.
    EXPECT_THROW(saves.Load([&](const auto&, bool) { ++calls, throw std::runtime_error("listener"); }),
                 std::runtime_error);
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(KeptTexts("damaged"), testing::IsEmpty());
}

TEST_F(SaveSafety, APlayerIsRemindedThatTheGameCannotBeSavedUntilItCan) {
    WithMessageLine();
    // Pointers to the two flags let one scenario run for both faults. A shared_ptr has no ->*
    // operator, hence the get() where they are used.
    const std::pair<bool WatchedDisk::*, const char*> faults[] = {
        {&WatchedDisk::full, "ui.save.cause_no_space"}, {&WatchedDisk::readOnly, "ui.save.cause_no_permission"}};
    for (const auto [fault, cause] : faults) {
        const std::string failed = Failed(cause);
        const std::int64_t saved = game->Wallet().Science() + 1;
        game->Wallet().Add(Currency::Science, 1, "debug");
        RunPastASave();
        // Makes sure that this state is on the disk before the fault begins, since the restart
        // below must come back to exactly this number.
        EXPECT_THAT(Files::Read(game.SavePath()), testing::HasSubstr(Format(R"("science":{0})", saved)));

        disk.get()->*fault = true;
        game->Wallet().Add(Currency::Science, 1, "debug");
        RunPastASave();
        EXPECT_EQ(Told(), failed);
        EXPECT_TRUE(game->SaveFailing());
        // Another part's message has its time, and the notice, cut short, comes back after it.
        TrainInteraction::Post("something else");
        // After 2.5 seconds the other message still stands; one second later its time is over and
        // the notice returns.
        game.Run(2.5f);
        EXPECT_EQ(Told(), "something else");
        game.Run(1);
        EXPECT_EQ(Told(), failed);
        // Read through once, it is not pushed on the player again before its time.
        game.Run(10);
        TrainInteraction::Post("something else");
        game->Wallet().Add(Currency::Science, 1, "debug");
        game.Run(20);
        EXPECT_EQ(Told(), "something else") << "the retries in between are not told";
        // By now 2.5 + 1 + 10 + 20 + 20 = 53.5 seconds have passed since the other message first
        // cut in, which is why the reminder counts as within the minute.
        game.Run(20);
        EXPECT_EQ(Told(), failed) << "a reminder within the minute";

        // A quit that cannot save either says so, and keeps the screen up while the player reads it.
        Scene::Current().NotifyQuit();
        // The wording for a quit differs from that of a running game, because no later retry will
        // make up for this save.
        EXPECT_EQ(Told(), Loc::T("ui.save.quit_failed", Paths::UserFolder(), Loc::T(cause)));
        EXPECT_GT(game->QuitNoticeSeconds(), 3);
        game.Kill();

        disk.get()->*fault = false;
        game.Start();
        ASSERT_FALSE(game->IsNewGame());
        // The points earned while the disk refused are gone with the stopped game, and the load
        // gives the last state written.
        EXPECT_EQ(game->Wallet().Science(), saved) << "the newest state that reached the disk";
        disk.get()->*fault = true;
        // These 2 are earned while saving fails and the 1 below after it works. The game goes on
        // holding both, so the next good save has them: saved + 3 after the restart.
        game->Wallet().Add(Currency::Science, 2, "debug");
        RunPastASave();
        disk.get()->*fault = false;
        game->Wallet().Add(Currency::Science, 1, "debug");
        RunPastASave();
        EXPECT_EQ(Told(), Loc::T("ui.save.works_again"));
        EXPECT_FALSE(game->SaveFailing());
        game.Restart();
        EXPECT_EQ(game->Wallet().Science(), saved + 3);
    }
}

TEST_F(SaveSafety, WhereATextWasKeptIsReadToTheEndThoughSavingFailsMeanwhile) {
    WithMessageLine();
    const std::string kept = Loc::T("ui.save.newer_kept", KeptPath("newer-v99"));
    const std::string failed = Failed("ui.save.cause_no_permission");
    // Published by hand, so the notice is on the line before the first failing save and no newer
    // version's file is needed.
    GameEvents::Publish(SaveNotice{SaveNotice::Kind::Kept, kept});
    disk->readOnly = true;
    game->Wallet().Add(Currency::Science, 1, "debug");
    RunPastASave();
    ASSERT_TRUE(game->SaveFailing());
    EXPECT_EQ(Told(), kept) << "not replaced by the news that saving fails";
    game.Run(10);
    EXPECT_EQ(Told(), failed) << "which follows it";
    disk->readOnly = false;
}

TEST_F(SaveSafety, EachCopyIsWrittenWhenTheOtherCannotBeAndTheNewerLoads) {
    WithMessageLine();
    // Each copy is locked in turn. Its rename fails while the other copy takes the new text, so
    // the two files differ in age.
    for (const std::string& locked : {SparePath(), game.SavePath()}) {
        SCOPED_TRACE(locked);
        const std::int64_t science = game->Wallet().Science() + 1;
        game.Run(1);  // the save made on starting is a second older
        disk->locked = locked;
        // Serves as a marker: were a failure told, it would have replaced this message.
        TrainInteraction::Post("nothing");
        game->Wallet().Add(Currency::Science, 1, "debug");
        game->SaveNow();
        game.Run(0.1f);
        EXPECT_EQ(Told(), "nothing") << "the save is on the disk";
        // Had the game been stopped between the two, the same would be left.
        game.Kill();
        disk->locked.clear();
        game.Start();
        // The locked copy still holds the lower number, so this value can only come from the copy
        // that was written.
        EXPECT_EQ(game->Wallet().Science(), science);
    }
}

TEST_F(SaveSafety, ATextThatTheGameDoesNotGoOnFromIsKeptBesideTheSave) {
    const std::string good = PlayAndQuit();
    // Throws if the part to be replaced is not found, because replace refuses a position past the
    // end. A change in the format thus stops the test instead of leaving a text unaltered.
    const auto replaced = [](std::string text, std::string_view from, std::string_view to) {
        return text.replace(text.find(from), from.size(), to);
    };
    // Skips the 8 characters of "_sig":" and takes the 64 hexadecimal digits after them.
    const std::string signature = good.substr(good.find(R"("_sig":")") + 8, 64);
    const auto resigned = [&](const std::string& text) {
        // Sign fills an empty slot, so the old signature is taken out first.
        return AntiCheat::Sign(replaced(text, signature, "")).value();
    };
    // Each text has a science of its own: 777 for the good one, 778 for the newer version's, 779
    // for the unsigned one, 999 and 998 for the forged ones. The number after a load tells which
    // was chosen.
    const std::string newer = resigned(replaced(replaced(good, R"("version":1,)", R"("version":99,"tramLines":[1,2],)"),
                                                R"("science":777)", R"("science":778)"));
    const std::string unsignedSave = replaced(replaced(good, signature, ""), R"("science":777)", R"("science":779)");
    // Has a version and some play time but no wallet, so it parses without holding a game to go on
    // from.
    const std::string noGame = R"({"_sig":"","version":1,"playSeconds":5})";
    const std::string forged = replaced(good, R"("science":777)", R"("science":999)");
    const std::string forgedSpare = replaced(good, R"("science":777)", R"("science":998)");
    const struct {
        const char* name;
        // What stands in the two files when the game starts. Which text is loaded and which is
        // kept depends on both, so the cases also pair two faulty ones.
        std::string main, spare;
        bool rejectBadSaves;
        std::int64_t science;  ///< -1 for a new game
        std::vector<std::pair<const char*, std::string>> kept;
        const char* newerTold = nullptr;  ///< the text that tells where the newer version's save went, if any
    } cases[] = {
        {"a newer version's", newer, good, false, 778, {{"newer-v99", newer}}, "ui.save.newer_kept"},
        {"a newer version's beside", good, newer, false, 777, {{"newer-v99", newer}}, "ui.save.newer_beside_kept"},
        {"an empty object", "{}", good, false, 777, {{"incomplete", "{}"}}},
        {"an empty object, whose spare is a newer version's",
         "{}",
         newer,
         false,
         778,
         {{"incomplete", "{}"}, {"newer-v99", newer}},
         "ui.save.newer_kept"},
        {"a text with no game", noGame, good, false, 777, {{"incomplete", noGame}}},
        // Refusing edited saves refuses a wrong signature, not a missing one.
        {"an unsigned one", unsignedSave, good, true, 779, {}},
        {"an unsigned one, whose spare is a newer version's",
         unsignedSave,
         newer,
         true,
         779,
         {{"newer-v99", newer}},
         "ui.save.newer_beside_kept"},
        {"two badly signed ones", forged, forgedSpare, true, -1, {{"refused", forged}, {"refused-2", forgedSpare}}},
    };
    WithMessageLine();
    for (const auto& fault : cases) {
        SCOPED_TRACE(fault.name);
        game.Kill();
        // Clears what the last case kept, or a second text of the same kind would get a numbered
        // name and the check would read the older file. Both copies are written anew below.
        for (const std::string& name : Files::List(Paths::UserFolder()))
            if (name.starts_with("railway_save.") && name != "railway_save.json.tmp") Files::Remove(Paths::User(name));
        Files::Write(game.SavePath(), fault.main);
        Files::Write(SparePath(), fault.spare);
        GameSettings::Current.rejectBadSaves = fault.rejectBadSaves;
        game.Start();
        game.Run(Time::FixedStep);  // for the notice to reach the line
        EXPECT_EQ(game->IsNewGame() ? -1 : game->Wallet().Science(), fault.science);
        // ReadIfExists gives no value for a file that is not there, so a text that was not kept
        // shows as a mismatch with its kind.
        for (const auto& [kind, text] : fault.kept) EXPECT_EQ(Files::ReadIfExists(KeptPath(kind)), text) << kind;
        if (fault.newerTold)
            EXPECT_EQ(Told(), Loc::T(fault.newerTold, KeptPath("newer-v99")));
        else
            EXPECT_EQ(Told().find(KeptPath("newer-v99")), std::string::npos) << Told();
        game.Kill();
        // Whatever the spare held before, the saves of this run leave a text with a game in it.
        EXPECT_THAT(Files::Read(SparePath()), testing::HasSubstr(R"("wallet":{)"));
        GameSettings::Current = {};
    }
}
TEST_F(SaveSafety, TheDamagedTextIsAFileOfItsOwnAndAnOldOneInThePreferencesBecomesOne) {
    PlayAndQuit();
    // The old place for a damaged text was a preference. Loading moves it to a file, and the key
    // must then be gone.
    Preferences::SetString(PlayerPrefsSaveBackend::CorruptBackupKey, "old damage");
    Preferences::Save();
    // Longer than the store will read, and unbalanced, so the main file counts as damaged and the
    // spare has to serve.
    std::string huge(PlayerPrefsSaveBackend::ReadLimit + 1000, '{');
    Files::Write(game.SavePath(), huge);
    game.Start();
    EXPECT_EQ(game->Wallet().Science(), 777);
    game.Kill();
    EXPECT_FALSE(Preferences::Has(PlayerPrefsSaveBackend::CorruptBackupKey));
    // The text from the preferences takes the plain name, so the one found damaged now gets the
    // numbered one.
    EXPECT_EQ(Files::Read(KeptPath("damaged")), "old damage");
    huge.resize(PlayerPrefsSaveBackend::ReadLimit);
    // Compared inside EXPECT_TRUE, so a failure does not print two texts of this length.
    EXPECT_TRUE(Files::Read(KeptPath("damaged-2")) == huge) << "kept up to the read limit";
}

TEST_F(SaveSafety, ACopyWhoseTextCannotBeKeptYetStaysUntilItIsKeptEvenAcrossARestart) {
    WithMessageLine();
    const std::string good = PlayAndQuit();
    // Edited after signing, which the default settings accept. The unknown key is something this
    // game could not write back, so overwriting the text would lose it.
    const std::string newer = Utf8::Replace(good, R"("version":1,)", R"("version":99,"tramLines":[1,2],)");
    // Matches the name of the kept file but neither copy of the save, so only the keeping fails.
    disk->noRoom = ".newer-v";  // room for a save, though not for one more
    for (const bool inSpare : {true, false}) {
        SCOPED_TRACE(inSpare ? "in the spare" : "in the main file");
        const std::string holding = inSpare ? SparePath() : game.SavePath(),
                          other = inSpare ? game.SavePath() : SparePath();
        game.Kill();
        Files::Write(holding, newer);
        Files::Write(other, good);
        game.Start();
        Workers::WaitUntilIdle();
        game.Run(Time::FixedStep);
        EXPECT_EQ(Told(), Failed("ui.save.cause_not_kept")) << "the newer text is not safe yet";
        // This copy is the only place where the newer text exists, so saves have to pass it by
        // until it is kept.
        EXPECT_EQ(Files::Read(holding), newer);
        EXPECT_NE(Files::Read(other), good) << "the other copy is written";
    }

    // The spare is newer now, and the game goes on from it: the text it does not go on from still holds its copy.
    game->Wallet().Add(Currency::Science, 1, "debug");
    RunPastASave();
    game.Kill();
    game.Start();
    ASSERT_EQ(game->Wallet().Science(), 778);
    game->Wallet().Add(Currency::Science, 1, "debug");
    RunPastASave();
    // A second save, after a restart, still finds the text unkept. That this copy must not be
    // overwritten is thus established anew on loading, not just remembered by the running game.
    EXPECT_EQ(Files::Read(game.SavePath()), newer);

    disk->noRoom.clear();
    // With room again, one save does it all: the newer text goes to its own file first, and only
    // then is the copy that held it written over.
    game->Wallet().Add(Currency::Science, 1, "debug");
    RunPastASave();
    EXPECT_EQ(Files::ReadIfExists(KeptPath("newer-v99")), newer);
    EXPECT_EQ(Files::Read(game.SavePath()), Files::Read(SparePath()));
    EXPECT_FALSE(game->SaveFailing());
    EXPECT_EQ(Told(), Loc::T("ui.save.works_again"));
    // The two notices follow each other, so the news that saving works must have had its time
    // before the second is looked for.
    game.Run(5);
    EXPECT_EQ(Told(), Loc::T("ui.save.newer_beside_kept", KeptPath("newer-v99")))
        << "where it went follows, and that the game goes on from its own";
}

TEST_F(SaveSafety, AProgressResetDeletesNoCopyWhoseTextCannotBeKeptYet) {
    const std::string good = PlayAndQuit();
    const std::string newer = Utf8::Replace(good, R"("version":1,)", R"("version":99,)");
    game.Kill();
    Files::Write(game.SavePath(), newer);
    disk->noRoom = ".newer-v";
    game.Start();
    // A reset would normally remove both copies, but this one holds a text that stands nowhere
    // else.
    game->ResetProgress();
    RunPastASave();
    ASSERT_TRUE(game->IsNewGame());
    EXPECT_EQ(Files::Read(game.SavePath()), newer);
    // The other copy was the game's own, so the reset may replace it, and the new game is saved
    // there alone.
    EXPECT_NE(Files::Read(SparePath()), good) << "the new game is written where it can be";

    game.Kill();
    disk->noRoom.clear();
    game.Start();
    Workers::WaitUntilIdle();
    // Starting again with room is enough to move the text into its own file; no new change has to
    // be made first.
    EXPECT_EQ(Files::ReadIfExists(KeptPath("newer-v99")), newer);
}

TEST_F(SaveSafety, ASavePutInPlaceOfACopyWhileTheGameRunsIsKeptAsideAndThePlayerIsToldWhere) {
    const std::string other = PlayAndQuit();
    WithMessageLine();
    enum class Put { NewFile, WrittenInto, WrittenIntoKeepingSizeAndTime };
    const auto put = [&](const std::string& copy, const std::string& text, Put how) {
        if (how == Put::NewFile) {
            Files::Write(copy + ".restored", text);
            // Goes through the watched disk too, so this rename calls afterRename again when a
            // test has set it.
            Files::Rename(copy + ".restored", copy);
        } else if (how == Put::WrittenInto) {
            Files::Write(copy, text);
        } else {
            // As `touch -r`, `dd conv=notrunc` and `touch -r` back do. The system's time of change ticks coarsely.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            struct stat before {};
            ASSERT_EQ(stat(copy.c_str(), &before), 0);
            // The write below does not shorten the file, so with another length the size would
            // change or an old tail stay behind.
            ASSERT_EQ(Files::Read(copy).size(), text.size());
            // Opened for reading and writing, the file is not emptied and keeps its identity. The
            // stream closes at the end of the statement, so the bytes are out before the times are
            // set back.
            std::fstream(copy, std::ios::in | std::ios::out | std::ios::binary) << text;
            // The times of access and modification can be set back, but the system's own time of
            // status change cannot, and it still shows the write.
            const timespec times[] = {before.st_atim, before.st_mtim};
            ASSERT_EQ(utimensat(AT_FDCWD, copy.c_str(), times, 0), 0);
        }
    };
    const struct {
        const char* name;
        bool spare;
        Put how;
        bool rightAfterASave;
        std::string text;  ///< none for the game's own with another signature
    } cases[] = {
        {"written into the main file", false, Put::WrittenInto, false, other},
        {"moved over the spare", true, Put::NewFile, false,
         Utf8::Replace(other, R"("science":777)", R"("science":700)")},
        {"moved over the main file as soon as the game's own took its place", false, Put::NewFile, true,
         Utf8::Replace(other, R"("science":777)", R"("science":701)")},
        {"written into the main file with its size and time kept", false, Put::WrittenIntoKeepingSizeAndTime, false,
         ""},
    };
    for (const auto& restoring : cases) {
        SCOPED_TRACE(restoring.name);
        // A save first, so that both copies hold what the game itself wrote before one of them is
        // replaced.
        game->Wallet().Add(Currency::Science, 1, "debug");
        RunPastASave();
        for (const std::string& name : Files::List(Paths::UserFolder()))
            if (name.starts_with("railway_save.replaced")) Files::Remove(Paths::User(name));
        const std::string copy = restoring.spare ? SparePath() : game.SavePath();
        auto restored = restoring;
        if (restored.text.empty()) {
            restored.text = Files::Read(copy);
            // Index 9 is the first digit of the signature, after {"_sig":" with its 9 characters.
            // One changed digit makes another text of the same length.
            restored.text[9] = restored.text[9] == '0' ? '1' : '0';
        }
        if (restored.rightAfterASave) {
            disk->afterRename = [&, once = true](const std::string& to) mutable {
                // The flag is cleared before put runs, because put renames onto the same path and
                // would otherwise call this hook without end.
                if (to == copy && std::exchange(once, false)) put(copy, restored.text, restored.how);
            };
            game->Wallet().Add(Currency::Science, 1, "debug");
            RunPastASave();
            disk->afterRename = [](const std::string&) {};
        } else {
            put(copy, restored.text, restored.how);
        }
        // The next save has to notice the foreign text and keep it aside before it writes over it.
        game->Wallet().Add(Currency::Science, 1, "debug");
        RunPastASave();
        EXPECT_THAT(KeptTexts("replaced"), testing::ElementsAre(restored.text));
        EXPECT_EQ(Told(), Loc::T("ui.save.replaced_kept", KeptPath("replaced")));
        EXPECT_EQ(Files::Read(game.SavePath()), Files::Read(SparePath())) << "the game's own save is in both";
    }

    // Its own text put back, as a synchronised folder does, is nothing to keep.
    const std::string own = Files::Read(game.SavePath());
    Files::Remove(KeptPath("replaced"));
    put(game.SavePath(), own, Put::NewFile);
    game->Wallet().Add(Currency::Science, 1, "debug");
    RunPastASave();
    EXPECT_THAT(KeptTexts("replaced"), testing::IsEmpty());
}

TEST_F(SaveSafety, AGameWhoseFolderGoesNeverWritesIntoTheOneMadeInItsPlace) {
    WithMessageLine();
    namespace fs = std::filesystem;
    const std::string folder = Paths::UserFolder(), moved = folder + ".moved", beside = folder + "-2";
    const auto names = [](const std::string& in) {
        // Asks the file system directly, as the game's own calls would look in the folder that it
        // holds and not in the one standing at this path.
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(in)) found.push_back(entry.path().filename());
        return found;
    };
    // Reads the balance each time it is called, so one matcher follows the game through all the
    // changes below.
    const auto science = [&] { return testing::HasSubstr(Format(R"("science":{0})", game->Wallet().Science())); };
    // In this order: the game goes on from where the last left it. A folder made anew and deleted in its turn is made
    // anew again, with the first free name; deleted at last with nothing in its place, it is made again at its path.
    enum class Fate { Moved, DeletedAndMadeAgain, MadeAnewDeletedToo, Deleted };
    for (const Fate fate : {Fate::Moved, Fate::DeletedAndMadeAgain, Fate::MadeAnewDeletedToo, Fate::Deleted}) {
        SCOPED_TRACE(static_cast<int>(fate));
        game->Wallet().Add(Currency::Science, 1, "debug");
        RunPastASave();
        // Not always the path the game began with: after the second fate it saves in the folder
        // beside, and it is that one which the third and fourth delete.
        const std::string before = Paths::UserFolderNow();
        if (fate == Fate::Moved) fs::rename(folder, moved);
        if (fate == Fate::Deleted) fs::remove_all(folder);
        if (fate != Fate::Moved) fs::remove_all(before);
        if (fate != Fate::Deleted) {
            // Another game makes the folder again and saves there.
            fs::create_directory(folder);
            std::ofstream(game.SavePath()) << "another game's save";
        }

        // The second and third fates give the same words, so only a later time proves that the
        // player was told again.
        const float toldBefore = Scene::Find<TrainInteraction>()->LastMessageTime();
        game->Wallet().Add(Currency::Science, 1, "debug");
        RunPastASave();
        EXPECT_GT(Scene::Find<TrainInteraction>()->LastMessageTime(), toldBefore) << "told anew";
        // Moved, it is followed; deleted, the game makes a folder of its own: at its path when nothing stands there,
        // else beside it. It goes on saving there, with its preferences, and says where.
        const std::string now = fate == Fate::Moved ? moved : fate == Fate::Deleted ? folder : beside;
        if (fate != Fate::Moved) {
            Workers::WaitUntilIdle();  // the writer's, after the notice
            EXPECT_TRUE(fs::exists(Paths::Join(now, "preferences.json"))) << "given the preferences, unchanged";
        }
        Preferences::SetInt("changed", static_cast<int>(fate));
        EXPECT_TRUE(Preferences::Save());
        if (fate == Fate::Deleted) {
            EXPECT_EQ(Told(), Loc::T("ui.save.folder_made_again", folder));
            // With its own path free again, the game returns to it and takes no further name.
            EXPECT_FALSE(fs::exists(folder + "-3"));
        } else {
            // The other game's folder holds its one file and nothing more, so the game left no
            // copy or preferences there.
            EXPECT_THAT(names(folder), testing::ElementsAre(PlayerPrefsSaveBackend::FileName));
            // Read past the game's own file calls, which follow the folder that it holds.
            EXPECT_EQ((std::stringstream() << std::ifstream(game.SavePath()).rdbuf()).str(), "another game's save");
            EXPECT_EQ(Told(),
                      Loc::T(fate == Fate::Moved ? "ui.save.folder_moved" : "ui.save.folder_made_anew", folder, now));
        }
        EXPECT_EQ(Paths::UserFolderNow(), now);
        EXPECT_THAT(Files::Read(Paths::Join(now, PlayerPrefsSaveBackend::FileName)), science());
        EXPECT_THAT(Files::Read(Paths::Join(now, "preferences.json")), testing::HasSubstr(R"("changed")"));
        if (fate == Fate::Moved) {
            // Moved on and back between two looks of the game, as another program exchanging folders does: the player
            // already knows where it is, and is told nothing of a folder "moved" to where it was.
            const std::string passing = folder + ".passing";
            const float toldFirst = Scene::Find<TrainInteraction>()->LastMessageTime();
            fs::rename(moved, passing);
            EXPECT_TRUE(Files::Exists(game.SavePath()));
            fs::rename(passing, moved);
            EXPECT_TRUE(Files::Exists(game.SavePath()));
            game->Wallet().Add(Currency::Science, 1, "debug");
            RunPastASave();
            EXPECT_THAT(Files::Read(Paths::Join(moved, PlayerPrefsSaveBackend::FileName)), science());
            EXPECT_EQ(Scene::Find<TrainInteraction>()->LastMessageTime(), toldFirst) << Told();
            // Put back, it is where the game saves again.
            fs::remove_all(folder);
            fs::rename(moved, folder);
            game->Wallet().Add(Currency::Science, 1, "debug");
            RunPastASave();
            EXPECT_THAT(Files::Read(game.SavePath()), science());
            EXPECT_EQ(Paths::UserFolderNow(), folder);
            // Moved again, it is told as moved from where it was put back.
            const std::string again = folder + ".again";
            fs::rename(folder, again);
            game->Wallet().Add(Currency::Science, 1, "debug");
            RunPastASave();
            EXPECT_EQ(Told(), Loc::T("ui.save.folder_moved", folder, again));
            // The next fate starts from the original path, so the folder is put back and the game
            // given time to find it.
            fs::rename(again, folder);
            RunPastASave();
        } else {
            // The folder made anew is the game's alone: no second game takes it.
            EXPECT_THROW(FileLock(now, FileLock::Kind::Folder), FileInUse);
        }
    }
    fs::remove_all(beside);
}

TEST_F(SaveSafety, WhereTheFolderWentIsToldOnlyOnceASaveHasLandedThereAndTheFailureUntilThen) {
    WithMessageLine();
    namespace fs = std::filesystem;
    const std::string folder = Paths::UserFolder(), moved = folder + ".moved", beside = folder + "-2";
    const struct {
        const char* name;
        bool WatchedDisk::*fault;
        const char* cause;
        bool deleted;
    } cases[] = {
        {"moved where it cannot be written", &WatchedDisk::readOnly, "ui.save.cause_no_permission", false},
        {"deleted with another in its place, on a full disk", &WatchedDisk::full, "ui.save.cause_no_space", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RunPastASave();
        if (c.deleted) {
            fs::remove_all(folder);
            fs::create_directory(folder);
        } else {
            fs::rename(folder, moved);
        }
        const std::string now = c.deleted ? beside : moved;
        disk.get()->*c.fault = true;
        game->Wallet().Add(Currency::Science, 1, "debug");
        RunPastASave();
        // Two parts in one message: where the folder is now and that nothing is saved there yet,
        // then the cause, which names the new folder.
        const std::string failed =
            Loc::T(c.deleted ? "ui.save.made_anew_unsaved" : "ui.save.moved_unsaved", folder, now) + ' ' +
            Failed(c.cause, now);
        EXPECT_EQ(Told(), failed);
        EXPECT_TRUE(game->SaveFailing());
        game.Run(55);
        EXPECT_EQ(Told(), failed) << "a reminder, and nothing said of a save";

        disk.get()->*c.fault = false;
        game->Wallet().Add(Currency::Science, 1, "debug");
        RunPastASave();
        // The news of the folder takes the place of the usual one that saving works again.
        EXPECT_EQ(Told(), Loc::T(c.deleted ? "ui.save.folder_made_anew" : "ui.save.folder_moved", folder, now));
        EXPECT_FALSE(game->SaveFailing());
        EXPECT_THAT(Files::Read(Paths::Join(now, PlayerPrefsSaveBackend::FileName)),
                    testing::HasSubstr(Format(R"("science":{0})", game->Wallet().Science())));
        game.Run(55);
        EXPECT_TRUE(Scene::Find<SaveNotices>()->Reminder().empty()) << "no reminder once it is saved";
        if (!c.deleted) {
            // Puts the folder back for the second case. After that one the game stays in the
            // folder beside, which is removed once the game has stopped.
            fs::rename(moved, folder);
            RunPastASave();
        }
    }
    game.Kill();
    fs::remove_all(beside);
}

TEST_F(SaveSafety, OfTwoSavesMadeInOneSecondTheOneWithMorePlayIsTheNewer) {
    const std::string good = PlayAndQuit();
    // Builds a correctly signed copy of the good save with its own play time, science and time of
    // saving. The slot is emptied before signing because the text read in still carries its old
    // signature.
    const auto played = [&](double seconds, std::int64_t science, std::int64_t secondsLater = 0) {
        auto state = GameState::FromJson(good);
        state->playSeconds = seconds;
        state->lastSaveUnix += secondsLater;
        state->wallet.science = science;
        state->_sig.clear();
        return AntiCheat::Sign(state->ToJson()).value();
    };
    // Played longest, and refused for an edit.
    const std::string forged = Utf8::Replace(played(12, 999), R"("science":999)", R"("science":998)");
    // The science names the copy chosen. In the third case the preference was saved one second
    // later and wins with 2; in the fourth the seconds are equal, so the spare wins with 1
    // although the preference played longer.
    const struct {
        const char* name;
        std::string main, spare, preference;
        bool rejectBadSaves;
        std::int64_t science;
    } cases[] = {
        {"the spare played longer", played(10, 1), played(11, 2), "", false, 2},
        {"the main file played longer", played(11, 1), played(10, 2), "", false, 1},
        {"signed copies in place of a refused save", forged, played(10, 1), played(11, 2, 1), true, 2},
        // Of recovery copies, only the time of saving counts.
        {"the same second, the first copy", forged, played(10, 1), played(11, 2), true, 1},
    };
    for (const auto& copies : cases) {
        SCOPED_TRACE(copies.name);
        GameSettings::Current.rejectBadSaves = copies.rejectBadSaves;
        Files::Write(game.SavePath(), copies.main);
        Files::Write(SparePath(), copies.spare);
        // Set in every round, so a copy from the round before cannot be loaded by mistake.
        Preferences::SetString("railway_save", copies.preference);
        SaveSystem saves(std::make_unique<PlayerPrefsSaveBackend>(), 6);
        std::int64_t science = -1;
        saves.Load([&](const auto& state, bool isNew) { science = isNew ? -1 : state->wallet.science; });
        EXPECT_EQ(science, copies.science);
    }
    Preferences::Delete("railway_save");
}

TEST_F(SaveSafety, AProgressResetStopsTheWriteUnderWayFromBringingTheOldGameBack) {
    PlayAndQuit();
    std::binary_semaphore writing(0), resume(0);
    bool first = true;
    disk->beforeStep = [&] {
        if (!std::exchange(first, false)) return;
        writing.release();
        resume.acquire();
    };
    PlayerPrefsSaveBackend store;
    store.Save(R"({"old":1})");
    writing.acquire();
    // The writer is held until the next line, so a Delete without a limit to its waiting would
    // never return.
    store.Delete();  // gives up waiting for the writer
    resume.release();
    EXPECT_TRUE(PlayerPrefsSaveBackend::Flush(30));
    // The held write goes on after the reset, yet neither copy may appear: the writer has to find
    // out that its text was dropped.
    EXPECT_FALSE(Files::Exists(game.SavePath()));
    EXPECT_FALSE(Files::Exists(SparePath()));
    EXPECT_FALSE(PlayerPrefsSaveBackend::TakeWriteOutcome()) << "what was dropped on purpose did not fail";
}

TEST_F(SaveSafety, AProgressResetLeavesThePreferencesToTheWriterWhenTheDiskHangs) {
    PlayAndQuit();
    const std::string preferences = Paths::User("preferences.json");
    std::binary_semaphore resume(0);
    disk->beforeRename = [&](const std::string& to) {
        // The wait ends by itself after 8 seconds, so a Delete that waits for the disk fails the
        // check on time below instead of hanging the test.
        if (to == preferences) (void)resume.try_acquire_for(std::chrono::seconds(8));
    };
    // Gives the writer a changed preference to put on the disk; the check at the end looks for
    // this key.
    Preferences::SetInt("reset.test", 1);
    PlayerPrefsSaveBackend store;
    const auto start = std::chrono::steady_clock::now();
    store.Delete();
    const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - start;
    EXPECT_LT(waited.count(), 3);
    resume.release();
    EXPECT_TRUE(PlayerPrefsSaveBackend::Flush(30));
    EXPECT_THAT(Files::Read(preferences), testing::HasSubstr("reset.test")) << "written once the disk answers";
    // The hook refers to a semaphore of this test, so it is replaced before that goes out of
    // scope.
    disk->beforeRename = [](const std::string&) {};
}

TEST_F(SaveSafety, AProgressResetWaitsNoLongerThanItsBoundForADiskThatHangs) {
    // Each case picks the copy, the operation that hangs on it, and whether a new game is saved
    // before the disk answers.
    const struct {
        const char* name;
        bool spare, removing, newGameSaved;
    } cases[] = {
        {"replacing the spare, then the main file still holds the old game", true, false, false},
        {"replacing the main file, with the new game saved meanwhile", false, false, true},
        {"removing the main file", false, true, false},
        {"removing the spare, with the new game saved meanwhile", true, true, true},
    };
    const std::string fresh = R"({"new":1})";
    for (const auto& stuck : cases) {
        SCOPED_TRACE(stuck.name);
        PlayAndQuit();
        const std::string stuckCopy = stuck.spare ? SparePath() : game.SavePath();
        std::binary_semaphore hanging(0), resume(0), reset(0);
        // Hangs once, and only for the copy in question; what follows on the same path goes
        // through, so the writer can finish its work.
        const auto hang = [&, once = true](const std::string& path) mutable {
            if (path != stuckCopy || !std::exchange(once, false)) return;
            hanging.release();
            resume.acquire();
        };
        (stuck.removing ? disk->beforeRemove : disk->beforeRename) = hang;
        // The disk comes back once the reset has returned, or when it has waited far too long.
        std::jthread hungDisk([&] {
            (void)reset.try_acquire_for(std::chrono::seconds(8));
            // Reached after the reset has returned or after 8 seconds, whichever comes first, so a
            // reset that waits too long fails on its time and does not block for ever.
            resume.release();
        });
        PlayerPrefsSaveBackend store;
        // A hang while replacing needs a write under way before the reset. A hang while removing
        // is brought about by the reset itself.
        if (!stuck.removing) {
            store.Save(R"({"old":1})");
            hanging.acquire();
        }
        const auto start = std::chrono::steady_clock::now();
        store.Delete();
        const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - start;
        EXPECT_LT(waited.count(), 3);
        if (stuck.removing) {
            // The removal may run after Delete has returned, so this is checked afterwards and
            // with time to spare.
            EXPECT_TRUE(hanging.try_acquire_for(std::chrono::seconds(8))) << "the disk did hang";
        }
        // Saved while the old work still hangs: the removal left over from the reset must not take
        // this text with it.
        if (stuck.newGameSaved) store.Save(fresh);
        reset.release();
        // Once the thread is done the disk has been let go, so Flush can wait for the writer to
        // finish.
        hungDisk.join();
        EXPECT_TRUE(PlayerPrefsSaveBackend::Flush(30));
        // Either the new game is in both files or there is none; the old text may be in neither.
        const std::optional<std::string> left = stuck.newGameSaved ? std::optional(fresh) : std::nullopt;
        EXPECT_EQ(Files::ReadIfExists(game.SavePath()), left);
        EXPECT_EQ(Files::ReadIfExists(SparePath()), left);
        // Both hooks may hold references to this round's semaphores, so they are replaced before
        // the round ends.
        disk->beforeRename = disk->beforeRemove = [](const std::string&) {};
        // Clears the outcome of this round, so the game started below does not take it for one of
        // its own saves.
        PlayerPrefsSaveBackend::TakeWriteOutcome();
        game.Kill();
        game.Start();
    }
}

}  // namespace
}  // namespace Railway::Game

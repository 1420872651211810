/*
 * Checks preferences, the replacing of files, bounded reads, folder locks, and what becomes of
 * saves when the user folder is moved, copied or deleted while in use. The `Storage` fixture
 * points the user folder at a temporary one. Subclasses of `FileOperations`, installed through
 * `Files::SetOperations`, sit between the file functions and the disk to fail, record or interrupt
 * single steps. Both settings belong to the process, so they have to be taken back after a test.
 * Work that changes mounts or environment variables is done in a child process.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sched.h>
#include <stdio.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <semaphore>
#include <sstream>
#include <thread>

#include "engine/base/Format.h"
#include "engine/system/Clock.h"
#include "engine/system/DataFile.h"
#include "engine/system/FileLock.h"
#include "engine/system/Hmac.h"
#include "engine/system/Preferences.h"

namespace Engine {
namespace {

/// Fails one of the steps that change the disk; a failing write leaves half its bytes behind.
struct FailingStep : FileOperations {
    // How many steps still succeed. At 0 the next one fails; after that the count is negative and
    // nothing fails any more, so clearing up after the failure can succeed.
    int stepsLeft;

    explicit FailingStep(int step) : stepsLeft(step) {}
    void Step() {
        if (stepsLeft-- == 0) throw FileError("no space left");
    }
    void Write(OutputFile& file, std::string_view bytes) override {
        // The count is looked at before `Step` lowers it, so the write that is about to fail is
        // the one cut short: of 10 bytes, 5 arrive.
        FileOperations::Write(file, stepsLeft == 0 ? bytes.substr(0, bytes.size() / 2) : bytes);
        Step();
    }
    // Counted only; the base is not called, as the test does not depend on the bytes reaching the
    // disk.
    void Flush(OutputFile&) override { Step(); }
    void Close(OutputFile& file) override {
        // The file is really closed before the step fails, so no descriptor stays open.
        FileOperations::Close(file);
        Step();
    }
    void FlushFolder(const std::string&) override { Step(); }
    void Rename(const std::string& from, const std::string& to) override {
        // Fails before the base renames anything, so the old file is still in place.
        Step();
        FileOperations::Rename(from, to);
    }
};

struct Storage : testing::Test {
    TemporaryFolder folder;

    Storage() { Paths::SetUserFolder(folder.Path()); }
    ~Storage() override {
        // This runs before the folder member is destroyed, so by then nothing is set to use it.
        Files::SetOperations(nullptr);
        Paths::SetUserFolder("");
    }
};

TEST_F(Storage, PreferencesSurviveARestartByteForByte) {
    // The length is given because the text holds a zero byte: five characters, the byte D0 and the
    // zero make 7. D0 begins a two-byte character that is not completed, so this is not valid
    // UTF-8 either.
    const std::string damaged("{\"a\":\xD0\0", 7);
    Preferences::SetString("backup", damaged);
    Preferences::SetString("name", "Ёж");
    Preferences::SetInt("seen", -1);
    Preferences::SetInt("gone", 1);
    Preferences::Delete("gone");
    ASSERT_TRUE(Preferences::Save());
    // Drops what is held in memory, so the values below have to come from the file.
    Preferences::Reset();
    EXPECT_EQ(Preferences::GetString("backup"), damaged);
    EXPECT_EQ(Preferences::GetString("name"), "Ёж");
    EXPECT_EQ(Preferences::GetInt("seen"), -1);
    // A value of another type gives the caller's default.
    EXPECT_EQ(Preferences::GetInt("name", 5), 5);
    EXPECT_FALSE(Preferences::Has("gone"));
}

TEST_F(Storage, PreferencesAreWhollyOldOrNewWhicheverStepFails) {
    // The steps of a save count from 0: write, flush, close, rename, flush the folder.
    constexpr int Rename = 3;
    for (int step = 0; step < 5; ++step) {
        Preferences::SetString("value", "old");
        // From the second round on, the operations of the round before are still installed. Their
        // count has run below 0, so this save succeeds.
        ASSERT_TRUE(Preferences::Save());
        Files::SetOperations(std::make_shared<FailingStep>(step));
        Preferences::SetString("value", "new");
        EXPECT_FALSE(Preferences::Save());
        Preferences::Reset();
        // Step 3 fails before the rename and leaves the old value. Step 4 fails after it, so the
        // new value is there although the save reported a failure.
        EXPECT_EQ(Preferences::GetString("value"), step <= Rename ? "old" : "new") << step;
        EXPECT_THAT(Files::List(folder.Path()), testing::ElementsAre("preferences.json")) << "a draft is left";
    }
}

TEST_F(Storage, DamagedPreferencesCountAsEmpty) {
    Files::Write(Paths::User("preferences.json"), "{\"seen\":");
    EXPECT_FALSE(Preferences::Has("seen"));
}

TEST_F(Storage, AWronglyTypedPreferenceCostsOnlyItself) {
    // A list of byte values is read as a string, so 104 and 105 give "hi". The list with 300 is
    // dropped, since that does not fit in a byte, and so are the fraction and the object.
    Files::Write(Paths::User("preferences.json"), R"({"a":"kept","b":1.5,"c":[300],"d":7,"e":{},"f":[104,105]})");
    EXPECT_EQ(Preferences::GetString("a"), "kept");
    EXPECT_EQ(Preferences::GetInt("d"), 7);
    EXPECT_EQ(Preferences::GetString("f"), "hi");
    for (const char* dropped : {"b", "c", "e"}) EXPECT_FALSE(Preferences::Has(dropped)) << dropped;
}

/// Remembers the drafts that a replacement claims.
struct DraftNames : FileOperations {
    std::vector<std::string> claimed;
    std::optional<OutputFile> CreateNew(const std::string& path) override {
        // Noted before the attempt, so names that turn out to be taken are listed too.
        claimed.push_back(path);
        return FileOperations::CreateNew(path);
    }
};

TEST_F(Storage, NothingInTheWayOfADraftStopsAReplacementOrIsWrittenThrough) {
    const std::string file = Paths::User("save.json"), outside = Paths::User("outside");
    const auto drafts = std::make_shared<DraftNames>();
    Files::SetOperations(drafts);
    Files::Replace(file, "first");
    // The first replacement is there to show how this process names its drafts.
    ASSERT_EQ(drafts->claimed.size(), 1u);
    // Whatever an earlier version, another user or a killed game left: the old fixed name, and the next names of this
    // process, with a link that leads out and a folder.
    Files::Write(outside, "untouched");
    Files::CreateFolder(file + ".new");
    const std::string last = drafts->claimed.back();
    // Draft names end in a counter after the last hyphen. If the first ended in 1, the link is put
    // at 2 and the folder at 3, and 4 is the first free name.
    const int next = std::stoi(last.substr(last.rfind('-') + 1)) + 1;
    const std::string prefix = last.substr(0, last.rfind('-') + 1);
    ASSERT_EQ(symlink(outside.c_str(), (prefix + std::to_string(next)).c_str()), 0);
    Files::CreateFolder(prefix + std::to_string(next + 1));
    // A process that has ended: no process has this number. And one that runs, which may be writing its draft.
    Files::Write(file + ".new-2147483646-1", "stale");
    Files::Write(file + ".new-1-1", "being written");

    Files::Replace(file, "second");
    EXPECT_EQ(Files::Read(file), "second");
    EXPECT_EQ(Files::Read(outside), "untouched");
    // One claim for the first replacement, then three for the second: the link, the folder and the
    // free name.
    EXPECT_EQ(drafts->claimed.size(), 4u);
    EXPECT_FALSE(Files::Exists(file + ".new-2147483646-1")) << "a stale draft is cleared away";
    EXPECT_EQ(Files::Read(file + ".new-1-1"), "being written");
    EXPECT_TRUE(std::filesystem::is_directory(file + ".new")) << "a folder is nobody's draft to clear";
}

/// Tells each step of a write, and the descriptor it took.
struct Steps : FileOperations {
    // One entry for each step in the order taken, such as "write 5" for descriptor 5. A rename has
    // no descriptor.
    std::vector<std::string> taken;
    bool closeInterrupted = false;

    std::string Step(const char* name, const OutputFile& file) { return Format("{0} {1}", name, file.Descriptor()); }
    std::optional<OutputFile> CreateNew(const std::string& path) override {
        auto file = FileOperations::CreateNew(path);
        if (file) taken.push_back(Step("create", *file));
        return file;
    }
    OutputFile OpenForWriting(const std::string& path, bool append) override {
        OutputFile file = FileOperations::OpenForWriting(path, append);
        taken.push_back(Step("open", file));
        return file;
    }
    void Write(OutputFile& file, std::string_view bytes) override {
        taken.push_back(Step("write", file));
        FileOperations::Write(file, bytes);
    }
    void Flush(OutputFile& file) override {
        taken.push_back(Step("flush", file));
        FileOperations::Flush(file);
    }
    void Close(OutputFile& file) override {
        taken.push_back(Step("close", file));
        FileOperations::Close(file);
        // The descriptor is already closed when the error is raised, so this is a close that did
        // its work and still reports a failure.
        if (closeInterrupted) throw FileError(file.Path() + ": Interrupted system call");
    }
    void Rename(const std::string& from, const std::string& to) override {
        taken.push_back("rename");
        FileOperations::Rename(from, to);
    }
};

TEST_F(Storage, ADraftIsFlushedBeforeItIsClosedOnTheDescriptorThatWroteItAndAFailedCloseFailsTheWrite) {
    const std::string file = Paths::User("save.json");
    Files::Write(file, "old");
    const auto steps = std::make_shared<Steps>();
    // Installed after the old file is written, so the list holds the replacement's steps alone.
    Files::SetOperations(steps);
    Files::Replace(file, "new");
    ASSERT_FALSE(steps->taken.empty());
    // Cut from the first entry with its space, " 5" of "create 5", so that it can be added to each
    // expected name. A step on another descriptor would not match.
    const std::string descriptor = steps->taken.front().substr(steps->taken.front().find(' '));
    EXPECT_THAT(steps->taken, testing::ElementsAre("create" + descriptor, "write" + descriptor, "flush" + descriptor,
                                                   "close" + descriptor, "rename"));
    EXPECT_EQ(Files::Read(file), "new");

    steps->closeInterrupted = true;
    EXPECT_THROW(Files::Replace(file, "lost"), FileError);
    EXPECT_THROW(Files::Write(Paths::User("other.json"), "lost"), FileError);
    EXPECT_EQ(Files::Read(file), "new");
    // A plain write goes straight to its file, so "other.json" exists despite the failure. The
    // replacement must have removed its draft.
    EXPECT_THAT(Files::List(folder.Path()), testing::ElementsAre("other.json", "save.json")) << "a draft is left";
}

TEST_F(Storage, AReplacedLinkIsWrittenThroughUnlessItIsRefused) {
    Files::CreateFolder(Paths::User("synced"));
    const std::string target = Paths::User("synced/save.json"), link = Paths::User("save.json");
    Files::Write(target, "old");
    // The target is relative to the folder that holds the link, and has to be found from there and
    // not from the working directory.
    ASSERT_EQ(symlink("synced/save.json", link.c_str()), 0);

    Files::Replace(link, "new");
    EXPECT_EQ(Files::Read(target), "new");
    EXPECT_EQ(std::filesystem::read_symlink(link), "synced/save.json");
    // A draft made beside the target must be gone as well.
    EXPECT_THAT(Files::List(Paths::User("synced")), testing::ElementsAre("save.json"));

    // Refusing the link does not fail the call: the link itself gives way to a regular file, and
    // its former target keeps what it had.
    Files::Replace(link, "own", LinkAtPath::Refuse);
    EXPECT_FALSE(std::filesystem::is_symlink(link));
    EXPECT_EQ(Files::Read(link), "own");
    EXPECT_EQ(Files::Read(target), "new");

    // What a link to a folder, a pipe or a device leads to is no file to replace.
    const std::string toFolder = Paths::User("folder.json");
    ASSERT_EQ(symlink("synced", toFolder.c_str()), 0);
    // Links are followed by default, but this one leads to a folder, so the link is replaced and
    // the folder stays.
    Files::Replace(toFolder, "plain");
    EXPECT_EQ(Files::Read(toFolder), "plain");
    EXPECT_TRUE(std::filesystem::is_directory(Paths::User("synced")));
}

TEST_F(Storage, ABoundedReadTakesRegularFilesOnlyAndNeverMoreThanItsLimit) {
    constexpr std::size_t Limit = 1000;
    const std::string small = Paths::User("small"), exact = Paths::User("exact"), large = Paths::User("large");
    Files::Write(small, "{}");
    // Exactly as long as the limit, to check that a read counts as cut only when more bytes
    // follow.
    Files::Write(exact, std::string(Limit, 'x'));
    // Sparse: it takes no room on the disk, and reading it whole would take 200 MB of memory.
    Files::Write(large, "{");
    std::filesystem::resize_file(large, 200 << 20);
    // Nobody writes to this pipe, so an ordinary open for reading would wait for ever.
    ASSERT_EQ(mkfifo(Paths::User("pipe").c_str(), 0600), 0);
    // This device delivers zeros without end, so only a check of the file's kind or a limit stops
    // a read.
    ASSERT_EQ(symlink("/dev/zero", Paths::User("zeros").c_str()), 0);
    ASSERT_EQ(symlink("small", Paths::User("link").c_str()), 0);

    struct Case {
        const char* name;
        LinkAtPath link;
        std::size_t bytes;
        bool cut;
    };
    for (const Case& expected :
         {Case{"small", LinkAtPath::Follow, 2, false}, Case{"exact", LinkAtPath::Follow, Limit, false},
          Case{"large", LinkAtPath::Follow, Limit, true}, Case{"link", LinkAtPath::Follow, 2, false}}) {
        const auto start = Files::ReadBounded(Paths::User(expected.name), Limit, expected.link);
        ASSERT_TRUE(start) << expected.name;
        EXPECT_EQ(start->bytes.size(), expected.bytes) << expected.name;
        EXPECT_EQ(start->cut, expected.cut) << expected.name;
    }
    EXPECT_EQ(Files::ReadBounded(large, Limit)->bytes.front(), '{');
    // A missing file gives an empty result, while the refused kinds below throw.
    EXPECT_FALSE(Files::ReadBounded(Paths::User("none"), Limit));
    // None of these is waited on, or read without end.
    for (const char* refused : {"pipe", "zeros", "."})
        EXPECT_THROW(Files::ReadBounded(Paths::User(refused), Limit), FileError) << refused;
    // The same link was read above when following was allowed.
    EXPECT_THROW(Files::ReadBounded(Paths::User("link"), Limit, LinkAtPath::Refuse), FileError);
}

TEST_F(Storage, FilesReportWhatFailedAndWhere) {
    Files::CreateFolder(Paths::User("a/b"));
    Files::Append(Paths::User("a/log"), "one ");
    Files::Append(Paths::User("a/log"), std::string(100000, 'x'));
    // The first append created the file with 4 bytes, and the second added 100000 behind them.
    EXPECT_EQ(Files::Read(Paths::User("a/log")).size(), 100004u);
    EXPECT_THAT(Files::List(Paths::User("a")), testing::ElementsAre("b", "log"));
    EXPECT_FALSE(Files::ReadIfExists(Paths::User("none")));
    EXPECT_THROW(Files::Read(Paths::User("a")), FileError);
    // This device can be opened, but writing to it fails as on a full disk.
    EXPECT_THROW(Files::Write("/dev/full", "x"), FileError);
    // The message has to name the path that was tried, with its folder, and not just the name that
    // was asked for.
    EXPECT_THAT([] { ReadDataFile<Vec2>("absent.json"); },
                testing::ThrowsMessage<FileError>(testing::HasSubstr("data/absent.json")));
}

TEST(FileLocks, AFolderStaysLockedWhateverBecomesOfItsFiles) {
    const TemporaryFolder folder;
    const std::string link = folder.Path() + "/link";
    std::filesystem::create_directory_symlink(folder.Path(), link);
    {
        const FileLock first(folder.Path(), FileLock::Kind::Folder);
        EXPECT_THROW(FileLock(link, FileLock::Kind::Folder), FileInUse) << "the same folder by another road";
        const FileLock file(folder.Path() + "/lock");
        std::filesystem::remove(folder.Path() + "/lock");
        // The first lock stays with the removed file, so a new file of the same name can be locked
        // beside it. A lock on the folder itself has no such gap, as the next line checks.
        EXPECT_NO_THROW(FileLock(folder.Path() + "/lock")) << "a lock file can be taken away";
        EXPECT_THROW(FileLock(folder.Path(), FileLock::Kind::Folder), FileInUse);
    }
    EXPECT_NO_THROW(FileLock(link, FileLock::Kind::Folder)) << "let go with the lock";
    EXPECT_THROW(FileLock(folder.Path() + "/absent", FileLock::Kind::Folder), FileError);
    EXPECT_THROW(FileLock(folder.Path() + "/lock", FileLock::Kind::Folder), FileError) << "no folder";
}

TEST(Hmac, MatchesThePublishedVector) {
    const std::uint8_t key[] = {'J', 'e', 'f', 'e'};  // RFC 4231, case 2
    // Single characters, because a string literal would add a closing zero byte to the key.
    const Sha256Digest digest = HmacSha256(key, "what do ya want for nothing?");
    EXPECT_EQ(ToHex(digest), "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

/// Lets another program do what it likes to the folder just before a replacement takes the file's place, as it may
/// while a slow disk stalls the rename.
struct BeforeRename : FileOperations {
    std::function<void()> meanwhile;
    void Rename(const std::string& from, const std::string& to) override {
        // The hook is emptied before it is called, so it runs once and a later rename goes through
        // undisturbed.
        if (meanwhile) std::exchange(meanwhile, nullptr)();
        FileOperations::Rename(from, to);
    }
};

TEST_F(Storage, NoFileCallReachesAFolderPutAtTheGamesPathWhileItRuns) {
    namespace fs = std::filesystem;
    const std::string own = folder.Path(), other = own + ".other", beside = own + "-2";
    const auto exchange = [&] {
        // Swaps both folders in one step, so at no moment is either path empty.
        ASSERT_EQ(renameat2(AT_FDCWD, own.c_str(), AT_FDCWD, other.c_str(), RENAME_EXCHANGE), 0);
    };
    // Reads by path with the standard library, because `Files` follows the game's own folder
    // wherever it has gone and would not show what lies at the path now.
    const auto list = [](const std::string& in) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(in)) names.push_back(entry.path().filename());
        std::ranges::sort(names);
        return names;
    };
    const auto disk = std::make_shared<BeforeRename>();
    Files::SetOperations(disk);
    Files::Replace(Paths::User("save.json"), "old");

    // Another player's folder exchanged with the game's at their two paths: the game's own gets the save, where it is
    // now, and the other's is left as it was. A path that leads elsewhere is no folder gone.
    fs::create_directory(other);
    std::ofstream(Paths::Join(other, "save.json")) << "theirs";
    // By the time the hook runs the draft is written, so the rename has to find the folder it was
    // written in and not the one at the path.
    disk->meanwhile = exchange;
    Files::Replace(Paths::User("save.json"), "ours");
    // One name only: no draft was left in the other player's folder.
    EXPECT_EQ(list(own), std::vector<std::string>{"save.json"});
    EXPECT_EQ((std::stringstream() << std::ifstream(Paths::Join(own, "save.json")).rdbuf()).str(), "theirs");
    EXPECT_EQ(Files::Read(Paths::User("save.json")), "ours");
    EXPECT_EQ(Paths::UserFolderNow(), other);
    EXPECT_EQ(Paths::WhereNow(Paths::User("save.json")), Paths::Join(other, "save.json")) << "as the player is told";
    // The folder was found again at its new path, so none was made.
    EXPECT_EQ(Paths::UserFolderFound().madeAnew, 0u);
    exchange();
    EXPECT_EQ(Files::Read(Paths::User("save.json")), "ours");
    fs::remove_all(other);

    // Copied, deleted and the copy put back at its path during the stall: the draft in the copy is not renamed, and
    // nothing is read from the copy. The next write makes a folder of the game's own beside it.
    disk->meanwhile = [&] {
        // The copy takes the draft along, which would let a rename by path succeed in the wrong
        // folder.
        fs::copy(own, other, fs::copy_options::recursive);
        fs::remove_all(own);
        fs::rename(other, own);
    };
    try {
        Files::Replace(Paths::User("save.json"), "lost");
        ADD_FAILURE() << "the draft went with the folder";
    } catch (const FileError& error) {
        // The folder the draft was written in is deleted, so the rename has nothing to work on.
        EXPECT_EQ(error.Code(), ENOENT) << error.what();
    }
    EXPECT_FALSE(Files::Exists(Paths::User("save.json")));
    EXPECT_THROW(Files::Read(Paths::User("save.json")), FileError);
    EXPECT_EQ((std::stringstream() << std::ifstream(Paths::Join(own, "save.json")).rdbuf()).str(), "ours");
    Files::Replace(Paths::User("save.json"), "saved");
    EXPECT_EQ(Files::Read(Paths::Join(beside, "save.json")), "saved");
    // The copy at the old path keeps its save, although the game now writes elsewhere.
    EXPECT_EQ((std::stringstream() << std::ifstream(Paths::Join(own, "save.json")).rdbuf()).str(), "ours");
    EXPECT_EQ(Paths::UserFolderNow(), beside);
    // The game lets go of the folder beside before it is removed, as the fixture knows nothing of
    // that one.
    Paths::SetUserFolder("");
    fs::remove_all(beside);
}

TEST_F(Storage, AFolderDeletedWithNothingInItsPlaceIsMadeAgainThereAndMakingItHoldsUpNoOtherCall) {
    namespace fs = std::filesystem;
    // The first tells that the writing thread has reached the locker, the second keeps it there
    // until the test lets it go on.
    std::binary_semaphore locking(0), locked(0);
    Paths::SetFolderLocker([&](const std::string& made) {
        EXPECT_EQ(made, folder.Path());
        locking.release();
        locked.acquire();
        return std::make_shared<FileLock>(made, FileLock::Kind::Folder);
    });
    Files::Write(Paths::User("old.json"), "old");
    fs::remove_all(folder.Path());
    std::jthread making([&] { Files::Write(Paths::User("new.json"), "new"); });
    // From here on the folder is certain to be in the making, so the calls below meet that state
    // and not the one before or after it.
    locking.acquire();
    // A call that would make the folder too fails at once, and one that reads looks where the folder went.
    const Stopwatch waited;
    try {
        Files::Write(Paths::User("other.json"), "other");
        ADD_FAILURE() << "written while the folder was being made";
    } catch (const FileError& error) {
        EXPECT_EQ(error.Code(), EBUSY) << error.what();
    }
    EXPECT_FALSE(Files::Exists(Paths::User("old.json")));
    // The locker is still held at this point, so a call that waited for it could not have
    // returned.
    EXPECT_LT(waited.Seconds(), 1);
    locked.release();
    making.join();
    EXPECT_EQ(Files::Read(Paths::User("new.json")), "new");
    EXPECT_THAT(Files::List(folder.Path()), testing::ElementsAre("new.json"));
    EXPECT_EQ(Paths::UserFolderFound().madeAnew, 1u);
    EXPECT_EQ(Paths::UserFolderNow(), folder.Path()) << "at its own path";
    // The lock that the locker returned is kept, so taking another on the same folder fails.
    EXPECT_THROW(FileLock(folder.Path(), FileLock::Kind::Folder), FileInUse) << "and locked";
    // The locker refers to the semaphores of this test and must not outlive them.
    Paths::SetFolderLocker({});
}

/// In a child process with mounts of its own: whether a folder that lies in the lower layer of a file system laid over
/// another, deleted under the game, is made again at its path. "skip" where no such file system can be mounted.
std::string MadeAgainOnALayeredDisk(const std::string& root) {
    namespace fs = std::filesystem;
    const std::string lower = Paths::Join(root, "lower"), upper = Paths::Join(root, "upper"),
                      work = Paths::Join(root, "work"), merged = Paths::Join(root, "merged");
    const std::string own = Paths::Join(merged, "game");
    // Both numbers are read before unshare, because in a new user namespace without a mapping they
    // would no longer be the real ones.
    const uid_t user = geteuid();
    const gid_t group = getegid();
    // Root may split off its mounts directly. Another user needs a user namespace as well, which
    // grants the right to mount inside it.
    if (user == 0 ? unshare(CLONE_NEWNS) != 0 : unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return "skip";
    if (user != 0) {
        // The system accepts a group map from an unprivileged process only after setgroups is
        // denied, so this comes first.
        std::ofstream("/proc/self/setgroups") << "deny";
        // Maps a single number: with "0 1000 1", user 1000 outside is user 0 inside.
        std::ofstream("/proc/self/uid_map") << "0 " << user << " 1";
        std::ofstream("/proc/self/gid_map") << "0 " << group << " 1";
    }
    // Without the privilege of the system's own attributes, the layers keep their marks in the user's.
    const std::string layers =
        "lowerdir=" + lower + ",upperdir=" + upper + ",workdir=" + work + (user == 0 ? "" : ",userxattr");
    // Mounts are made private first, so that the layered one does not spread to the rest of the
    // system.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("overlay", merged.c_str(), "overlay", 0, layers.c_str()) != 0)
        return "skip";
    try {
        Paths::SetUserFolder(own);
        Files::Write(Paths::User("old.json"), "old");
        // The lower layer is not changed by this. The upper one gets a mark that hides the folder,
        // and the new folder has to be made over that mark.
        fs::remove_all(own);
        Files::Write(Paths::User("new.json"), "new");
        if (Paths::UserFolderFound().madeAnew != 1) return "written, but not in a folder made anew";
        return Files::Read(Paths::Join(own, "new.json")) == "new" ? "made again" : "made elsewhere";
    } catch (const FileError& error) {
        return error.what();
    }
}

TEST(FolderGone, AFolderDeletedOnALayeredDiskIsMadeAgainAtItsPath) {
    namespace fs = std::filesystem;
    const TemporaryFolder root;
    // The game's folder is created in the lower layer alone and shows through in the merged one.
    for (const char* made : {"lower/game", "upper", "work", "merged"})
        fs::create_directories(Paths::Join(root.Path(), made));
    int answer[2];
    ASSERT_EQ(pipe(answer), 0);
    // A process of its own, because the new mounts and the changed user folder would otherwise
    // stay with the tests that follow.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const std::string outcome = MadeAgainOnALayeredDisk(root.Path());
        (void)!write(answer[1], outcome.data(), outcome.size());
        // Ends the child without running destructors, so the copy of `root` it inherited does not
        // clear up the parent's folder.
        _exit(0);
    }
    // The read below ends only when no writing end is open, and this process holds one too.
    close(answer[1]);
    std::string outcome;
    char block[512];
    // The pipe is emptied before the child is waited for, since a child blocked on a full pipe
    // would not end.
    for (ssize_t count; (count = read(answer[0], block, sizeof block)) > 0;) outcome.append(block, count);
    close(answer[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A child that crashed may have sent nothing, so how it ended is checked before its answer.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    if (outcome == "skip") GTEST_SKIP() << "no layered file system can be mounted here";
    EXPECT_EQ(outcome, "made again");
}

TEST_F(Storage, ARelativeUserFolderIsKeptWholeAndWhereTheSystemFindsIt) {
    namespace fs = std::filesystem;
    // The path is resolved so that it can be compared with what the system reports. The working
    // directory belongs to the process, so it is kept for the end.
    const fs::path here = fs::canonical(folder.Path()), working = fs::current_path();
    fs::create_directories(here / "far/away");
    fs::create_directory_symlink("far/away", here / "link");
    fs::current_path(here);
    // "link/.." is the folder "far", where the link leads back from, and not the one that holds the link.
    for (const auto& [given, found] : {std::pair{"saves/../game", "game"}, {"./link/../game", "far/game"}}) {
        // "saves" does not exist, yet "saves/../game" has to come out as "game". The link leads to
        // "far/away", so ".." after it means "far", and the result is "far/game".
        Paths::SetUserFolder(given);
        EXPECT_EQ(Paths::User("mem.txt"), (here / found / "mem.txt").string()) << given;
        EXPECT_TRUE(fs::is_directory(here / found)) << given;
    }
    fs::current_path(working);
}

TEST_F(Storage, PicturesStayInTheUserFolderUnlessTheDesktopsIsAskedFor) {
    EXPECT_EQ(Paths::PicturesFolder(), Paths::User("Pictures"));

    // Runs in the child process that EXPECT_EXIT starts, so the changed variables do not reach
    // this one.
    const auto standard = [] {
        setenv("HOME", Paths::UserFolder().c_str(), 1);
        unsetenv("XDG_CONFIG_HOME");
        // EXPECT_EXIT compares what the child writes to stderr, so the answer goes there and
        // nothing else may.
        std::fputs(Paths::StandardPicturesFolder().c_str(), stderr);
        std::_Exit(0);
    };
    // Without a settings file the answer is "Pictures" in the home folder.
    EXPECT_EXIT(standard(), testing::ExitedWithCode(0), testing::Eq(Paths::User("Pictures")));
    Files::CreateFolder(Paths::User(".config"));
    // The value has a variable to fill in and a space to keep, and a comment line stands before
    // it.
    Files::Write(Paths::User(".config/user-dirs.dirs"), "# folders\nXDG_PICTURES_DIR=\"$HOME/My pictures\"\n");
    EXPECT_EXIT(standard(), testing::ExitedWithCode(0), testing::Eq(Paths::User("My pictures")));
}

}  // namespace
}  // namespace Engine

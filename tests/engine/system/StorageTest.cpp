#include <gmock/gmock.h>

#include "engine/system/DataFile.h"
#include "engine/system/Hmac.h"
#include "engine/system/Preferences.h"

namespace Engine {
namespace {

/// Fails one of the steps that change the disk; a failing write leaves half its bytes behind.
struct FailingStep : FileOperations {
    int stepsLeft;

    explicit FailingStep(int step) : stepsLeft(step) {}
    void Step() {
        if (stepsLeft-- == 0) throw FileError("no space left");
    }
    void Write(const std::string& path, std::string_view bytes) override {
        FileOperations::Write(path, stepsLeft == 0 ? bytes.substr(0, bytes.size() / 2) : bytes);
        Step();
    }
    void Flush(const std::string&) override { Step(); }
    void FlushFolder(const std::string&) override { Step(); }
    void Rename(const std::string& from, const std::string& to) override {
        Step();
        FileOperations::Rename(from, to);
    }
};

struct Storage : testing::Test {
    TemporaryFolder folder;

    Storage() { Paths::SetUserFolder(folder.Path()); }
    ~Storage() override {
        Files::SetOperations(nullptr);
        Paths::SetUserFolder("");
    }
};

TEST_F(Storage, PreferencesSurviveARestartByteForByte) {
    const std::string damaged("{\"a\":\xD0\0", 7);
    Preferences::SetString("backup", damaged);
    Preferences::SetString("name", "Ёж");
    Preferences::SetInt("seen", -1);
    Preferences::SetInt("gone", 1);
    Preferences::Delete("gone");
    ASSERT_TRUE(Preferences::Save());
    Preferences::Reset();
    EXPECT_EQ(Preferences::GetString("backup"), damaged);
    EXPECT_EQ(Preferences::GetString("name"), "Ёж");
    EXPECT_EQ(Preferences::GetInt("seen"), -1);
    EXPECT_EQ(Preferences::GetInt("name", 5), 5);
    EXPECT_FALSE(Preferences::Has("gone"));
}

TEST_F(Storage, PreferencesAreWhollyOldOrNewWhicheverStepFails) {
    constexpr int Rename = 2;
    for (int step = 0; step < 4; ++step) {
        Preferences::SetString("value", "old");
        ASSERT_TRUE(Preferences::Save());
        Files::SetOperations(std::make_shared<FailingStep>(step));
        Preferences::SetString("value", "new");
        EXPECT_FALSE(Preferences::Save());
        Preferences::Reset();
        EXPECT_EQ(Preferences::GetString("value"), step <= Rename ? "old" : "new") << step;
    }
}

TEST_F(Storage, DamagedPreferencesCountAsEmpty) {
    Files::Write(Paths::User("preferences.json"), "{\"seen\":");
    EXPECT_FALSE(Preferences::Has("seen"));
}

TEST_F(Storage, FilesReportWhatFailedAndWhere) {
    Files::CreateFolder(Paths::User("a/b"));
    Files::Append(Paths::User("a/log"), "one ");
    Files::Append(Paths::User("a/log"), std::string(100000, 'x'));
    EXPECT_EQ(Files::Read(Paths::User("a/log")).size(), 100004u);
    EXPECT_THAT(Files::List(Paths::User("a")), testing::ElementsAre("b", "log"));
    EXPECT_FALSE(Files::ReadIfExists(Paths::User("none")));
    EXPECT_THROW(Files::Read(Paths::User("a")), FileError);
    EXPECT_THROW(Files::Write("/dev/full", "x"), FileError);
    EXPECT_THAT([] { ReadDataFile<Vec2>("absent.json"); },
                testing::ThrowsMessage<FileError>(testing::HasSubstr("data/absent.json")));
}

TEST(Hmac, MatchesThePublishedVector) {
    const std::uint8_t key[] = {'J', 'e', 'f', 'e'};  // RFC 4231, case 2
    const Sha256Digest digest = HmacSha256(key, "what do ya want for nothing?");
    EXPECT_EQ(ToHex(digest), "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST_F(Storage, PicturesStayInTheUserFolderUnlessTheDesktopsIsAskedFor) {
    EXPECT_EQ(Paths::PicturesFolder(), Paths::User("Pictures"));

    const auto standard = [] {
        setenv("HOME", Paths::UserFolder().c_str(), 1);
        unsetenv("XDG_CONFIG_HOME");
        std::fputs(Paths::StandardPicturesFolder().c_str(), stderr);
        std::_Exit(0);
    };
    EXPECT_EXIT(standard(), testing::ExitedWithCode(0), testing::Eq(Paths::User("Pictures")));
    Files::CreateFolder(Paths::User(".config"));
    Files::Write(Paths::User(".config/user-dirs.dirs"), "# folders\nXDG_PICTURES_DIR=\"$HOME/My pictures\"\n");
    EXPECT_EXIT(standard(), testing::ExitedWithCode(0), testing::Eq(Paths::User("My pictures")));
}

}  // namespace
}  // namespace Engine

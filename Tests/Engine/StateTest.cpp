/*
 * Checks that saved values, state files and logs survive damaged files, links, pipes, write limits
 * and a second game on the same folder. The fixture gives each test a fresh folder, while the
 * store is one instance for the process that OpenStateDir points at another folder. Whatever could
 * hang or end the process, or needs its own limits, runs in a child, and the parent then looks at
 * the exit code and the files left behind. Order matters in these tests: the obstacle is planted
 * first, then the folder or log is opened.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "Engine/Base/Files.h"
#include "Engine/Platform/KeyValueStore.h"
#include "Engine/Platform/State.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempDir.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

/// Seconds after which a child that hangs is ended by SIGALRM.
constexpr unsigned kDeadline = 10;

// Lists one level only and in no particular order, so lists of several files are compared without
// regard to order.
std::vector<fs::path> FilesIn(const fs::path& dir) {
    return {fs::directory_iterator(dir), {}};
}

class State : public testing::Test {
protected:
    // Goes back to the old working directory before m_Dir is destroyed.
    ~State() override { fs::current_path(m_WorkingDir); }

    fs::path m_WorkingDir = fs::current_path();
    TempDir m_Dir;
    LogCapture m_Log;
    KeyValueStore& m_Store = KeyValueStore::Instance();
};

TEST_F(State, ValuesAndTheDeviceIdOutlastTheGameInAPrivateFile) {
    // Neither "new" nor "state" exists yet, so both levels have to be created.
    const fs::path dir = m_Dir.Path() / "new/state";
    OpenStateDir(dir);
    EXPECT_TRUE(m_Store.Set("un", "灯 \"a\"\n"));
    const std::string id = DeviceId();

    // Opening another folder drops the values of the first; going back has to read them from the
    // file again, not from memory.
    OpenStateDir(m_Dir.Path() / "other");
    EXPECT_NE(DeviceId(), id);

    OpenStateDir(dir);
    EXPECT_EQ(m_Store.Get("un"), "灯 \"a\"\n");
    EXPECT_EQ(DeviceId(), id);
    EXPECT_EQ(fs::status(dir / "settings.json").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // The settings file is the only entry: saving leaves no temporary file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 1);
}

TEST_F(State, ADamagedStoreIsReplaced) {
    const std::string file = m_Dir.Write("settings.json", R"({"un": "ali)");
    OpenStateDir(m_Dir.Path());
    EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr(file)));
    // The byte FF is not valid UTF-8. It must not make the saved file unreadable; what stands in
    // its place when read back is left open.
    m_Store.Set("un", "bo\xFF");
    EXPECT_THAT(KeyValueStore(file).Get("un"), testing::StartsWith("bo"));
}

TEST_F(State, ValuesThatCannotBeSavedLastForTheSession) {
    // A folder with something in it stands where the file should go, so no file can be renamed
    // over it. In the second case the state folder would lie below a regular file and cannot be
    // created.
    m_Dir.Write("blocked/settings.json/obstacle", "");
    for (const fs::path& dir : {m_Dir.Path() / "blocked", fs::path(m_Dir.Write("file", "")) / "state"}) {
        OpenStateDir(dir);
        EXPECT_FALSE(m_Store.Set("un", "ann"));
        EXPECT_EQ(m_Store.Get("un"), "ann");
        // One error for opening and saving together, not one for each step.
        EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr(dir.native())));
    }
}

// What stands at its name is neither followed nor read: a pipe would hang the game, a link would lead elsewhere.
TEST_F(State, ReadsOnlyAStoreOfItsOwnAndReplacesAnythingElse) {
    const TempDir elsewhere;
    const fs::path theirs = elsewhere.Write("store.json", R"({"un": "theirs"})");
    const fs::path store = m_Dir.Path() / "settings.json";
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a pipe", [&] { mkfifo(store.c_str(), 0600); }},
        {"a link to another store", [&] { fs::create_symlink(theirs, store); }},
    };
    for (const auto& [name, plant] : cases) {
        SCOPED_TRACE(name);
        plant();
        // The child tries first, because a hang here would stop the whole run: the alarm ends it
        // by a signal, which is not an exit with code 0. It exits with 0 only if no value was
        // read. It saves nothing, so the parent then meets the same obstacle.
        EXPECT_EXIT(
            {
                alarm(kDeadline);
                OpenStateDir(m_Dir.Path());
                _exit(m_Store.Get("un").empty() ? 0 : 1);
            },
            testing::ExitedWithCode(0), "");
        OpenStateDir(m_Dir.Path());
        EXPECT_THAT(m_Log.TakeWarnings(), ElementsAre(HasSubstr(store.native())));
        EXPECT_TRUE(m_Store.Set("un", "ann"));
        // symlink_status does not follow links, so this shows that the link itself was replaced
        // and not written through.
        EXPECT_EQ(fs::symlink_status(store).type(), fs::file_type::regular);
        EXPECT_EQ(KeyValueStore(store).Get("un"), "ann");
        EXPECT_EQ(Files::Read(theirs.native()), R"({"un": "theirs"})");
        // Frees the name, since neither mkfifo nor create_symlink replaces an existing entry.
        fs::remove(store);
    }
}

// As `ulimit -f` sets it, inherited by a game that has just started.
TEST_F(State, AFileSizeLimitFailsAWriteAsAFullDiskDoes) {
    constexpr rlim_t kLimit = 4096;
    const auto startAndWrite = [&] {
        // Writing past the limit raises SIGXFSZ, which by default ends the process. Setting the
        // default here means that opening the state folder has to arrange for the write to fail
        // with an error instead.
        signal(SIGXFSZ, SIG_DFL);
        const rlimit limit{kLimit, kLimit};
        setrlimit(RLIMIT_FSIZE, &limit);
        OpenStateDir(m_Dir.Path());
        // 8192 bytes against a limit of 4096. The code is 0 only when the write reports failure,
        // and the empty folder checked below shows that the half written file was removed.
        _exit(WriteStateFile("field.map", std::string(2 * kLimit, '#')) ? 1 : 0);
    };
    EXPECT_EXIT(startAndWrite(), testing::ExitedWithCode(0), "");
    EXPECT_THAT(FilesIn(m_Dir.Path()), IsEmpty());
}

// A write cut off by a crash or a kill leaves its temporary file, "<name>.<extension>." and six letters or digits.
TEST_F(State, StartsByRemovingWhatWritesThatWereCutOffLeftAndNothingElse) {
    const TempDir elsewhere;
    const fs::path notes = elsewhere.Write("notes.txt", "mine");
    std::vector<fs::path> left;
    // These fit the pattern completely and are regular files, so they have to go.
    for (const char* name : {"meadow.map.a1B2c3", "settings.json.Zz9Yy8", "password.key.000000"}) {
        left.push_back(m_Dir.Write(name, "half"));
    }
    std::vector<fs::path> others;
    // Near misses that must stay: no suffix, five or seven characters, a hyphen, no extension
    // before the suffix, no name before the extension. "thesis.tex.backup" does end in six
    // letters, so the pattern alone is not enough: the extension counts too.
    for (const char* name : {"meadow.map", "meadow.map.a1B2c", "meadow.map.a1B2c3d", "meadow.map.a1-2c3",
                             "notes.a1B2c3", "lanternvale.log", "thesis.tex.backup", ".map.a1B2c3"}) {
        others.push_back(m_Dir.Write(name, "whole"));
    }
    // This folder and the link and pipe after it have fitting names but are not regular files, so
    // they stay as well.
    others.push_back(fs::path(m_Dir.Write("town.map.Dd11Ee/in", "")).parent_path());
    others.push_back(m_Dir.Path() / "field.map.Ab12Cd");
    fs::create_symlink(notes, others.back());
    others.push_back(m_Dir.Path() / "cave.map.Fi1Fo2");
    ASSERT_EQ(mkfifo(others.back().c_str(), 0600), 0);
    std::vector<fs::path> all = others;
    all.insert(all.end(), left.begin(), left.end());

    // Another game on this folder is writing them right now.
    const int folder = open(m_Dir.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A flock belongs to the open file description, so this one counts against OpenStateDir as
    // another process's would. While it is held nothing may be removed, the leftovers included.
    ASSERT_EQ(flock(folder, LOCK_SH), 0);
    OpenStateDir(m_Dir.Path());
    EXPECT_THAT(FilesIn(m_Dir.Path()), UnorderedElementsAreArray(all));
    // Closing the descriptor gives up the lock, so the next opening may clean up.
    close(folder);

    OpenStateDir(m_Dir.Path());
    EXPECT_THAT(FilesIn(m_Dir.Path()), UnorderedElementsAreArray(others));
    EXPECT_EQ(Files::Read(notes.native()), "mine");
    EXPECT_THAT(m_Log.TakeErrors(), IsEmpty());
}

// The other game is a second process, as it would be: it starts first and goes on logging after this one has started.
TEST(StateFolderLog, TwoGamesOnOneFolderKeepTheirLogsWhole) {
    const TempDir dir;
    const fs::path log = dir.Path() / "lanternvale.log";
    // Keeps the information lines off the terminal; they still go to the log file.
    SetTerminalLevel(LogLevel::Error);
    int started[2];
    int goOn[2];
    ASSERT_EQ(pipe(started), 0);
    ASSERT_EQ(pipe(goOn), 0);
    char signal = 0;
    const pid_t first = fork();
    if (first == 0) {
        KeepLogFile(log);
        LogInfo("the first game starts");
        // Reports that the log is taken, then waits until the second game has written to its own,
        // so its next line comes while both are open.
        const bool told = write(started[1], "s", 1) == 1 && read(goOn[0], &signal, 1) == 1;
        LogInfo("the first game goes on");
        // Leaves without running the test framework's cleanup or the destructor of the TempDir
        // that the parent still uses.
        _exit(told ? 0 : 1);
    }
    ASSERT_EQ(read(started[0], &signal, 1), 1);
    KeepLogFile(log);
    LogInfo("the second game starts");
    ASSERT_EQ(write(goOn[1], "g", 1), 1);
    int status = -1;
    waitpid(first, &status, 0);
    EXPECT_EQ(status, 0);
    KeepLogFile(dir.Path() / "later.log");  // lets go of the second game's log

    EXPECT_EQ(Files::Read(log.native()), "the first game starts\nthe first game goes on\n");
    EXPECT_EQ(Files::Read((dir.Path() / "lanternvale-2.log").native()), "the second game starts\n");
    // With both earlier games gone the first name is free again, and the file starts anew instead
    // of being continued.
    KeepLogFile(log);
    LogInfo("a third game, after the others");
    EXPECT_EQ(Files::Read(log.native()), "a third game, after the others\n");
}

// A link, a second name of a file elsewhere, or a pipe, which would hang the game as it opens it.
TEST(StateFolderLog, TakesItsNameFromWhatIsNotAFileOfItsOwnAndLeavesWhatThatLedToAlone) {
    const TempDir dir;
    const fs::path log = dir.Path() / "lanternvale.log";
    using Plant = std::function<void(const fs::path& notes)>;
    // Each case tells a different mistake apart: following a link would write to its target or
    // create "new", and emptying the file in place would wipe the notes through their second name.
    const std::pair<const char*, Plant> cases[] = {
        {"a link to a file", [&](const fs::path& notes) { fs::create_symlink(notes, log); }},
        {"a link to nothing yet", [&](const fs::path& notes) { fs::create_symlink(notes.parent_path() / "new", log); }},
        {"a second name of a file", [&](const fs::path& notes) { fs::create_hard_link(notes, log); }},
        {"a pipe", [&](const fs::path&) { mkfifo(log.c_str(), 0600); }},
    };
    SetTerminalLevel(LogLevel::Error);
    for (const auto& [name, plant] : cases) {
        SCOPED_TRACE(name);
        const TempDir elsewhere;
        const fs::path notes = elsewhere.Write("notes.txt", "mine");
        plant(notes);
        // The log is opened only in the child, under the alarm. _exit flushes no stdio buffers, so
        // the line found below must have been written out by LogInfo itself.
        EXPECT_EXIT(
            {
                alarm(kDeadline);
                KeepLogFile(log);
                LogInfo("the game starts");
                _exit(0);
            },
            testing::ExitedWithCode(0), "");
        EXPECT_EQ(fs::symlink_status(log).type(), fs::file_type::regular);
        EXPECT_EQ(Files::Read(log.native()), "the game starts\n");
        // No "new" beside the notes: the link to nothing was not followed.
        EXPECT_THAT(FilesIn(elsewhere.Path()), ElementsAre(notes));
        EXPECT_EQ(Files::Read(notes.native()), "mine");
        fs::remove(log);
    }
}

}  // namespace
}  // namespace Engine

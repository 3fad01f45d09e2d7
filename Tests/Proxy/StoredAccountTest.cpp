/*
 * Checks that StoredAccount brings back a saved account and password, keeps the password out of
 * clear text on disk, and offers nothing when the stored values are unusable. Each test runs on a
 * key-value store and a state folder of its own. Tests save through StoredAccount, or write the
 * "un" and "ups" entries directly to imitate old or damaged data, and then look at what Load
 * returns and which warnings were logged.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "Engine/Base/Files.h"
#include "Engine/Platform/KeyValueStore.h"
#include "Engine/Platform/State.h"
#include "Proxy/Login/StoredAccount.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// Seconds after which a child that hangs is ended by SIGALRM.
constexpr unsigned kDeadline = 10;

class StoredAccountTest : public testing::Test {
protected:
    StoredAccountTest() {
        Engine::OpenStateDir(m_Dir.Path());
        // Store returns a reference to the shared instance, so this assignment replaces the store
        // that StoredAccount uses too.
        Store() = Engine::KeyValueStore(m_Dir.Path() / "store.json");
    }

    static Engine::KeyValueStore& Store() { return Engine::KeyValueStore::Instance(); }

    TempDir m_Dir;
};

TEST_F(StoredAccountTest, ThePasswordComesBackButIsInNoFileAndOnlyTheOwnerCanReadThose) {
    StoredAccount{"moth", "candle"}.Save();

    EXPECT_EQ(StoredAccount::Load().account, "moth");
    EXPECT_EQ(StoredAccount::Load().password, "candle");
    int files = 0;
    for (const auto& file : fs::directory_iterator(m_Dir.Path())) {
        EXPECT_THAT(Engine::Files::Read(file.path().string()).value(), Not(HasSubstr("candle")));
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
        ++files;
    }
    // The two files are store.json and password.key. The count also shows that the loop above did
    // look at something.
    EXPECT_EQ(files, 2);
}

TEST_F(StoredAccountTest, AClearPasswordOfAnOlderVersionIsReadAndThenProtected) {
    Store().Set("ups", "candle");
    // Load accepts the clear value, and it is the Save after it that writes the protected form.
    StoredAccount::Load().Save();

    EXPECT_THAT(Store().Get("ups"), Not(HasSubstr("candle")));
    EXPECT_EQ(StoredAccount::Load().password, "candle");
}

TEST_F(StoredAccountTest, ADamagedValueOrAnotherInstallationsKeyGivesAnEmptyPassword) {
    StoredAccount{"moth", "candle"}.Save();
    const std::string good = Store().Get("ups");
    const std::string allButLast = good.substr(0, good.size() - 1);

    // The values are one character short, cut to 40, changed at the end, or two characters too
    // long. The last one picks a digit that differs from the original, so the value is sure to be
    // changed.
    for (const std::string& damaged : {allButLast, good.substr(0, 40), allButLast + "z", good + "00",
                                       allButLast + (good.back() == '0' ? '1' : '0')}) {
        Store().Set("ups", damaged);
        EXPECT_EQ(StoredAccount::Load().password, "") << damaged;
    }

    // With the key gone, the next Save has to make a new one. The value put back afterwards was
    // sealed with the old key and can't be opened.
    fs::remove(m_Dir.Path() / "password.key");
    StoredAccount{"moth", "other"}.Save();
    Store().Set("ups", good);
    EXPECT_EQ(StoredAccount::Load().password, "");
}

// A pipe would hang the game at start; a link would lead to a key that is not this installation's.
TEST_F(StoredAccountTest, TakesTheKeyOnlyFromAFileOfItsOwnAndReplacesAnythingElse) {
    StoredAccount{"moth", "candle"}.Save();
    const TempDir elsewhere;
    const std::string theirs(32, 'k');
    const fs::path other = elsewhere.Write("password.key", theirs);
    const fs::path key = m_Dir.Path() / "password.key";
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a pipe", [&] { mkfifo(key.c_str(), 0600); }},
        {"a link to another key", [&] { fs::create_symlink(other, key); }},
    };
    LogCapture log;
    for (const auto& [name, plant] : cases) {
        SCOPED_TRACE(name);
        // On a link this removes the link itself, not the key it points to.
        fs::remove(key);
        plant();
        // Load runs in a child process because opening a pipe could block for good. The alarm
        // would then kill the child by a signal, which does not count as an exit with code 0. Code
        // 0 means that the password came back empty.
        ASSERT_EXIT(
            {
                alarm(kDeadline);
                _exit(StoredAccount::Load().password.empty() ? 0 : 1);
            },
            testing::ExitedWithCode(0), "");
        StoredAccount{"moth", "candle"}.Save();
        EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr(key.native())));
        // symlink_status does not follow links, so a link left in place would show up here. The
        // check of the other key below shows that Save did not write through the link.
        EXPECT_EQ(fs::symlink_status(key).type(), fs::file_type::regular);
        EXPECT_EQ(StoredAccount::Load().password, "candle");
        EXPECT_EQ(Engine::Files::Read(other.native()), theirs);
    }
}

TEST_F(StoredAccountTest, AnAccountOrPasswordTooLongForTheLoginScreenIsNotOffered) {
    // These are 20 characters, or 60 bytes in UTF-8, and are still accepted; the "!" added below
    // is one too many.
    const std::string longest = "灯笼谷的灯笼谷的灯笼灯笼谷的灯笼谷的灯笼";
    StoredAccount{longest, longest}.Save();
    EXPECT_EQ(StoredAccount::Load().account, longest);

    LogCapture log;
    // In each pair only one half is too long, yet both must come back empty.
    for (const auto& [account, password] :
         {std::pair{std::string(10'000, 'm'), longest}, std::pair{longest, longest + "!"}}) {
        Store().Set("un", account);
        Store().Set("ups", password);
        const StoredAccount loaded = StoredAccount::Load();
        EXPECT_EQ(loaded.account, "");
        EXPECT_EQ(loaded.password, "");
        EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("longer than the login screen takes"))) << account;
    }
}

// An older version remembered what the login screen now refuses: bytes that were no text, which the store wrote as
// U+FFFD, hidden and turning characters, and, sealed, any bytes at all.
TEST_F(StoredAccountTest, AnAccountOrPasswordThatTheLoginWouldRefuseIsNotOffered) {
    LogCapture log;
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a replaced byte in the account", [] { Store().Set("un", "moth\uFFFD"); }},
        {"a zero-width space in the account", [] { Store().Set("un", "mo\u200Bth"); }},
        {"a replaced byte in a clear password", [] { Store().Set("ups", "cand\uFFFDle"); }},
        {"an override in a clear password", [] { Store().Set("ups", "\u202Eeldnac"); }},
        {"bytes that are no text in a sealed password",
         [] {
             // This case goes through Save, so the bad byte is sealed inside the value and can be
             // noticed only after it is opened.
             StoredAccount{"moth", "cand\xFFle"}.Save();
         }},
    };
    for (const auto& [name, plant] : cases) {
        SCOPED_TRACE(name);
        // Each case starts from a good pair, so the planted value is the only thing wrong.
        StoredAccount{"moth", "candle"}.Save();
        plant();
        const StoredAccount loaded = StoredAccount::Load();
        EXPECT_EQ(loaded.account, "");
        EXPECT_EQ(loaded.password, "");
        EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("the login screen would refuse")));
    }
}

}  // namespace

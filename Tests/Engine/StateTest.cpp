#include <gmock/gmock.h>

#include "Engine/Platform/KeyValueStore.h"
#include "Engine/Platform/State.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempDir.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class State : public testing::Test {
protected:
    ~State() override { fs::current_path(m_WorkingDir); }

    fs::path m_WorkingDir = fs::current_path();
    TempDir m_Dir;
    LogCapture m_Log;
    KeyValueStore& m_Store = KeyValueStore::Instance();
};

TEST_F(State, ValuesAndTheDeviceIdOutlastTheGameInAPrivateFile) {
    const fs::path dir = m_Dir.Path() / "new/state";
    OpenStateDir(dir);
    EXPECT_TRUE(m_Store.Set("un", "灯 \"a\"\n"));
    const std::string id = DeviceId();

    OpenStateDir(m_Dir.Path() / "other");
    EXPECT_NE(DeviceId(), id);

    OpenStateDir(dir);
    EXPECT_EQ(m_Store.Get("un"), "灯 \"a\"\n");
    EXPECT_EQ(DeviceId(), id);
    EXPECT_EQ(fs::status(dir / "settings.json").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 1);
}

TEST_F(State, ADamagedStoreIsReplaced) {
    const std::string file = m_Dir.Write("settings.json", R"({"un": "ali)");
    OpenStateDir(m_Dir.Path());
    EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr(file)));
    m_Store.Set("un", "bo\xFF");
    EXPECT_THAT(KeyValueStore(file).Get("un"), testing::StartsWith("bo"));
}

TEST_F(State, ValuesThatCannotBeSavedLastForTheSession) {
    m_Dir.Write("blocked/settings.json/obstacle", "");
    for (const fs::path& dir : {m_Dir.Path() / "blocked", fs::path(m_Dir.Write("file", "")) / "state"}) {
        OpenStateDir(dir);
        EXPECT_FALSE(m_Store.Set("un", "ann"));
        EXPECT_EQ(m_Store.Get("un"), "ann");
        EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr(dir.native())));
    }
}

}  // namespace
}  // namespace Engine

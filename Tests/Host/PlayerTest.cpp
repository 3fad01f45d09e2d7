/*
 * Starts a player on a small form instead of the game, and checks what its commands and calls do.
 * Harness writes kLayout to a temporary file, and Form loads it into the running scene. The tests
 * then send text commands through Run, which answers in JSON, or call the player directly to see
 * why a tap was refused. Widgets are addressed by name, by index or by a point on the screen.
 */
#include <gmock/gmock.h>

#include "Engine/Base/Clock.h"
#include "Engine/Scene/Director.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/LayoutLoader.h"
#include "Engine/Widgets/Widget.h"
#include "Tests/Support/Commands.h"
#include "Tests/Support/Player.h"
#include "Tests/Support/WidgetPath.h"

namespace {

using testing::HasSubstr;
using testing::Not;

// The unnamed panel under Form can be left out of a path or given by its index, so Form/go and
// Form/0/0 are the same button. A hidden second "go" shares its name, and "lid" has the same
// centre as "under" but is larger and comes later.
constexpr const char* kLayout = R"({"name": "Form", "children": [{"children": [
  {"name": "go", "at": [100, 100], "size": [80, 40], "touchable": true, "background": "#ff0000"},
  {"name": "go", "at": [100, 200], "size": [80, 40], "touchable": true, "visible": false},
  {"name": "secret", "at": [200, 100], "size": [80, 40], "touchable": true, "visible": false},
  {"name": "under", "at": [300, 100], "size": [80, 40], "touchable": true},
  {"name": "lid", "at": [300, 100], "size": [90, 50], "touchable": true},
  {"name": "plain", "at": [400, 100], "size": [80, 40]},
  {"name": "input", "type": "field", "at": [500, 100], "size": [80, 40]},
  {"name": "list", "type": "scroll", "at": [700, 300], "size": [100, 100], "innerSize": [100, 200], "children": [
    {"at": [50, 150], "size": [100, 100], "touchable": true},
    {"at": [50, 40], "size": [100, 80], "touchable": true}
  ]}
]}]})";

class Form : public Engine::Application {
public:
    explicit Form(std::string layoutFile) : m_LayoutFile(std::move(layoutFile)) {}

    bool OnLaunched() override {
        const auto scene = Engine::Make<Engine::Scene>();
        // AddChild returns the child it was given, so the layout hangs under a plain node and not
        // directly under the scene.
        scene->AddChild(Engine::Make<Engine::Node>())->AddChild(Engine::LoadLayout(m_LayoutFile));
        Engine::Director::Instance().RunScene(scene);
        return true;
    }
    void OnEnterBackground() override {}
    void OnEnterForeground() override {}

private:
    std::string m_LayoutFile;
};

class Harness : public testing::Test {
protected:
    void SetUp() override {
        const std::string layout = m_Dir.Write("form.ExportJson", kLayout);
        std::string error;
        m_Player = Player::Start(
            Player::DefaultSettings(), [&] { return std::make_unique<Form>(layout); }, error);
        // A fatal failure in SetUp keeps the test's body from running with a null player.
        ASSERT_TRUE(m_Player) << error;
    }

    std::string Run(std::string_view command) { return RunCommand(*m_Player, command); }

    TempDir m_Dir;
    // Members are destroyed in reverse order, so the player ends before the directory that holds
    // its layout.
    std::unique_ptr<Player> m_Player;
};

TEST_F(Harness, TapsOnlyWhatAFingerCouldReach) {
    int clicks = 0;
    WidgetPath::Find("Form/go")->OnClick([&] { ++clicks; });
    for (const char* command : {"tap Form/go", "tap Form/0/0", "tap 100 100"})
        EXPECT_EQ(Run(command), R"({"ok":true})");
    EXPECT_EQ(clicks, 3);

    EXPECT_THAT(m_Player->Tap("Form/stop").error, HasSubstr("missing"));
    EXPECT_THAT(m_Player->Tap("Form/secret").error, HasSubstr("hidden"));
    EXPECT_THAT(m_Player->Tap("Form/under").error, HasSubstr("covered: the touch goes to Form/lid"));
    EXPECT_THAT(m_Player->Tap("Form/plain").error, HasSubstr("not touchable"));
    EXPECT_THAT(m_Player->Tap("Form/list/1").error, HasSubstr("clipped"));
    // The list shows 100 of its 200 units of height, at first the upper half from 100 to 200. Item
    // 1 reaches from 0 to 80 and is out of sight until the drag brings the lower half in.
    ASSERT_TRUE(m_Player->Drag("Form/list", {0, 120}));
    EXPECT_EQ(m_Player->Tap("Form/list/1").error, "");
}

TEST_F(Harness, TypesAndListsWhatIsDrawnUnderPathsThatFindIt) {
    EXPECT_THAT(Run("type x"), HasSubstr("no text field"));
    // Backspace has to remove a whole character: the last one takes three bytes in UTF-8, and "a
    // é" must remain intact.
    for (const char* command : {"tap Form/input", "type a é灯", "key backspace"})
        EXPECT_EQ(Run(command), R"({"ok":true})");

    const std::string dump = Run("dump");
    // The rectangle starts at a corner while the layout gives the centre: 500 - 80 / 2 = 460 and
    // 100 - 40 / 2 = 80.
    EXPECT_THAT(dump, HasSubstr(R"({"path":"Form/input","rect":[460.0,80.0,80.0,40.0],"text":"a é"})"));
    EXPECT_THAT(dump, HasSubstr("Form/list/0"));
    EXPECT_THAT(dump, Not(HasSubstr("Form/list/1")));
    EXPECT_THAT(dump, Not(HasSubstr("secret")));
    for (const auto& [path, widget] : WidgetPath::ListDrawn()) EXPECT_EQ(WidgetPath::Find(path), widget) << path;
}

TEST_F(Harness, WaitsForAWidgetAndListsTheTextsOfTheWorld) {
    int frames = 0;
    m_Player->SetFrameHook([&] {
        // The widget appears in the 30th frame, and the count checked below shows that the wait
        // ends with that very frame.
        if (++frames == 30) WidgetPath::Find("Form/secret")->SetVisible(true);
    });
    EXPECT_EQ(Run("wait Form/secret"), R"({"ok":true})");
    EXPECT_EQ(frames, 30);

    Engine::Node& scene = *Engine::Director::Instance().RunningScene();
    scene.AddChild(Engine::Make<Engine::Label>("Wren"))->SetPosition({480, 320});
    scene.AddChild(Engine::Make<Engine::Label>("Rook"))->SetVisible(false);
    // This label is visible but lies beyond the left edge, so it is left out for its place, and
    // "Rook" for being hidden.
    scene.AddChild(Engine::Make<Engine::Label>("Far"))->SetPosition({-500, 320});
    m_Player->RunFrames();
    const std::string dump = Run("dump");
    EXPECT_THAT(dump, HasSubstr(R"("labels":[{"text":"Wren","rect":[)"));
    EXPECT_THAT(dump, Not(HasSubstr("Rook")));
    EXPECT_THAT(dump, Not(HasSubstr("Far")));
}

TEST_F(Harness, TimePassesOnlyInFrames) {
    const int64_t start = Engine::Clock::UnixSeconds();
    // At 60 frames a second, 3600 frames move the clock by 60 seconds. The condition below never
    // holds, so RunUntil gives up after 2 more.
    Run("frames 3600");
    EXPECT_EQ(Engine::Clock::UnixSeconds() - start, 60);
    EXPECT_FALSE(m_Player->RunUntil([] { return false; }, /*seconds=*/2));
    EXPECT_EQ(Engine::Clock::UnixSeconds() - start, 62);
}

TEST_F(Harness, SavesTheFrameUpright) {
    const std::string file = m_Dir.Path() / "shots/form.png";
    ASSERT_EQ(Run("shot " + file), R"({"ok":true})");
    const Engine::Image shot = Engine::LoadImage(file).value();
    // Layout heights count from the bottom and picture rows from the top, so the red button at
    // height 100 is in row 540. In a flipped picture it would be in row 100, which must be black.
    EXPECT_EQ(shot.At(100, 640 - 100), (Engine::Rgba4{255, 0, 0, 255}));
    EXPECT_EQ(shot.At(100, 100), (Engine::Rgba4{0, 0, 0, 255}));
}

TEST_F(Harness, AnswersNonsenseWithAnError) {
    // Among these are a path that is not valid UTF-8, wrong numbers of arguments, a negative count
    // and a folder in place of a picture file.
    for (const char* command :
         {"", "jump", "tap", "tap \xFF/", "down 1", "up 1 2 3", "frames -1", "key f1", "shot /"}) {
        EXPECT_THAT(Run(command), testing::StartsWith(R"({"ok":false,"error":")")) << command;
    }
}

}  // namespace

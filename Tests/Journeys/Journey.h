#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Widgets/Widget.h"
#include "EngineTypes.h"
#include "ProtoCommon/ProtoMsgType.pb.h"
#include "Server/TestServer.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/Player.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

/// Plays the real client against the local server over a real socket. Both clocks move only with the frames, and
/// every step returns when the two have nothing more to say to each other. A step that a player could not take ends
/// the test and leaves a picture in build/screens/failed/. An error in the log fails it too.
///
/// Widgets are named by the paths of "Tests/Support/WidgetPath.h"; the rows of a list are "0", "1", ...
class Journey : public testing::Test {
protected:
    static constexpr const char* kAccount = "wanderer";

    Journey();
    ~Journey() override;

    // Getting in

    /// Starts the client at the login screen, ending the one that runs. The state folder stays the same.
    void Launch(Size window = {960, 640});
    /// The player's character on the server, made by the first call. Edit it freely before `EnterWorld`.
    Server::Character& Hero(const Server::NewCharacter& wanted = {.name = "Wren"});
    /// From the login screen to the zones.
    void LogIn(std::string_view account = kAccount, std::string_view password = Server::TestServer::kPassword);
    /// All the way in as `Hero()`, launching if need be. The requests sent on the way are forgotten.
    void EnterWorld();

    // Acting

    /// Scrolls the lists around the widget until it is in view, then taps it through the hit test.
    void Tap(std::string_view path);
    void TapAt(Point place);
    /// Taps the field and replaces its text by typing.
    void Type(std::string_view path, std::string_view text);
    /// Types the number on the keypad and presses its "ok".
    void EnterNumber(int number);
    /// Taps the entry of the open menu that has this title.
    void ChooseFromMenu(std::string_view title);
    /// The left and the right button of the message box.
    void Accept() { Tap("Hint/com_dlg_1/0"); }
    void Decline() { Tap("Hint/com_dlg_1/2"); }

    /// Game time.
    void Wait(float seconds);
    void WaitUntil(const Player::Condition& done, float seconds = 20);
    /// Lets the client take in what the test has made the server or a `Peer` do.
    void Settle();

    // Looking

    static bool IsShown(std::string_view path);
    /// Fails the test when there is no such widget.
    Widget& Find(std::string_view path);
    /// Of a widget that is shown.
    std::string TextOf(std::string_view path);
    /// Every text on the screen at or below the path, in drawing order.
    static std::vector<std::string> TextsOf(std::string_view path);
    /// Those on the screen, oldest first.
    static std::vector<std::string> Toasts();
    /// Saves build/screens/<name>.png.
    void Shot(const std::string& name);

    /// The requests of one type that the server has received.
    template <class Request>
    std::vector<Request> Sent() const {
        return m_Server->Received<Request>();
    }
    /// Sends the client any message, and lets it react.
    void Push(int type, int op, const Server::Message& message);
    /// The next request under this id is answered with that result, and has no other effect.
    template <class Answer>
    void RefuseNext(int type, int op, int result) {
        Answer answer;
        answer.set_result(static_cast<decltype(answer.result())>(result));
        m_Server->AnswerNext(type, op, answer);
    }
    /// For a test that provokes errors: returns those logged so far, and forgives them.
    std::vector<std::string> TakeErrors() { return m_Log.TakeErrors(); }

    Server::TestServer& GetServer() { return *m_Server; }
    Server::Game& GetGame() { return m_Server->GetGame(); }
    Player& GetPlayer() { return *m_Player; }
    const std::filesystem::path& StateDir() const { return m_StateDir.Path(); }

    /// Ends the test unless the step succeeded.
    void Require(const Outcome& step);

private:
    void BeforeFrame();
    /// Serves the client until it has something to read, which gives true, or until nothing is in flight.
    bool Exchange();

    LogCapture m_Log;
    TempDir m_StateDir;
    std::unique_ptr<Server::TestServer> m_Server;
    std::unique_ptr<Player> m_Player;
    Server::Character* m_Hero = nullptr;
};

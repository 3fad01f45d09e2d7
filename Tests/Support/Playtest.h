#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Widgets/Widget.h"
#include "EngineTypes.h"
#include "Server/TestServer.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/Player.h"

/// The real client and the local server, talking over a real socket: what journeys, benchmarks and the fuzzer play.
/// Both clocks move only with the frames, and every step returns when the two have nothing more to say to each other.
///
/// Widgets are named by the paths of "WidgetPath.h"; the rows of a list are "0", "1", ...
class Playtest {
public:
    static constexpr const char* kAccount = "wanderer";

    Playtest();
    virtual ~Playtest() = default;

    // Getting in

    /// Starts the client at the login screen, ending the one that runs. The state folder stays the same.
    void Launch(Size window = {960, 640}, const std::filesystem::path& content = Player::DefaultSettings().contentDir);
    void Quit() { m_Player.reset(); }
    /// The host that the client logs in at from the next `Launch` on; by default the server's.
    void SetLoginHost(std::string host) { m_LoginHost = std::move(host); }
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
    Widget& Find(std::string_view path);
    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors() { return m_Log.TakeErrors(); }
    std::vector<std::string> TakeWarnings() { return m_Log.TakeWarnings(); }

    bool IsLaunched() const { return m_Player != nullptr; }
    Server::TestServer& GetServer() const { return *m_Server; }
    Server::Game& GetGame() const { return m_Server->GetGame(); }
    Player& GetPlayer() const { return *m_Player; }
    const std::filesystem::path& StateDir() const { return m_StateDir.Path(); }

    /// Throws when a player could not have taken the step.
    virtual void Require(const Outcome& step);

protected:
    /// Moves the server on by a frame and lets the two talk. A benchmark times what lies between two calls.
    virtual void BeforeFrame();

private:
    /// Serves the client until it has something to read, which gives true, or until nothing is in flight.
    bool Exchange();

    LogCapture m_Log;
    TempDir m_StateDir;
    std::unique_ptr<Server::TestServer> m_Server;
    std::string m_LoginHost;
    std::unique_ptr<Player> m_Player;
    Server::Character* m_Hero = nullptr;
};

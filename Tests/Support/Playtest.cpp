/*
 * Runs the client and a local server in step, frame by frame. Once Launch has set the frame hook,
 * each frame first goes through BeforeFrame, which moves the server on by the same 1/60 s and then
 * serves the socket in Exchange. Tap, TapAt, Wait and WaitUntil end in Settle, which runs frames
 * for as long as Exchange finds input for the client. A step that cannot be done goes to Require,
 * which throws here and may be overridden.
 */
#include "Tests/Support/Playtest.h"

#include <chrono>
#include <stdexcept>

#include "App/AppDelegate.h"
#include "Engine/Base/Clock.h"
#include "Engine/Base/Files.h"
#include "Engine/Widgets/ScrollView.h"
#include "Engine/Widgets/TextField.h"
#include "Net/GameSocket.h"
#include "Proxy/Hud/MainProxy.h"
#include "Tests/Support/WidgetPath.h"

namespace {

using namespace std::chrono_literals;

constexpr double kFrameSeconds = 1.0 / 60;
constexpr auto kNetworkDeadline = 30s;
constexpr int kMaxSettlingFrames = 600;

}  // namespace

Playtest::Playtest() {
    Engine::Files::SetContentDir(Player::DefaultSettings().contentDir);
    Engine::Clock::Freeze(Player::kStartTime);
    m_Server = std::make_unique<Server::TestServer>();
    if (const auto problem = m_Server->Listen()) throw std::runtime_error(*problem);
    m_LoginHost = m_Server->Host();
}

void Playtest::Require(const Outcome& step) {
    if (!step) throw std::runtime_error(step.error);
}

void Playtest::Launch(Size window, const std::filesystem::path& content) {
    // The old player must be gone before Start makes the next, as there may be only one.
    m_Player.reset();
    Engine::Runtime::Settings settings = Player::DefaultSettings();
    settings.contentDir = content;
    settings.stateDir = StateDir();
    settings.window.width = static_cast<int>(window.width);
    settings.window.height = static_cast<int>(window.height);
    const auto makeClient = [this] { return std::make_unique<AppDelegate>(AppSettings{.loginHost = m_LoginHost}); };

    Outcome launch;
    m_Player = Player::Start(settings, makeClient, launch.error);
    Require(launch);
    // Start has already run the first frame, so that one passes without BeforeFrame.
    m_Player->SetFrameHook([this] { BeforeFrame(); });
}

Server::Character& Playtest::Hero(const Server::NewCharacter& wanted) {
    // Only the first call uses `wanted`; later calls return the same character whatever they ask
    // for.
    if (!m_Hero) m_Hero = &m_Server->AddCharacter(kAccount, wanted);
    return *m_Hero;
}

void Playtest::LogIn(std::string_view account, std::string_view password) {
    Type("Login/loginbk/inputname", account);
    Type("Login/loginbk/inputpassword", password);
    Tap("Login/loginbk/go");
}

void Playtest::EnterWorld() {
    Hero();
    if (!m_Player) Launch();
    LogIn();
    Tap("Zone/bg/hintbk/hintlogin");
    Tap("SelectRole/bg/go");
    WaitUntil([] { return MainProxy::Instance()->IsInGame() && !IsShown("Loading"); });
    Wait(0.25f);  // Characters appear one a frame.
    m_Server->ForgetRequests();
}

bool Playtest::Exchange() {
    NET::GameSocket* socket = NET::GameSocket::getInstance();
    const auto deadline = std::chrono::steady_clock::now() + kNetworkDeadline;
    // The first pass asks without patience, so a frame with nothing in flight costs no wait; later
    // passes allow 1 ms each.
    for (auto patience = 0ms;; patience = 1ms) {
        m_Server->Poll();
        // In this order: a connection that ends queues its last packets and its event first.
        const bool connected = socket->isConnected();
        if (socket->hasInput(patience)) return true;
        if (!connected || m_Server->IsSettled(socket->getTraffic())) return false;
        // Measured on the steady clock, because the game's own clock stands still while this loop
        // runs.
        if (std::chrono::steady_clock::now() > deadline) Require({"the client and the server do not hear each other"});
    }
}

void Playtest::BeforeFrame() {
    m_Server->Advance(kFrameSeconds);
    Exchange();
}

void Playtest::Settle() {
    // Fails when there is still input after 600 frames, which is 10 s of game time.
    for (int frames = 0; Exchange(); ++frames) {
        if (frames == kMaxSettlingFrames) Require({"the client and the server never stop talking"});
        m_Player->RunFrames();
    }
}

void Playtest::Wait(float seconds) {
    m_Player->RunSeconds(seconds);
    Settle();
}

void Playtest::WaitUntil(const Player::Condition& done, float seconds) {
    if (!m_Player->RunUntil(done, seconds)) Require({fmt::format("waited {} s in vain", seconds)});
    Settle();
}

void Playtest::Tap(std::string_view path) {
    const Widget& widget = Find(path);
    // Goes from the inside out, so an inner list scrolls before the one that holds it.
    for (Node* node = widget.Parent(); node; node = node->Parent()) {
        if (auto* list = dynamic_cast<ScrollView*>(node)) list->Reveal(widget);
    }
    Require(m_Player->Tap(path));
    Settle();
}

void Playtest::TapAt(Point place) {
    m_Player->Tap(place);
    Settle();
}

void Playtest::Type(std::string_view path, std::string_view text) {
    Tap(path);
    // Looked up again, since the frames run by the tap may have changed the scene. The tap also
    // gives the focus that typing needs.
    if (auto* field = dynamic_cast<TextField*>(&Find(path))) field->SetText("");
    Require(m_Player->Type(text));
}

void Playtest::EnterNumber(int number) {
    // For 305 this taps "3", "0" and "5" in turn. A negative number would look for a widget named
    // "-".
    for (const char digit : std::to_string(number)) Tap(std::string("NumberInput/bk/") + digit);
    Tap("NumberInput/bk/ok");
}

bool Playtest::IsShown(std::string_view path) {
    const Widget* widget = WidgetPath::Find(path);
    return widget && widget->IsShown();
}

Widget& Playtest::Find(std::string_view path) {
    Widget* widget = WidgetPath::Find(path);
    // An override of Require must not return from a failure either, or the null pointer would be
    // dereferenced below.
    if (!widget) Require({fmt::format("there is no widget {}", path)});
    return *widget;
}

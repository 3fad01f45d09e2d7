#include "Tests/Journeys/Journey.h"

#include <chrono>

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

Journey::Journey() {
    Engine::Files::SetContentDir(Player::DefaultSettings().contentDir);
    Engine::Clock::Freeze(Player::kStartTime);
    m_Server = std::make_unique<Server::TestServer>();
    EXPECT_EQ(m_Server->Listen(), std::nullopt);
}

Journey::~Journey() {
    m_Player.reset();
    EXPECT_THAT(TakeErrors(), IsEmpty()) << "errors were logged";
}

void Journey::Require(const Outcome& step) {
    if (step) return;
    ADD_FAILURE() << step.error << "\ntoasts: " << testing::PrintToString(Toasts());
    if (m_Player) Shot(std::string("failed/") + testing::UnitTest::GetInstance()->current_test_info()->name());
    throw testing::AssertionException({testing::TestPartResult::kFatalFailure, __FILE__, __LINE__, step.error.c_str()});
}

void Journey::Launch(Size window) {
    m_Player.reset();
    Engine::Runtime::Settings settings = Player::DefaultSettings();
    settings.stateDir = StateDir();
    settings.window.width = static_cast<int>(window.width);
    settings.window.height = static_cast<int>(window.height);
    const auto makeClient = [this] { return std::make_unique<AppDelegate>(AppSettings{.loginHost = m_Server->Host()}); };

    Outcome launch;
    m_Player = Player::Start(settings, makeClient, launch.error);
    Require(launch);
    m_Player->SetFrameHook([this] { BeforeFrame(); });
}

Server::Character& Journey::Hero(const Server::NewCharacter& wanted) {
    if (!m_Hero) m_Hero = &m_Server->AddCharacter(kAccount, wanted);
    return *m_Hero;
}

void Journey::LogIn(std::string_view account, std::string_view password) {
    Type("Login/loginbk/inputname", account);
    Type("Login/loginbk/inputpassword", password);
    Tap("Login/loginbk/go");
}

void Journey::EnterWorld() {
    Hero();
    if (!m_Player) Launch();
    LogIn();
    Tap("Zone/bg/hintbk/hintlogin");
    Tap("SelectRole/bg/go");
    WaitUntil([] { return MainProxy::Instance()->IsInGame() && !IsShown("Loading"); });
    Wait(0.25f);  // Characters appear one a frame.
    m_Server->ForgetRequests();
}

bool Journey::Exchange() {
    NET::GameSocket* socket = NET::GameSocket::getInstance();
    const auto deadline = std::chrono::steady_clock::now() + kNetworkDeadline;
    for (auto patience = 0ms;; patience = 1ms) {
        m_Server->Poll();
        // In this order: a connection that ends queues its last packets and its event first.
        const bool connected = socket->isConnected();
        if (socket->hasInput(patience)) return true;
        if (!connected || m_Server->IsSettled(socket->getTraffic())) return false;
        if (std::chrono::steady_clock::now() > deadline) Require({"the client and the server do not hear each other"});
    }
}

void Journey::BeforeFrame() {
    m_Server->Advance(kFrameSeconds);
    Exchange();
}

void Journey::Settle() {
    for (int frames = 0; Exchange(); ++frames) {
        if (frames == kMaxSettlingFrames) Require({"the client and the server never stop talking"});
        m_Player->RunFrames();
    }
}

void Journey::Wait(float seconds) {
    m_Player->RunSeconds(seconds);
    Settle();
}

void Journey::WaitUntil(const Player::Condition& done, float seconds) {
    if (!m_Player->RunUntil(done, seconds)) Require({fmt::format("waited {} s in vain", seconds)});
    Settle();
}

void Journey::Push(int type, int op, const Server::Message& message) {
    m_Server->Push(type, op, message);
    Settle();
}

void Journey::Tap(std::string_view path) {
    const Widget& widget = Find(path);
    for (Node* node = widget.Parent(); node; node = node->Parent()) {
        if (auto* list = dynamic_cast<ScrollView*>(node)) list->Reveal(widget);
    }
    Require(m_Player->Tap(path));
    Settle();
}

void Journey::TapAt(Point place) {
    m_Player->Tap(place);
    Settle();
}

void Journey::Type(std::string_view path, std::string_view text) {
    Tap(path);
    if (auto* field = dynamic_cast<TextField*>(&Find(path))) field->SetText("");
    Require(m_Player->Type(text));
}

void Journey::EnterNumber(int number) {
    for (const char digit : std::to_string(number)) Tap(std::string("NumberInput/bk/") + digit);
    Tap("NumberInput/bk/ok");
}

void Journey::ChooseFromMenu(std::string_view title) {
    for (const auto& [path, widget] : WidgetPath::ListDrawn()) {
        if (path.starts_with("Menu/") && widget->ShownText() == title) return Tap(path);
    }
    Require({fmt::format("the menu has no \"{}\" among {}", title, testing::PrintToString(TextsOf("Menu")))});
}

bool Journey::IsShown(std::string_view path) {
    const Widget* widget = WidgetPath::Find(path);
    return widget && widget->IsShown();
}

Widget& Journey::Find(std::string_view path) {
    Widget* widget = WidgetPath::Find(path);
    if (!widget) Require({fmt::format("there is no widget {}", path)});
    return *widget;
}

std::string Journey::TextOf(std::string_view path) {
    const Widget& widget = Find(path);
    EXPECT_TRUE(widget.IsShown()) << path << " is hidden";
    return widget.ShownText();
}

std::vector<std::string> Journey::TextsOf(std::string_view path) {
    std::vector<std::string> texts;
    const Widget* top = WidgetPath::Find(path);
    for (const auto& entry : WidgetPath::ListDrawn()) {
        const Node* node = entry.widget;
        while (node && node != top) node = node->Parent();
        if (node && !entry.widget->ShownText().empty()) texts.push_back(entry.widget->ShownText());
    }
    return texts;
}

std::vector<std::string> Journey::Toasts() {
    std::vector<std::string> toasts;
    const Widget* top = WidgetPath::Find("Top");
    if (!top) return toasts;
    for (const auto& child : top->Children()) {
        const auto* widget = dynamic_cast<const Widget*>(child.Get());
        if (widget && widget->Name() == "toast") toasts.push_back(widget->ShownText());
    }
    return toasts;
}

void Journey::Shot(const std::string& name) {
    const Outcome saved = m_Player->Screenshot(std::filesystem::path(LV_SCREENS_DIR) / (name + ".png"));
    EXPECT_TRUE(saved) << saved.error;
}

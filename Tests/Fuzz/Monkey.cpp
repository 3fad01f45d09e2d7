/*
 * Plays one long-lived client with whatever the fuzzer supplies. Play uses up the inputs allotted
 * to the current game, and when none are left Restart builds a new one at the next stage and
 * refills the count. Each input then becomes up to twelve actions, chosen by Act. The same count
 * decides what is allowed: logging out, changing role and cutting the link wait for a game's last
 * inputs. Messages and taps are noted before they are carried out, so after a crash the history
 * ends with the one under way.
 */
#include "Tests/Fuzz/Monkey.h"

#include <fmt/ranges.h>

#include "Engine/Scene/Director.h"
#include "Net/Dispatch.h"
#include "ProtoCommon/ProtoLogin.pb.h"
#include "Proxy/System/SystemProxy.h"
#include "Server/Rules/WorldRules.h"
#include "Tests/Support/WidgetPath.h"
#include "UI/Hud/MainPanel.h"
#include "UI/Hud/ShortcutPanel.h"
#include "VekMVC/Notify.h"

namespace {

constexpr int kInputsInTheWorld = 150;
constexpr int kInputsElsewhere = 30;
constexpr int kMaxActionsPerInput = 12;
constexpr size_t kHistoryLength = 40;
constexpr int kFieldMap = 1002;
constexpr int kDrawInterval = 400;

/// Taps and messages that would end most visits to the world within a few inputs.
bool LeavesTheWorld(const std::string& path) {
    return path.ends_with("/logout") || path.ends_with("/changerole");
}
bool LeavesTheWorld(NET::CommandId command) {
    // The shift drops the low eight bits, so a whole group of commands matches: 0x0305 and 0x0307
    // both give 3.
    return command >> 8 == pb::MSG_LOGIN || command >> 8 == pb::MSG_SELECTCHAR;
}

/// The buttons of the HUD that open a window, by their notifications: one is open when play begins at `Windows`.
int WindowButton(int restart) {
    const int buttons[] = {ShortcutPanel::UI_SHORTCUT_CLICK_CHAR,  ShortcutPanel::UI_SHORTCUT_CLICK_BAG,
                           ShortcutPanel::UI_SHORTCUT_CLICK_SKILL, ShortcutPanel::UI_SHORTCUT_CLICK_SOCIALIZE,
                           ShortcutPanel::UI_SHORTCUT_CLICK_GUILD, ShortcutPanel::UI_SHORTCUT_CLICK_SYSTEM,
                           ShortcutPanel::UI_SHORTCUT_CLICK_CHAT,  MainPanel::UI_MAIN_CLICK_ACHIEVEMENT,
                           MainPanel::UI_MAIN_CLICK_ACTIVITY,      MainPanel::UI_MAIN_CLICK_MALL,
                           MainPanel::UI_MAIN_CLICK_TOPLIST,       MainPanel::UI_MAIN_CLICK_ONLINEAWARD,
                           MainPanel::UI_MAIN_CLICK_DAILYSIGN,     MainPanel::UI_MAIN_CLICK_MAP};
    return buttons[restart % std::size(buttons)];
}

}  // namespace

void Monkey::Play(FuzzedDataProvider& input) {
    // The count starts at zero, so the very first input builds the game. The input that restarts
    // is not counted itself: a count of 150 lasts for it and 150 more.
    if (m_InputsLeft-- == 0) Restart();
    if (m_Stage == Stage::Loading) {
        // The parity of the count flips with each input, so the hero is sent back and forth: 29
        // left leads to the field, 28 to the home map. Each input thus acts just after a teleport.
        m_Game->GetGame().Get<Server::WorldRules>().Teleport(m_Game->Hero(),
                                                             m_InputsLeft % 2 ? kFieldMap : Server::kHomeMap);
        m_Game->GetPlayer().RunFrames();
    }
    // Once its bytes are used up, the provider answers every range with its lowest value, so
    // further rounds would only repeat the first choice.
    for (int i = 0; i < kMaxActionsPerInput && input.remaining_bytes() > 0; ++i) Act(input);
    m_Game->GetPlayer().RunFrames();
    m_Game->TakeErrors();
    m_Game->GetServer().ForgetRequests();
}

void Monkey::Restart() {
    using enum Stage;
    constexpr Stage kRound[] = {City, Login, Windows, Loading, Field, Roles, Windows, LoggedOut};
    m_Stage = kRound[m_Restarts++ % std::size(kRound)];
    // The short stages start at exactly kInputsElsewhere, and the checks that hold back leaving
    // ask for more than that, so nothing is held back there.
    m_InputsLeft = m_Stage == City || m_Stage == Field || m_Stage == Windows ? kInputsInTheWorld : kInputsElsewhere;
    Note(fmt::format("restart at stage {}", static_cast<int>(m_Stage)));

    m_Game.reset();
    m_Game.emplace();
    // The count of restarts has already gone up, so the first hero has race 1 and level 13. Levels
    // then go 25, 1, 13 and so on.
    m_Game->Hero({.name = "Wren", .race = m_Restarts % 6, .level = 1 + m_Restarts % 3 * 12});
    m_Game->Launch();
    m_Game->GetPlayer().SetDrawInterval(kDrawInterval);
    EnterStage();
    // This comes after EnterStage because the constructor copies the ids of the characters and
    // monsters that exist at that moment.
    m_Wild.emplace(m_Game->GetGame());
}

void Monkey::EnterStage() {
    if (m_Stage == Stage::Login) return;
    if (m_Stage == Stage::Roles) {
        m_Game->LogIn();
        return m_Game->Tap("Zone/bg/hintbk/hintlogin");
    }
    m_Game->EnterWorld();
    if (m_Stage == Stage::Field) m_Game->GetGame().Get<Server::WorldRules>().Teleport(m_Game->Hero(), kFieldMap);
    if (m_Stage == Stage::LoggedOut) SystemProxy::Instance()->UI_System_Logout();
    // Windows has places 2 and 6 in the round of eight, so m_Restarts is 3, 7, 11 here and the
    // quotient 0, 1, 2. Each visit therefore opens the next window, and the fifteenth begins again
    // with the first.
    if (m_Stage == Stage::Windows) Notify(WindowButton(m_Restarts / 4));
    m_Game->Wait(0.2f);
}

void Monkey::Act(FuzzedDataProvider& input) {
    Player& player = m_Game->GetPlayer();
    const auto place = [&] {
        return Point{input.ConsumeIntegralInRange(0, 240) * 4, input.ConsumeIntegralInRange(0, 160) * 4};
    };
    // Of the 33 choices, 16 send a message, 11 tap a widget and the other six have one each.
    const int choice = input.ConsumeIntegralInRange(0, 32);
    if (choice < 16) {
        SendMessage(input);
    } else if (choice < 27) {
        TapWidget(input);
    } else if (choice == 27) {
        const Point from = place();
        Note(fmt::format("tap {} {}", from.x, from.y));
        player.Tap(from);
    } else if (choice == 28) {
        const Point from = place();
        // The two places are read in separate statements, since the order in which arguments are
        // evaluated is not fixed and an input has to replay the same way.
        const Point to = place();
        Note(fmt::format("drag {} {} to {} {}", from.x, from.y, to.x, to.y));
        player.Drag(from, to);
    } else if (choice == 29) {
        const std::string words = m_Wild->Words(input);
        if (player.Type(words)) Note("type " + words);
    } else if (choice == 30) {
        Note("key backspace");
        player.Press(Engine::Key::Backspace);
    } else if (choice == 31) {
        // The client then offers to re-join, or goes back to the login screen.
        if (m_InputsLeft > kInputsElsewhere) return;
        Note("cut the link");
        m_Game->GetServer().DropConnections();
    } else {
        const int frames = input.ConsumeIntegralInRange(1, 60);
        Note(fmt::format("frames {}", frames));
        player.RunFrames(frames);
    }
}

void Monkey::SendMessage(FuzzedDataProvider& input) {
    const auto bound = getBoundCommands();
    const auto [command, type] = *std::next(bound.begin(), input.ConsumeIntegralInRange<size_t>(0, bound.size() - 1));
    if (LeavesTheWorld(command) && m_InputsLeft > kInputsElsewhere) return;

    // A command without a message type can only get raw bytes. One with a type gets them once in
    // sixteen times.
    if (!type || input.ConsumeIntegralInRange(0, 15) == 15) {
        const std::string body = input.ConsumeRandomLengthString(32);
        Note(fmt::format("bytes {:#x} {::02x}", command, std::vector<uint8_t>(body.begin(), body.end())));
        return dispatchPacket({command, body});
    }
    const std::unique_ptr<google::protobuf::Message> message(type->New());
    m_Wild->Fill(*message, input);
    // Nothing here may reach beyond this machine.
    if (auto* address = dynamic_cast<pb::ResponseEnterServer*>(message.get()))
        address->set_ip(m_Game->GetServer().Host());
    Note(fmt::format("message {:#x} {} {{{}}}", command, message->GetTypeName(), message->ShortDebugString()));
    dispatchPacket({command, message->SerializeAsString()});
}

void Monkey::TapWidget(FuzzedDataProvider& input) {
    std::vector<WidgetPath::Entry> targets = WidgetPath::ListDrawn();
    std::erase_if(targets, [this](const WidgetPath::Entry& entry) {
        if (!entry.widget->IsTouchable() || (LeavesTheWorld(entry.path) && m_InputsLeft > kInputsElsewhere))
            return true;
        // A widget stays in the list only if a touch at its centre reaches the widget itself, so
        // covered ones drop out.
        return Director::Instance().HitTest(entry.widget->SceneBox().Center()) != entry.widget;
    });
    if (targets.empty()) return;

    const WidgetPath::Entry& target = targets[input.ConsumeIntegralInRange<size_t>(0, targets.size() - 1)];
    Note("tap " + target.path);
    m_Game->GetPlayer().Tap(target.widget->SceneBox().Center());
}

void Monkey::Note(std::string event) {
    m_History.push_back(std::move(event));
    if (m_History.size() > kHistoryLength) m_History.pop_front();
}

void Monkey::PrintHistory() const {
    fmt::print(stderr, "The last events, at stage {}:\n", static_cast<int>(m_Stage));
    for (const std::string& event : m_History) fmt::print(stderr, "  {}\n", event);
}

/*
 * Runs each NPC dialog as a small state machine on the server. The visitor's state holds the id of
 * the NPC being spoken to: opening a dialog stores it, and each choice finds the script again by
 * that id, so the client sends just the index of an answer. An answer either shows another page or
 * goes to End, which closes the dialog before it starts the service chosen.
 */
#include "Server/Rules/ScriptRules.h"

#include <algorithm>
#include <utility>

#include "Server/Rules/DungeonRules.h"
#include "Server/Rules/EquipmentRules.h"
#include "Server/Rules/NpcScripts.h"
#include "Server/Rules/ShopRules.h"
#include "Server/Rules/TeamRules.h"
#include "Server/Rules/WorldRules.h"

namespace Server {
namespace {

struct Conversation {
    int npcId = 0;
};

}  // namespace

ScriptRules::ScriptRules(Game& game) : Feature(game) {
    Handle(pb::MSG_SCRIPT, pb::OP_SCIRPT_OPEN_NPC_DIALOG, &ScriptRules::OnOpen);
    Handle(pb::MSG_SCRIPT, pb::OP_SCRIPT_CHOOSE_ANSWER, &ScriptRules::OnChoose);
}

void ScriptRules::OnMapLoaded(Character& character) {
    // OnChoose does not look at the map again, so this reset is what stops an answer from reaching
    // an NPC of the map left behind.
    character.State<Conversation>() = {};
}

void ScriptRules::OnOpen(Character& visitor, const pb::RequestOpenNpcDialog& request) {
    const Instance* instance = m_Game.Get<WorldRules>().InstanceOf(visitor);
    const NpcScript* script = FindNpcScript(request.npc_uid());
    // The NPC needs both a script and a place on the visitor's present map.
    if (!instance || !script || !std::ranges::count(instance->map.Npcs(), request.npc_uid(), &MapLayout::Npc::id)) {
        return End(visitor, {});
    }
    visitor.State<Conversation>().npcId = request.npc_uid();
    ShowPage(visitor, script->greeting, *script);
}

void ScriptRules::OnChoose(Character& visitor, const pb::RequestChooseAnswer& request) {
    const NpcScript* script = FindNpcScript(visitor.State<Conversation>().npcId);
    const int index = request.answer_index();
    // With three answers the indexes 0 to 2 pass; std::ssize is signed, so the comparison with an
    // int stays signed.
    if (!script || index < 0 || index >= std::ssize(script->answers)) return End(visitor, {});

    const NpcAnswer& answer = script->answers[index];
    // The NPC stays the same and ShowPage lists the same answers under the new words, so the
    // indexes keep their meaning.
    if (answer.action == NpcAction::Say) return ShowPage(visitor, answer.detail, *script);
    End(visitor, answer);
}

void ScriptRules::ShowPage(Character& visitor, const std::string& content, const NpcScript& script) {
    pb::NotifyUpdateNpcDialog page;
    page.set_content(content);
    for (const NpcAnswer& answer : script.answers) {
        pb::NpcDlgOption* option = page.add_options();
        option->set_text(answer.text);
        if (answer.action != NpcAction::Leave && answer.action != NpcAction::Say) option->set_icon("service");
    }
    m_Game.Send(visitor, pb::MSG_SCRIPT, pb::OP_SCRIPT_UPDATE_NPC_DIALOG, page);
}

void ScriptRules::End(Character& visitor, const NpcAnswer& answer) {
    pb::NotifyCloseNpcDialog close;
    // Reads the id for the message and clears it in one step.
    close.set_npc_uid(std::exchange(visitor.State<Conversation>().npcId, 0));
    m_Game.Send(visitor, pb::MSG_SCRIPT, pb::OP_SCRIPT_CLOSE_NPC_DIALOG, close);

    if (answer.action == NpcAction::OpenWindow) {
        pb::NotifyOpenGUI open;
        open.set_gui_name(answer.detail);
        m_Game.Send(visitor, pb::MSG_GENERAL, pb::OP_GENERAL_OPEN_GUI, open);
        if (answer.detail == "guildshop") m_Game.Get<ShopRules>().SendGuildGoods(visitor);
    } else if (answer.action == NpcAction::EnterDungeon) {
        m_Game.Get<DungeonRules>().Propose(visitor, m_Game.Get<TeamRules>().MembersOf(visitor));
    } else if (answer.action == NpcAction::Repair) {
        m_Game.Get<EquipmentRules>().OfferRepair(visitor);
    } else if (answer.action == NpcAction::Heal && !IsDead(visitor)) {
        m_Game.SetProperty(visitor, pb::ECurrentHP, visitor.stats.maxHp);
        m_Game.SetProperty(visitor, pb::ECurrentMP, visitor.stats.maxMp);
    }
}

}  // namespace Server

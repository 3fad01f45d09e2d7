// The selected unit on the HUD: its head frame, its menu, and what the interaction button does to it.

#include <algorithm>

#include "App/GameAdmin.h"
#include "Engine/Base/Files.h"
#include "Proxy/Character/CharInfoProxy.h"
#include "Proxy/Character/Percent.h"
#include "Proxy/Hud/HudText.h"
#include "Proxy/Hud/MainProxy.h"
#include "Proxy/RacePictures.h"
#include "Proxy/Skill/SkillProxy.h"
#include "Proxy/Social/SocialProxy.h"
#include "Proxy/World/SceneProxy.h"
#include "Scene/Unit/IUnit.h"
#include "Scene/Unit/LeadController.h"
#include "Scene/Unit/UnitAdmin.h"
#include "Store/MapTables.h"
#include "Store/MonsterTables.h"
#include "Store/Texts.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Hud/MainPanel.h"
#include "UI/Hud/ShortcutPanel.h"
#include "Vek/Format.h"

namespace {

constexpr int kSelectRangeTiles = 10;
// What an NPC, which has neither, is shown with.
constexpr int kNpcHp = 100;
constexpr int kNpcLevel = 99;

// Turns "nothing selected" into the invalid key, so callers can pass on a key without a null check
// of their own.
UnitKEY KeyOf(const IUnit* unit) {
    return unit ? unit->GetKey() : UnitKEY::s_InvalidUnitKey;
}

/// A unit on the map other than the lead.
bool IsTarget(const UnitKEY& key) {
    return UnitAdmin::Instance()->FetchUnit(key) && !LeadController::Instance()->IsLead(key);
}

// The map decides first. Without a row, or on a kNoPk map, nobody may be attacked; on a kFreePk
// map everybody may; in other modes SceneProxy is asked about this one character.
bool MayAttackCharacter(uint32_t id) {
    const Store::MapInfo* map = MapReader::Find(GameAdmin::Instance()->GetCurrentMapId());
    if (!map || map->pkMode == Store::MapInfo::kNoPk) return false;
    return map->pkMode == Store::MapInfo::kFreePk || SceneProxy::Instance()->IsCharEnemy(id);
}

/// The portrait "UI/race_head/<kind>_<id>.png" of a monster or NPC row, when the content has one; else the one that
/// all of its kind share. The tables name no portrait, so a content folder without these shows the shared one.
std::string HeadImage(const char* kind, int id, const char* common) {
    std::string own = UtilityHelper::format("UI/race_head/%s_%d.png", kind, id);
    // For kind "monster" and id 12 this tries "UI/race_head/monster_12.png" and falls back to
    // "UI/race_head/monster_head.png".
    return Engine::Files::Exists(own) ? own : UtilityHelper::format("UI/race_head/%s.png", common);
}

std::string Fraction(int64_t part, int64_t whole) {
    return UtilityHelper::format("%d/%d", part, whole);
}

// The three Show functions fill a frame that RefreshHeadView has just reset. When the record is
// not there they return early and leave it in that state.
void ShowCharacter(MainPanel& hud, uint32_t id) {
    const pb::MapCharInfo* info = SceneProxy::Instance()->GetMapCharacter(id);
    if (!info) return;
    hud.SetHeadViewInfo(info->name(), RaceHeadImage(info->race()));
    // With either maximum at zero both bars keep their reset state, while the name, picture and
    // level are still set.
    if (info->maxhp() != 0 && info->maxmp() != 0) {
        // The text caps the current value at the maximum: 120 of 100 reads "100/100".
        hud.SetHeadViewHpMp(
            Fraction(std::min(info->curhp(), info->maxhp()), info->maxhp()), PercentOf(info->curhp(), info->maxhp()),
            Fraction(std::min(info->curmp(), info->maxmp()), info->maxmp()), PercentOf(info->curmp(), info->maxmp()));
    }
    hud.SetHeadViewLevel(std::to_string(info->level()));
}

void ShowMonster(MainPanel& hud, uint32_t id) {
    const pb::MapMonsterInfo* info = SceneProxy::Instance()->GetMapMonster(id);
    const Store::MonsterInfo* row = info ? MonsterReader::Find(info->monid()) : nullptr;
    if (!row) return;
    // A monster without a name in its table gets no head frame: this takes back the reset with
    // true that RefreshHeadView made just before.
    if (row->name.empty()) return hud.ResetHeadView(false);
    hud.SetHeadViewInfo(row->name.c_str(), HeadImage("monster", row->id, "monster_head"));
    if (info->maxhp() != 0) {
        // The empty text and the 0 stand in the places where ShowCharacter passes the MP values; a
        // monster shows its HP alone.
        hud.SetHeadViewHpMp(Fraction(info->curhp(), info->maxhp()), PercentOf(info->curhp(), info->maxhp()), "", 0);
    }
    hud.SetHeadViewLevel(std::to_string(row->level));
}

void ShowNpc(MainPanel& hud, uint32_t id) {
    const pb::MapNpcInfo* info = SceneProxy::Instance()->GetMapNpc(id);
    const Store::NpcInfo* row = info ? NpcReader::Find(info->npcid()) : nullptr;
    if (!row) return;
    hud.SetHeadViewInfo(row->name.c_str(), HeadImage("npc", row->id, "npc_head"));
    hud.SetHeadViewHpMp(Fraction(kNpcHp, kNpcHp), 100, "", 100);
    hud.SetHeadViewLevel(std::to_string(kNpcLevel));
}

}  // namespace

// Does nothing while the main panel is not shown. Otherwise the frame is reset before anything is
// looked up, so the details of the previous target do not linger when the new key is no target.
void MainProxy::RefreshHeadView(const UnitKEY& key, bool withBuffs) {
    MainPanel* hud = UIAdmin::ShownPanel<MainPanel>();
    if (!hud) return;
    hud->ResetHeadView(IsTarget(key));
    if (!IsTarget(key)) return;

    // Scene_SelectUnit asks for this because the unit itself has changed; a caller that just wants
    // fresh numbers can pass false.
    if (withBuffs) SkillProxy::Instance()->RefreshViewSkillBuffs();
    switch (key.type) {
        case UNIT_TYPE_CHAR: return ShowCharacter(*hud, key.id);
        case UNIT_TYPE_MONSTER: return ShowMonster(*hud, key.id);
        case UNIT_TYPE_NPC: return ShowNpc(*hud, key.id);
    }
}

// The order of the tests matters. No target, or the lead itself, gives Select; an NPC gives Talk
// before attacking is considered; a monster gives Attack without asking MayAttackCharacter, which
// is for character ids. A character who may not be attacked is left with View.
void MainProxy::ShowTargetAction(const UnitKEY& key) {
    // The unit's id travels inside the callback's pointer argument. CB_Interaction_View unpacks it
    // again; the other three actions ignore theirs.
    const auto offer = [&](HudText title, bool (MainProxy::*action)(void*)) {
        UIAdmin::FetchPanel<ShortcutPanel>()->SetInteractionFunction(
            Vek::MakeCallBack(this, action, Vek::IntToPtr(key.id)), TextById(title));
    };
    if (!IsTarget(key)) {
        offer(HudText::Select, &MainProxy::CB_Interaction_Select);
    } else if (key.type == UNIT_TYPE_NPC) {
        offer(HudText::Talk, &MainProxy::CB_Interaction_Chat);
    } else if (key.type == UNIT_TYPE_MONSTER || MayAttackCharacter(key.id)) {
        offer(HudText::Attack, &MainProxy::CB_Interaction_Attack);
    } else {
        offer(HudText::View, &MainProxy::CB_Interaction_View);
    }
}

// Called once a shortcut has been placed. The button's action is worked out anew from the current
// selection, not restored from a saved one, so a selection that changed in the meantime is
// respected.
void MainProxy::EndSlotPicking() {
    UIAdmin::FetchPanel<ShortcutPanel>()->SetTop(false);
    ShowTargetAction(KeyOf(UnitAdmin::Instance()->GetSelectUnit()));
}

// The body must be an IUnit pointer or null, as it is cast unchecked. Null means that nothing is
// selected: the button then offers Select and the head frame is cleared.
void MainProxy::Scene_SelectUnit(const VekMVC::Notification& selection) {
    const UnitKEY key = KeyOf(static_cast<const IUnit*>(selection.getBody()));
    ShowTargetAction(key);
    RefreshHeadView(key, /*withBuffs=*/true);
}

void MainProxy::Scene_ClickSelectedUnit(const VekMVC::Notification& click) {
    DoTargetAction(KeyOf(static_cast<const IUnit*>(click.getBody())));
}

// Clicking a unit that is already selected acts on it at once: an NPC is approached, and any other
// target goes to the attack with the default skill.
void MainProxy::DoTargetAction(const UnitKEY& key) {
    if (!IsTarget(key)) return;
    if (key.type == UNIT_TYPE_NPC) {
        // Null is enough here and below, since neither callback reads its argument.
        CB_Interaction_Chat(nullptr);
    } else {
        CB_Interaction_Attack(nullptr);
    }
}

void MainProxy::UI_Main_ClickViewPic() {
    const UnitKEY key = KeyOf(UnitAdmin::Instance()->GetSelectUnit());
    // The menu is for characters; a click on the picture of a monster or an NPC does nothing.
    if (key.type != UNIT_TYPE_CHAR) return;
    SocialProxy::Instance()->ShowMapCharacterMenu(key.id, UIAdmin::FetchPanel<MainPanel>()->GetViewHeadPosition());
}

bool MainProxy::CB_Interaction_Select(void*) {
    const IUnit* lead = LeadController::Instance()->GetLeadChar();
    if (!lead) return true;
    UnitAdmin& units = *UnitAdmin::Instance();
    // Types are combined as bits, and the search runs in two passes: monsters and NPCs together,
    // then characters if the first pass found nothing. A monster 9 tiles away is thus chosen
    // before a character 1 tile away.
    for (const int types : {UNIT_TYPE_MONSTER | UNIT_TYPE_NPC, int{UNIT_TYPE_CHAR}}) {
        if (const IUnit* nearest = units.GetNearestUnit(lead->GetTileCoord(), types, nullptr, kSelectRangeTiles)) {
            units.SelectUnit(nearest->GetKey());
            break;
        }
    }
    return true;
}

bool MainProxy::CB_Interaction_Attack(void*) {
    LeadController& controller = *LeadController::Instance();
    controller.PrepareFightUnit(controller.GetLeadDefaultSkill());
    return true;
}

bool MainProxy::CB_Interaction_Chat(void*) {
    // This just sets the lead moving to the unit; no talk request is sent from here.
    if (IUnit* lead = LeadController::Instance()->GetLeadChar()) lead->SwitchBehave(BEHAVE_MOVE_TO_UNIT);
    return true;
}

bool MainProxy::CB_Interaction_View(void* characterId) {
    // The id was packed when the button was set up, and the character may have left the map since.
    // The lookup then gives null and no request goes out. The request itself goes by name, not by
    // id.
    const pb::MapCharInfo* viewed = SceneProxy::Instance()->GetMapCharacter(Vek::PtrToInt<uint32_t>(characterId));
    if (viewed) CharInfoProxy::Req_LookCharEquip(viewed->name());
    return true;
}

/*
 * Teaches the lead skills from books and puts learnt skills on the shortcut bar. A click on study
 * finds the book for the next level in the bag and passes its place to Req_LearnSkill, which
 * checks it and sends the request. The skill itself changes when the response arrives, which may
 * also fill a free shortcut slot. A shortcut can be placed by hand as well: it is left pending
 * with MainProxy while the player picks a slot or cancels.
 */
#include "ProtoCommon/ProtoSkill.pb.h"
#include "Proxy/Character/CharInfoProxy.h"
#include "Proxy/CommonText.h"
#include "Proxy/Hud/MainProxy.h"
#include "Proxy/Item/ItemProxy.h"
#include "Proxy/Say.h"
#include "Proxy/Skill/SkillProxy.h"
#include "Proxy/Skill/SkillText.h"
#include "Proxy/System/SystemProxy.h"
#include "Store/SkillTables.h"
#include "Store/Texts.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Hud/ShortcutPanel.h"
#include "UI/Skill/SkillPanel.h"

namespace {

pb::ShortcutKeyData ShortcutFor(int skillId) {
    pb::ShortcutKeyData shortcut;
    shortcut.set_type(pb::ShortcutKeyData::KEY_TYPE_SKILL);
    shortcut.set_item_id(skillId);
    return shortcut;
}

}  // namespace

// An unlearnt skill counts as level 0, so its next level is 1. With level 3 learnt of 5 this gives
// the row of level 4, and with level 5 null.
const Store::SkillInfo* SkillProxy::NextLevelOf(int skillId) const {
    const int level = LearntLevel(skillId);
    return level < GetSkillMaxLevel(skillId) ? SkillReader::Find({skillId, level + 1}) : nullptr;
}

void SkillProxy::UI_Skill_Click_Study() {
    const Store::SkillInfo* next = NextLevelOf(m_SelectedSkill);
    if (!next) return Say(SkillText::Mastered);
    const pb::ItemData* book = ItemProxy::Instance()->GetItem_ByItemId(PACKAGE_BAG, next->bookItem);
    if (!book) return Say(SkillText::NoBook);
    Req_LearnSkill(PACKAGE_BAG, book->slot());
}

void SkillProxy::Req_LearnSkill(int pkg, int slot) {
    const pb::ItemData* item = ItemProxy::Instance()->GetItem(pkg, slot);
    const Store::SkillBookInfo* book = item ? SkillBookReader::Find(item->item_id()) : nullptr;
    const Store::SkillInfo* taught = book ? SkillReader::Find({book->skillId, book->skillLevel}) : nullptr;
    // An empty slot, an item that is no skill book and a book whose skill level has no row all end
    // here without a message.
    if (!taught) return;

    if (!SuitsLead(*taught)) return Say(SkillText::BookOfOtherClass);
    if (CharInfoProxy::Instance()->charBase.level() < taught->levelReq) return Say(SkillText::LevelTooLow);
    // Only the very next level passes these two checks: with level 2 learnt, books of level 1 and
    // 2 are known, 3 is accepted and 4 is too advanced.
    if (taught->level <= LearntLevel(taught->id)) return Say(SkillText::BookKnown);
    if (taught->level - 1 > LearntLevel(taught->id)) return Say(SkillText::BookTooAdvanced);

    pb::RequestLearnSkill request;
    request.mutable_loc()->set_pkg(pkg);
    request.mutable_loc()->set_slot(slot);
    SendCmd(request);
}

void SkillProxy::handleResponseLearnSkill(const pb::ResponseLearnSkill& response) {
    const int skillId = response.data().skill_id();
    // Stored first, because the refresh and the lookup of the row below read the learnt level from
    // m_Skills.
    SetSkill(response.data());
    Say(SkillText::Learnt);
    SystemProxy::Instance()->PlayEffectSound("studyskill.mp3");
    RefreshViewSkill();

    MainProxy* hud = MainProxy::Instance();
    const Store::SkillInfo* row = RowOf(GetSkillData(skillId));
    // Passive skills cannot be cast from the bar, and a skill already on it must not take a second
    // slot.
    if (!row || row->kind == Store::SkillInfo::kPassive || hud->FindShortcut(skillId)) return;
    const int slot = hud->GetFirstEmptyShortcutSlot();
    if (slot < 0) return;
    hud->SetPendingShortCut(ShortcutFor(skillId));
    hud->SetPendingShortCut(slot);
    ShowSkill(skillId);
}

void SkillProxy::UI_Skill_Click_Quick() {
    const stSkillData* skill = GetSkillData(m_SelectedSkill);
    if (!skill) return Say(SkillText::NotLearnt);
    const Store::SkillInfo* row = RowOf(skill);
    if (!row) return;
    if (row->kind == Store::SkillInfo::kPassive) return Say(SkillText::IsPassive);

    MainProxy::Instance()->SetPendingShortCut(ShortcutFor(m_SelectedSkill));
    ShortcutPanel* bar = UIAdmin::FetchPanel<ShortcutPanel>();
    bar->SetInteractionFunction(Vek::MakeCallBack(this, &SkillProxy::CB_Interaction_Cancel),
                                TextById(CommonText::Cancel));
    UIAdmin::SetVisible<SkillPanel>(false);
    bar->SetTop(true);
}

// Undoes UI_Skill_Click_Quick. Reopening the panel replaces the selection only if it is 0, so the
// player returns to the same skill.
bool SkillProxy::CB_Interaction_Cancel(void*) {
    MainProxy::Instance()->ClearPendingShortCut();
    MainProxy::Instance()->EndSlotPicking();
    UI_Shortcut_Skill();
    return true;
}

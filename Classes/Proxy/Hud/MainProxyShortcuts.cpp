// What is on the shortcut bar: putting skills and items there, drawing them and using them.

#include <algorithm>
#include <cmath>

#include "ProtoCommon/ProtoCharData.pb.h"
#include "Proxy/Character/CharInfoProxy.h"
#include "Proxy/Hud/MainProxy.h"
#include "Proxy/Item/ItemProxy.h"
#include "Proxy/Item/ItemSlots.h"
#include "Proxy/Skill/SkillProxy.h"
#include "Scene/Unit/IUnit.h"
#include "Scene/Unit/LeadController.h"
#include "Scene/Unit/UnitAdmin.h"
#include "Store/SkillTables.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Hud/ShortcutPanel.h"
#include "UI/Skill/SkillPanel.h"
#include "Vek/Format.h"

namespace {

constexpr auto kItem = pb::ShortcutKeyData::KEY_TYPE_ITEM;
constexpr auto kSkill = pb::ShortcutKeyData::KEY_TYPE_SKILL;

// The table row is found by id and current level together. A skill that SkillProxy does not
// return, or whose level has no row, draws nothing, so the cell stays as ResetQuickBtn left it.
void DrawSkill(ShortcutPanel& bar, int slot, int skillId) {
    const stSkillData* skill = SkillProxy::Instance()->GetSkillData(skillId);
    const Store::SkillInfo* row = skill ? SkillReader::Find({skillId, skill->data.level()}) : nullptr;
    if (!row) return;
    const bool ready = skill->remaining <= 0;
    // Rounded up, so that a running cooldown does not read as 0: 0.2 seconds left shows "1" and
    // 2.3 shows "3". The text is empty exactly when the skill is ready.
    const std::string seconds = ready ? "" : UtilityHelper::format("%.0f", std::ceil(skill->remaining));
    bar.SetQuickBtn(slot, UtilityHelper::format("UI/skill/%s.png", row->icon), seconds, ready);
}

// An item that has run out keeps its place: it is drawn with the count "0" and false as the last
// argument, where DrawSkill passes whether the skill is ready.
void DrawItem(ShortcutPanel& bar, int slot, int itemId) {
    const Store::ItemInfo* row = ItemReader::Find(itemId);
    if (!row) return;
    const int count = ItemProxy::Instance()->GetItemCount_ByItemId(PACKAGE_BAG, itemId);
    bar.SetQuickBtn(slot, ItemIconImage(*row), std::to_string(count), count > 0);
}

// A shortcut stores an item id but the use request wants a bag slot, so the id is looked up at the
// moment of the click. With none in the bag nothing is sent.
void UseItem(int itemId) {
    const ItemProxy& items = *ItemProxy::Instance();
    if (const pb::ItemData* item = items.GetItem_ByItemId(PACKAGE_BAG, itemId))
        items.Req_UseItem(PACKAGE_BAG, item->slot());
}

void CastSkill(int skillId) {
    const stSkillData* skill = SkillProxy::Instance()->GetSkillData(skillId);
    if (!skill || !SkillProxy::Instance()->IsSkillCanCast(skill, CharInfoProxy::Instance()->charData, true)) return;
    LeadController::Instance()->PrepareFightUnit({skillId, skill->data.level()});
}

}  // namespace

// Emplace does not overwrite: of two records for slot 3 the first stays, and so does an entry that
// was in the map before the call.
void MainProxy::AfterEnterGame(const google::protobuf::RepeatedPtrField<pb::ShortcutKeyData>& shortcuts) {
    for (const pb::ShortcutKeyData& shortcut : shortcuts) m_Shortcuts.emplace(shortcut.key_slot(), shortcut);
}

// Returns true when a shortcut was waiting and this slot took it, which tells UI_Main_QuickBtn
// that the click is used up.
bool MainProxy::SetPendingShortCut(int slot) {
    if (m_PendingShortcut.type() == pb::ShortcutKeyData::KEY_TYPE_NULL) return false;
    // Taking the value out also empties m_PendingShortcut, so the next click on the bar uses a
    // slot instead of placing the same thing again.
    pb::ShortcutKeyData shortcut = std::exchange(m_PendingShortcut, {});
    shortcut.set_key_slot(slot);

    pb::RequestSetShortcutKey request;
    *request.mutable_data() = shortcut;
    SendCmd(request);
    // Put on the bar again, a skill or an item moves: the server does the same.
    std::erase_if(m_Shortcuts, [&](const auto& entry) {
        return entry.second.type() == shortcut.type() && entry.second.item_id() == shortcut.item_id();
    });
    // This has to come after the erase, or dropping a skill on the slot it already has would
    // remove the new entry. Skill 7 moved from slot 0 to slot 4 leaves slot 0 empty and replaces
    // whatever slot 4 held.
    m_Shortcuts[slot] = shortcut;
    RefreshShortcuts();

    EndSlotPicking();
    if (shortcut.type() == kSkill) UIAdmin::SetVisible<SkillPanel>(true);
    if (shortcut.type() == kItem) OpenFromPanel("bag");
    if (shortcut.type() == kSkill) SkillProxy::Instance()->UI_Shortcut_Skill();
    return true;
}

// The pointer leads into m_Shortcuts. Do not keep it across SetPendingShortCut, which can erase or
// overwrite the entry.
const pb::ShortcutKeyData* MainProxy::GetShortCut(int slot) const {
    const auto found = m_Shortcuts.find(slot);
    return found != m_Shortcuts.end() ? &found->second : nullptr;
}

bool MainProxy::FindShortcut(int id) const {
    return std::any_of(m_Shortcuts.begin(), m_Shortcuts.end(),
                       [id](const auto& entry) { return entry.second.item_id() == id; });
}

// Slots count from 0: with 0, 1 and 3 taken the result is 2. It is -1 when each button of the bar
// has a shortcut.
int MainProxy::GetFirstEmptyShortcutSlot() const {
    const int slots = UIAdmin::FetchPanel<ShortcutPanel>()->GetQuickBtnCount();
    for (int slot = 0; slot < slots; ++slot) {
        if (!m_Shortcuts.contains(slot)) return slot;
    }
    return -1;
}

std::vector<const stSkillData*> MainProxy::getShortcutSkills() const {
    std::vector<const stSkillData*> ready;
    for (const auto& [slot, shortcut] : m_Shortcuts) {
        if (shortcut.type() != kSkill) continue;
        const stSkillData* skill = SkillProxy::Instance()->GetSkillData(shortcut.item_id());
        if (skill && skill->remaining <= 0) ready.push_back(skill);
    }
    return ready;
}

// The reset comes first because the loop visits just the occupied slots; a slot whose shortcut has
// gone would otherwise keep its old picture.
void MainProxy::RefreshShortcuts() const {
    ShortcutPanel& bar = *UIAdmin::FetchPanel<ShortcutPanel>();
    bar.ResetQuickBtn();
    for (const auto& [slot, shortcut] : m_Shortcuts) {
        if (shortcut.type() == kSkill) DrawSkill(bar, slot, shortcut.item_id());
        if (shortcut.type() == kItem) DrawItem(bar, slot, shortcut.item_id());
    }
}

void MainProxy::UI_Main_QuickBtn(const VekMVC::Notification& click) {
    const IUnit* selected = UnitAdmin::Instance()->GetSelectUnit();
    // A selected NPC is let go on any click on the bar, even on an empty slot, and before the cast
    // below, so that a skill does not start with an NPC selected.
    if (selected && selected->GetKey().type == UNIT_TYPE_NPC) {
        UnitAdmin::Instance()->SelectUnit(UnitKEY::s_InvalidUnitKey);
    }

    const int slot = Vek::PtrToInt(click.getBody());
    // Placing wins over using: the click that puts a skill in a slot does not also cast it.
    if (SetPendingShortCut(slot)) return;
    const pb::ShortcutKeyData* shortcut = GetShortCut(slot);
    if (!shortcut) return;
    if (shortcut->type() == kSkill) CastSkill(shortcut->item_id());
    if (shortcut->type() == kItem) UseItem(shortcut->item_id());
}

/*
 * Fills the skill panel with the list of the lead's race and the details of the selected skill,
 * and builds the descriptions from the skill table. Opening the panel draws both parts, while a
 * click on a skill changes m_SelectedSkill and redraws the details alone. The refresh methods do
 * nothing unless the panel is shown, so other code may call them at any time. Learnt levels come
 * from the proxy, and what can be studied from NextLevelOf.
 */
#include <algorithm>
#include <array>

#include "Proxy/Character/CharInfoProxy.h"
#include "Proxy/CommonText.h"
#include "Proxy/Item/ItemProxy.h"
#include "Proxy/Say.h"
#include "Proxy/Skill/SkillProxy.h"
#include "Proxy/Skill/SkillText.h"
#include "Store/ItemTables.h"
#include "Store/SkillTables.h"
#include "Store/Texts.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Skill/SkillPanel.h"
#include "Vek/Format.h"

using UtilityHelper::format;

namespace {

constexpr int kHighestSkillLevel = 100;
constexpr std::array kBasicAttacks{1, 1000, 2000, 3000};
constexpr int kUnopenedPage = 2;
constexpr Rgb3 kMet{32, 255, 128};
constexpr Rgb3 kUnmet{255, 64, 64};

bool IsBasicAttack(int skillId) {
    return std::find(kBasicAttacks.begin(), kBasicAttacks.end(), skillId) != kBasicAttacks.end();
}

/// Fills in the duration, if there is one, and then the values. With neither there is nothing to say.
std::string DescribeBuff(const char* pattern, const Store::SkillInfo::BuffObj& buff) {
    const std::array values{buff.value1, buff.value2, buff.value3, buff.value4};
    std::vector<int> shown;
    // Without a duration the values move up, so the first field of the pattern is then value1.
    if (buff.duration > 0) shown.push_back(buff.duration);
    // A count outside 1 to 4 adds no values, which also keeps the copy within the array.
    if (buff.valueCount > 0 && buff.valueCount <= std::ssize(values)) {
        shown.insert(shown.end(), values.begin(), values.begin() + buff.valueCount);
    }
    // Tested before the padding below, after which the list is never empty.
    if (!pattern || shown.empty()) return {};
    // Padded with zeros to the five arguments that format is given: a duration of 10 and the two
    // values 30 and 5 become 10, 30, 5, 0, 0.
    shown.resize(1 + values.size());
    return format(pattern, shown[0], shown[1], shown[2], shown[3], shown[4]);
}

// The cooldown is divided as a double to keep its fraction: 1500 ms reads 1.5.
SkillPanel::LevelInfo DescribeLevel(const Store::SkillInfo& row) {
    return {.description = SkillProxy::GetSkillDesc(row.id, row.level),
            .cooldown = format("%s:%.1f", TextById(SkillText::Cooldown), row.cooldownMs / 1000.0),
            .targets = format("%s:%d", TextById(SkillText::Targets), row.maxTargets),
            .mpCost = format("%s:%d", TextById(SkillText::MpCost), row.mpCost)};
}

bool HasLevelFor(const Store::SkillInfo& toStudy) {
    return CharInfoProxy::Instance()->charBase.level() >= toStudy.levelReq;
}

bool HasBookFor(const Store::SkillInfo& toStudy) {
    return ItemProxy::Instance()->GetItem_ByItemId(PACKAGE_BAG, toStudy.bookItem) != nullptr;
}

void ShowRequirements(SkillPanel& panel, const Store::SkillInfo& toStudy) {
    const Store::ItemInfo* book = ItemReader::Find(toStudy.bookItem);
    // Without a row for the book, the level requirement is left out too.
    if (!book) return;
    panel.SetRequireInfo(std::to_string(toStudy.levelReq), HasLevelFor(toStudy) ? kMet : kUnmet, book->name,
                         HasBookFor(toStudy) ? kMet : kUnmet);
}

}  // namespace

// Counts up from level 1 and stops at the first gap, so rows for levels 1, 2 and 4 give 2. The cap
// bounds the loop.
int SkillProxy::GetSkillMaxLevel(int skillId) {
    int level = 0;
    while (level < kHighestSkillLevel && SkillReader::Find({skillId, level + 1})) ++level;
    return level;
}

const char* SkillProxy::GetSkillBuffDesc(int skillId, int buffId) {
    for (int level = 1; level <= kHighestSkillLevel; ++level) {
        const Store::SkillInfo* row = SkillReader::Find({skillId, level});
        // Unlike GetSkillMaxLevel, the search goes on past a missing level.
        if (!row) continue;
        for (const auto& buff : row->buffs) {
            if (buff.buffId == buffId && buff.description) return buff.description.c_str();
        }
    }
    return nullptr;
}

std::string SkillProxy::GetSkillDesc(int skillId, int level) {
    const Store::SkillInfo* row = SkillReader::Find({skillId, level});
    if (!row) return {};
    std::string description;
    // The pattern may come from another level's row, but the numbers are those of the level asked
    // for.
    for (const auto& buff : row->buffs) description += DescribeBuff(GetSkillBuffDesc(skillId, buff.buffId), buff);
    return description;
}

// Appends without clearing, so the list must be empty beforehand or its skills appear twice. It
// keeps pointers to the table's rows, which must stay in place as long as the list is used.
void SkillProxy::InitSelfRaceSkills() {
    for (const Store::SkillInfo& row : SkillReader::All()) {
        if (row.level == 1 && row.inSkillList == 1 && SuitsLead(row) && !IsBasicAttack(row.id)) {
            m_RaceSkills.push_back(&row);
        }
    }
}

void SkillProxy::UI_Shortcut_Skill() {
    // Shown first, since both refreshes below skip a panel that is not shown.
    UIAdmin::SetVisible<SkillPanel>(true);
    if (m_SelectedSkill == 0 && !m_RaceSkills.empty()) m_SelectedSkill = m_RaceSkills.front()->id;
    RefreshSkill();
    RefreshViewSkill();
}

void SkillProxy::UI_Skill_Exit() {
    UIAdmin::SetVisible<SkillPanel>(false);
}

void SkillProxy::UI_Skill_Page(const VekMVC::Notification& note) {
    if (Vek::PtrToInt(note.getBody()) == kUnopenedPage) Say(CommonText::NotOpenYet);
}

void SkillProxy::UI_Skill_Click_Skill(const VekMVC::Notification& note) {
    ShowSkill(Vek::PtrToInt(note.getBody()));
}

// The selection is kept even while the panel is closed, and shows when it is next opened.
void SkillProxy::ShowSkill(int skillId) {
    m_SelectedSkill = skillId;
    RefreshViewSkill();
}

void SkillProxy::RefreshSkill() const {
    SkillPanel* panel = UIAdmin::ShownPanel<SkillPanel>();
    if (!panel) return;
    panel->ResetSkills(static_cast<int>(m_RaceSkills.size()));
    for (int i = 0; const Store::SkillInfo* row : m_RaceSkills) {
        panel->SetSkill(i++,
                        {.skillId = row->id,
                         .background = GetSkillData(row->id) ? "common/common_bk_21.png" : "common/common_bk_22.png",
                         .icon = row->icon ? format("UI/skill/%s.png", row->icon) : "",
                         .name = row->name,
                         .levels = format("%d/%d", LearntLevel(row->id), GetSkillMaxLevel(row->id))});
    }
}

void SkillProxy::RefreshViewSkill() const {
    SkillPanel* panel = UIAdmin::ShownPanel<SkillPanel>();
    if (!panel) return;
    panel->SelectSkill(m_SelectedSkill);
    // Clears what the last skill left behind, as the steps below skip the parts that do not apply.
    panel->ResetSkillView();

    const stSkillData* learnt = GetSkillData(m_SelectedSkill);
    const Store::SkillInfo* toStudy = NextLevelOf(m_SelectedSkill);
    // An unlearnt skill previews level 1 as its current level. With level 3 of 5 learnt, current
    // is 3 and toStudy is 4; at level 5 toStudy is null, so neither a next level nor requirements
    // are shown.
    const Store::SkillInfo* current = learnt ? RowOf(learnt) : toStudy;
    if (current) panel->SetSkillView(SkillPanel::LEVEL_CURRENT, DescribeLevel(*current));
    // The second condition matches what UI_Skill_Click_Quick accepts: a learnt skill that has a
    // row and is not passive.
    panel->SetActionsBright(toStudy && HasLevelFor(*toStudy) && HasBookFor(*toStudy),
                            learnt && current && current->kind != Store::SkillInfo::kPassive);
    if (!toStudy) return;
    if (learnt) {
        panel->SetSkillView(SkillPanel::LEVEL_NEXT, DescribeLevel(*toStudy));
        panel->SetLevelUpTagVisible(true);
    }
    ShowRequirements(*panel, *toStudy);
}

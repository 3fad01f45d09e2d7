/*
 * Shares the row handling of the skill and science pages. A derived fence calls InitRows with its
 * own event id, Reset makes the rows, and SetRow fills what both pages have in common. They differ
 * in what they do with the button afterwards.
 */
#include "UI/Guild/GuildStudyFences.h"

#include "UI/Core/PanelKit.h"

namespace {

constexpr Rgb3 kScienceTitle{232, 183, 28};

}  // namespace

void GuildStudyFence::InitRows(int levelUp) {
    // `levelUp` is captured by value, as the binder is kept for the rows that Reset creates later.
    m_Rows.init(Find<ScrollView>("lists"), {}, [levelUp](Widget* row) {
        auto* study = row->Child<Button>("study");
        NotifyTagOnClick(study, levelUp);
        return Skill{row, row->Child<Text>("name"), row->Child<Text>("desc"), row->Child<Text>("res"), study};
    });
}

void GuildStudyFence::SetRow(Skill& row, const stStudy& study) {
    // This tags the row only; the button, whose tag is the one sent, is left to the caller.
    row.root->SetTag(study.tag);
    row.name->SetText(study.name);
    row.desc->SetText(study.desc);
    UIUtility::SetText(row.res, study.res, study.resColor);
    row.study->SetTitle(study.title);
    row.study->SetBright(study.enable);
}

void GuildStudyFence::SetStocks(StringArg ore, StringArg crystal, StringArg guildPoints) {
    Find<Text>("ore")->SetText(ore);
    Find<Text>("crystal")->SetText(crystal);
    Find<Text>("guildpoint")->SetText(guildPoints);
}

void GuildSkillFence::SetSkills(int index, const stStudy& study) {
    Skill* row = Row(index);
    if (!row) return;
    SetRow(*row, study);
    // SetRow merely dims the button, so touch has to be switched off as well.
    row->study->SetTouchable(study.enable);
    row->study->SetTag(study.tag);
}

void GuildSkillFence::SetInfo(StringArg ore, StringArg crystal, StringArg guildPoints, StringArg credit) {
    SetStocks(ore, crystal, guildPoints);
    Find<Text>("credit")->SetText(credit);
}

void GuildScienceFence::SetSciences(int index, const stStudy& study) {
    Skill* row = Row(index);
    if (!row) return;
    SetRow(*row, study);
    // Touch is left as it is, so the listener must expect taps on a dimmed button.
    row->study->SetTitleColor(kScienceTitle);
}

#include "UI/Skill/SkillPanel.h"

#include "UI/Core/PanelKit.h"

void SkillPanel::init() {
    Widget* bg = Find("bg");
    m_Pages.Init(UI_SKILL_PAGE, bg->Child("pagebk"));
    m_Skills.init(bg->Child<ScrollView>("skills"), {.origin = {10, -10}, .spacing = {16, 16}, .columns = 2}, BindRow);
    m_Detail = bg->Child("viewbk");
    NotifyOnClick(m_Detail->Child("study"), UI_SKILL_CLICK_STUDY);
    NotifyOnClick(m_Detail->Child("quick"), UI_SKILL_CLICK_QUICK);
    m_Exit = bg->Child("exit");
    NotifyOnClick(m_Exit, UI_SKILL_EXIT, Feedback::Sound);
}

SkillPanel::Row SkillPanel::BindRow(Widget* row) {
    NotifyTagOnClick(row, UI_SKILL_CLICK_SKILL);
    return {row, row->Child<ImageView>("pic"), row->Child<Text>("name"), row->Child<Text>("level")};
}

void SkillPanel::SetSkill(int index, const SkillInfo& info) {
    Row* row = m_Skills.At(index);
    if (!row) return;
    row->root->SetTag(info.skillId);
    if (auto* button = dynamic_cast<Button*>(row->root)) button->SetImage(info.background);
    UIUtility::SetImageOrHide(row->icon, info.icon);
    row->name->SetText(info.name);
    row->levels->SetText(info.levels);
}

void SkillPanel::ResetSkillView() {
    SetLevelUpTagVisible(false);
    SetSkillView(LEVEL_CURRENT, {});
    SetSkillView(LEVEL_NEXT, {});
}

void SkillPanel::SetSkillView(DetailLevel level, const LevelInfo& info) {
    const auto set = [&](const char* name, StringArg text) {
        UIUtility::SetTextOrHide(m_Detail->Child<Text>(name + std::to_string(level)), text);
    };
    set("level", info.description);
    set("cooldown", info.cooldown);
    set("targetcount", info.targets);
    set("mpcost", info.mpCost);
}

void SkillPanel::SetLevelUpTagVisible(bool visible) {
    m_Detail->Child("nexttag")->SetVisible(visible);
    SetRequirementsVisible(visible);
}

void SkillPanel::SetRequireInfo(StringArg level, Rgb3 levelColor, StringArg book, Rgb3 bookColor) {
    UIUtility::SetText(m_Detail->Child<Text>("req_lv"), level, levelColor);
    UIUtility::SetText(m_Detail->Child<Text>("needbook"), book, bookColor);
    SetRequirementsVisible(true);
}

void SkillPanel::SetActionsBright(bool study, bool putOnBar) {
    m_Detail->Child("study")->SetBright(study);
    m_Detail->Child("quick")->SetBright(putOnBar);
}

void SkillPanel::SetRequirementsVisible(bool visible) {
    for (const char* name : {"conditiontag", "leveltag", "booktag", "req_lv", "needbook"}) {
        m_Detail->Child(name)->SetVisible(visible);
    }
}

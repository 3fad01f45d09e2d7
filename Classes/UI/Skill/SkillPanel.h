#pragma once

#include <string>

#include "UI/Core/IBasePanel.h"
#include "UI/Core/ItemBatchCreator.h"
#include "UI/Core/TextButtonPage.h"

/// The skills that the lead can learn, and the chosen one at its present and its next level.
class SkillPanel : public IBasePanel {
public:
    struct SkillInfo {
        int skillId = 0;
        std::string background;
        std::string icon;
        std::string name;
        std::string levels;
    };

    struct LevelInfo {
        std::string description;
        std::string cooldown;
        std::string targets;
        std::string mpCost;
    };

    enum DetailLevel { LEVEL_CURRENT, LEVEL_NEXT };

    static inline const std::string ms_Name = "Skill";

    static inline const int UI_SKILL_PAGE = NextUIEventId();         ///< Body: the tab's index.
    static inline const int UI_SKILL_CLICK_SKILL = NextUIEventId();  ///< Body: the skill id.
    static inline const int UI_SKILL_CLICK_STUDY = NextUIEventId();
    static inline const int UI_SKILL_CLICK_QUICK = NextUIEventId();
    static inline const int UI_SKILL_EXIT = NextUIEventId();

    SkillPanel() : IBasePanel(ms_Name, "gui/skill_panel", PANEL_EXCLUSIVE) {}

    void ResetSkills(int count) { m_Skills.create(count); }
    void SetSkill(int index, const SkillInfo& info);
    void SelectSkill(int skillId) { m_Skills.Highlight(skillId); }

    /// Hides both levels and the requirements.
    void ResetSkillView();
    void SetSkillView(DetailLevel level, const LevelInfo& info);
    /// The heading of the next level, and the requirements.
    void SetLevelUpTagVisible(bool visible);
    void SetRequireInfo(StringArg level, Rgb3 levelColor, StringArg book, Rgb3 bookColor);
    /// Lights "study" and "quick" when they would do what they say; dim ones are touched all the same.
    void SetActionsBright(bool study, bool putOnBar);
    /// For the tutorial.
    Widget* GetExitButton() const { return m_Exit; }

private:
    struct Row {
        Widget* root;
        ImageView* icon;
        Text* name;
        Text* levels;
    };

    void init() override;
    static Row BindRow(Widget* row);
    void SetRequirementsVisible(bool visible);

    TextButtonPage m_Pages;
    ScrollViewHelper::ItemBatchCreator<Row> m_Skills;
    Widget* m_Detail = nullptr;
    Widget* m_Exit = nullptr;
};

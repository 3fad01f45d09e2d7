#include "UI/Map/MapLevelPanel.h"

#include "Store/Texts.h"
#include "Store/Wording.h"
#include "UI/Core/PanelKit.h"

using UtilityHelper::format;

namespace {

enum class LevelText { Monsters = 342, Power = 343 };

constexpr int kSlotZ = 2;

}  // namespace

void MapLevelPanel::init() {
    Widget* root = Find("root");
    NotifyOnClick(root->Child("exit"), UI_MAPLEVEL_EXIT, Feedback::Sound);
    NotifyOnClick(root->Child("btn_back"), UI_MAPLEVEL_BACK, Feedback::Sound);
    NotifyOnClick(root->Child("btn_enter"), UI_MAPLEVEL_ENTER, Feedback::Sound);
    for (int i = 0; i < kLevels; ++i) m_Levels[i] = BindLevel(root->Child(format("level%d", i + 1)), i + 1);
    for (int i = 0; i < kStars; ++i) m_Stars[i] = root->Child(format("line1/star%d", i + 1));
    for (int i = 0; i < kAwards; ++i) m_Awards[i] = BindAward(root->Child(format("line2/award%d", i + 1)));
    m_Monsters = root->Child<Text>("line1/txt_mon");
    m_Power = root->Child<Text>("line1/txt_power");
}

MapLevelPanel::Level MapLevelPanel::BindLevel(Widget* row, int level) {
    Widget* picture = row->Child("lvbg");
    picture->SetTag(level);
    NotifyTagOnClick(picture, UI_MAPLEVEL_CLICK_LEVEL, Feedback::Sound);
    return {row->Child<Text>("title"), row->Child("selected"), row->Child<CheckBox>("state")};
}

MapLevelPanel::Award MapLevelPanel::BindAward(Widget* row) {
    Award award{row, {}};
    Widget* slot = award.icon.CreateItem(row, row->Child("icon")->Position());
    slot->SetZ(kSlotZ);
    NotifyTagOnClick(slot, UI_MAPLEVEL_CLICK_ITEM);
    return award;
}

void MapLevelPanel::ResetLevels() {
    for (const Level& level : m_Levels) {
        level.selected->SetVisible(false);
        level.state->SetChecked(false);
    }
}

void MapLevelPanel::SetLevel(int index, StringArg name, bool unlocked, bool selected) {
    if (index < 0 || index >= kLevels) return;
    m_Levels[index].title->SetText(name);
    m_Levels[index].selected->SetVisible(selected);
    m_Levels[index].state->SetChecked(unlocked);
}

void MapLevelPanel::SetStar(int count) {
    for (int i = 0; i < kStars; ++i) m_Stars[i]->SetVisible(i < count);
}

void MapLevelPanel::SetMonInfo(int monster, int power) {
    m_Monsters->SetText(format(TextById(LevelText::Monsters), monster));
    m_Power->SetText(format(TextById(LevelText::Power), UtilityHelper::formatNumber(power)));
}

void MapLevelPanel::ResetAwards() {
    for (const Award& award : m_Awards) {
        award.root->SetVisible(false);
        award.icon.GetSlot()->SetTouchable(false);
    }
}

void MapLevelPanel::SetAward(int index, const stItemWidgetInfo& info, int itemId) {
    if (index < 0 || index >= kAwards) return;
    Award& award = m_Awards[index];
    award.root->SetVisible(true);
    award.icon.SetItem(info);
    award.icon.GetSlot()->SetTag(itemId);
    award.icon.GetSlot()->SetTouchable(true);
}

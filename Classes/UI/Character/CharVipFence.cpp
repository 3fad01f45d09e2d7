/*
 * Shows the VIP level and progress, the privileges of a level, and its award. The arrows send a
 * step and change nothing themselves; the caller answers by filling the list and the icons again.
 * Privilege rows are made anew for each count, while the award slots are created once in InitRoot
 * and reused.
 */
#include "UI/Character/CharVipFence.h"

#include "UI/Core/PanelKit.h"
#include "UI/Widgets/Gauge.h"

namespace {

constexpr float kAwardGap = 5;

}  // namespace

void CharVipFence::InitRoot() {
    m_Privileges.init(Find<ScrollView>("vipprivileges"), {}, [](Widget* row) { return row->Child<Text>("title"); });
    BindArrow("left", -1);
    BindArrow("right", 1);
    NotifyOnClick(Find("charge"), UI_VIP_CHARGE);
    NotifyOnClick(Find("get"), UI_VIP_GETAWARD);

    Widget* first = Find("award");
    for (int i = 0; i < std::ssize(m_Awards); ++i) {
        // Slots are placed relative to the first one: at a width of 80, slot 2 lies 2 * (80 + 5) =
        // 170 to the right.
        Widget* slot = m_Awards[i].CreateItem(first, {i * (first->ContentSize().width + kAwardGap), 0});
        slot->SetName(std::to_string(i));
        NotifyTagOnClick(slot, UI_VIP_CLICK_AWARD);
    }
}

void CharVipFence::BindArrow(StringArg name, int step) {
    Widget* arrow = Find(name);
    arrow->SetTag(step);
    NotifyTagOnClick(arrow, UI_VIP_CLICK_PAGE_ARROW);
}

void CharVipFence::SetCurVip(StringArg text) {
    Find<Text>("curvip")->SetText(text);
}

void CharVipFence::SetNextVipInfo(StringArg text) {
    Find<Text>("nextinfo")->SetText(text);
}

void CharVipFence::SetVipBar(int percent, StringArg text) {
    Gauge{Find<LoadingBar>("vipbar"), Find<Text>("barvalue")}.Set(text, percent);
}

void CharVipFence::SetNextVip(StringArg text) {
    Find<Text>("nextvip")->SetText(text);
}

void CharVipFence::SetPrivilege(int index, StringArg text, Rgb3 color) {
    // The row type is itself a Text pointer, hence the pointer to a pointer; it is null for an
    // index without a row.
    if (Text** title = m_Privileges.At(index)) UIUtility::SetText(*title, text, color);
}

void CharVipFence::SetArrowButtonBright(Arrow arrow, bool bright) {
    Find(arrow == ARROW_LEFT ? "left" : "right")->SetBright(bright);
}

void CharVipFence::ResetAwards() {
    // Reset before filling, or a shorter award would leave the previous one's items in the later
    // slots.
    for (ItemIcon& award : m_Awards) award.ResetItem();
    Find("vipaward")->SetVisible(false);
}

void CharVipFence::SetAwardInfo(StringArg text) {
    UIUtility::SetTextOrHide(Find<Text>("vipaward"), text);
}

void CharVipFence::SetPrivilegesAward(int index, const stItemWidgetInfo& item) {
    // There are eight slots, so a longer award shows its first eight items and the rest are
    // dropped.
    if (index >= 0 && index < std::ssize(m_Awards)) m_Awards[index].SetItem(item);
}

void CharVipFence::SetAwardButtonBright(bool bright) {
    UIUtility::SetUsable(Find("get"), bright);
}

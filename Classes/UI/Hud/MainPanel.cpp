/*
 * Binds the widgets of the main layout to members and sends their clicks out as notifications,
 * then lets callers write values into them. The widget pointers are null until `init` has run, so
 * the setters may only be called after it. The radar works in rounds: `ResetSmallMap` hides the
 * tags and `AddSmallMapTag` hands them out again one by one.
 */
#include "UI/Hud/MainPanel.h"

#include "UI/Core/PanelKit.h"
#include "UI/Core/PanelZ.h"

namespace {

constexpr int kJoySticksZ = 99;
constexpr float kBuffStep = 24;
constexpr float kRadarRim = 8;

}  // namespace

void MainPanel::init() {
    m_JoySticks = AddChild(Make<JoySticks>(), kJoySticksZ);
    InitHeads();
    InitButtons();

    m_SmallMap = Find("small_map");
    NotifyOnClick(m_SmallMap, UI_MAIN_CLICK_MAP);
    m_MapName = Find<Text>("mapname");
    m_Country = m_MapName->Child<ImageView>("country");
}

void MainPanel::InitHeads() {
    m_Lead.Init(Find("headlead"), kBuffStep);
    auto* exp = m_Lead.Root()->Child<LoadingBar>("exp");
    m_Exp = {exp, exp->Child<Text>("expvalue")};
    NotifyOnClick(m_Lead.Mask(), UI_MAIN_CLICK_HEADPIC);

    m_View.Init(Find("headview"), -kBuffStep);
    NotifyOnClick(m_View.Mask(), UI_MAIN_CLICK_VIEWHEAD);
    ResetHeadView(false);
}

void MainPanel::InitButtons() {
    // Must stay in the order of `MainBtn`, because one index picks the widget, the member and the
    // notification: `BTN_MALL` is 2, so `btn2` sends `UI_MAIN_CLICK_MALL`.
    const std::array<int, BTN_COUNT> notifications{
        UI_MAIN_CLICK_ACHIEVEMENT, UI_MAIN_CLICK_ACTIVITY,    UI_MAIN_CLICK_MALL,      UI_MAIN_CLICK_TOPLIST,
        UI_MAIN_CLICK_ONLINEAWARD, UI_MAIN_CLICK_FIRSTCHARGE, UI_MAIN_CLICK_DAILYSIGN,
    };
    for (size_t i = 0; i < m_Buttons.size(); ++i) {
        m_Buttons[i] = Find(UtilityHelper::format("btn%d", i));
        NotifyOnClick(m_Buttons[i], notifications[i], Feedback::ScaleAndSound);
    }
    m_OnlineAwardTime = m_Buttons[BTN_ONLINEAWARD]->Child<Text>("time");

    m_Dungeon = Find("dungeon");
    NotifyOnClick(m_Dungeon, UI_MAIN_CLICK_DUNGEON, Feedback::ScaleAndSound);
    SetDungeonVisible(false);
}

void MainPanel::SetVisible(bool visible) {
    IBasePanel::SetVisible(visible);
    if (visible) SetZ(PanelZ::kHud);
}

void MainPanel::SetHeadLeadLevel(StringArg level, int expPercent, StringArg expText) {
    m_Lead.SetLevel(level);
    m_Exp.Set(expText, expPercent);
}

void MainPanel::SetButtonCautionTag(MainBtn button, bool visible) {
    // `MainBtn` is unsigned, so this one comparison rejects every value that would index past the
    // array.
    if (button < BTN_COUNT) UIUtility::SetWidgetCautionTagVisible(m_Buttons[button], visible);
}

void MainPanel::SetMainButtonVisible(MainBtn button, bool visible) {
    if (button < BTN_COUNT) m_Buttons[button]->SetVisible(visible);
}

void MainPanel::SetOnlineAwardTime(StringArg text) {
    UIUtility::SetTextOrHide(m_OnlineAwardTime, text);
}

void MainPanel::SetMapName(StringArg name) {
    m_MapName->SetText(name);
}

void MainPanel::SetMapCountry(StringArg image) {
    UIUtility::SetImageOrHide(m_Country, image);
    // The image comes first, because the offset uses the new flag's width. With the text starting
    // at x = 40 and a flag 30 wide, the flag is placed at 40 - 15 = 25.
    m_Country->SetPosition({m_MapName->ContentRect().MinX() - m_Country->BoundingBox().size.width / 2, 0});
}

void MainPanel::AddSmallMapTag(StringArg image, Point position, float rotation) {
    // On a radar 100 wide the limit is 50 - 8 = 42, so a tag 45 from the centre is dropped before
    // it takes a widget from the pool.
    if (position.Length() > m_SmallMap->ContentSize().width / 2 - kRadarRim) return;
    // The pool grows only when all its tags are taken, so it ends up as large as the busiest round
    // needed.
    if (m_TagsInUse == m_Tags.size()) m_Tags.push_back(m_SmallMap->AddChild(Make<ImageView>()));

    ImageView* tag = m_Tags[m_TagsInUse++];
    // A reused tag often has the right picture already, and then keeps it.
    if (tag->ImageName() != image) tag->SetImage(image);
    tag->SetPosition(position);
    tag->SetRotation(rotation);
    tag->SetVisible(true);
}

void MainPanel::ResetSmallMap() {
    // The tags stay children of the radar, so the pointers in `m_Tags` remain good for the next
    // round.
    for (ImageView* tag : m_Tags) tag->SetVisible(false);
    m_TagsInUse = 0;
}

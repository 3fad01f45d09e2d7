#pragma once

#include <array>
#include <string>
#include <vector>

#include "UI/Core/IBasePanel.h"
#include "UI/Hud/HeadFrame.h"
#include "UI/Hud/JoySticks.h"
#include "UI/Widgets/Gauge.h"

/// The upper half of the HUD: the head frames of the lead and of its target, the feature buttons and the radar. It
/// also carries the joystick.
class MainPanel : public IBasePanel {
public:
    static inline const std::string ms_Name = "Main";

    static inline const int UI_MAIN_CLICK_HEADPIC = NextUIEventId();
    static inline const int UI_MAIN_CLICK_VIEWHEAD = NextUIEventId();
    static inline const int UI_MAIN_CLICK_ACHIEVEMENT = NextUIEventId();
    static inline const int UI_MAIN_CLICK_ACTIVITY = NextUIEventId();
    static inline const int UI_MAIN_CLICK_MALL = NextUIEventId();
    static inline const int UI_MAIN_CLICK_TOPLIST = NextUIEventId();
    static inline const int UI_MAIN_CLICK_ONLINEAWARD = NextUIEventId();
    static inline const int UI_MAIN_CLICK_FIRSTCHARGE = NextUIEventId();
    static inline const int UI_MAIN_CLICK_DAILYSIGN = NextUIEventId();
    static inline const int UI_MAIN_CLICK_MAP = NextUIEventId();
    static inline const int UI_MAIN_CLICK_DUNGEON = NextUIEventId();

    enum MainBtn : unsigned {
        BTN_ACHIEVEMENT,
        BTN_ACTIVITY,
        BTN_MALL,
        BTN_TOPLIST,
        BTN_ONLINEAWARD,
        BTN_FIRSTCHARGE,
        BTN_DAILYSIGN,
        BTN_COUNT,
    };

    MainPanel() : IBasePanel(ms_Name, "gui/main_panel", PANEL_POPUP) {}

    void SetVisible(bool visible) override;

    // The lead

    void SetHeadLeadInfo(StringArg name, StringArg picture) { m_Lead.SetInfo(name, picture); }
    void SetHeadLeadHpMp(StringArg hpText, int hpPercent, StringArg mpText, int mpPercent) {
        m_Lead.SetHpMp(hpText, hpPercent, mpText, mpPercent);
    }
    void SetHeadLeadLevel(StringArg level, int expPercent, StringArg expText);
    void ResetLeadBuffs() { m_Lead.ResetBuffs(); }
    void SetLeadBuff(int index, StringArg icon) { m_Lead.SetBuff(index, icon); }
    void SetLeadBuffOpacity(int index, int opacity) { m_Lead.SetBuffOpacity(index, opacity); }
    void SetLeadBuffLable(int index, StringArg text, Rgb3 color) { m_Lead.SetBuffLabel(index, text, color); }
    Widget* GetHeadMask() const { return m_Lead.Mask(); }

    // The selected unit

    void ResetHeadView(bool shown) { m_View.Root()->SetVisible(shown); }
    void SetHeadViewInfo(StringArg name, StringArg picture) { m_View.SetInfo(name, picture); }
    void SetHeadViewHpMp(StringArg hpText, int hpPercent, StringArg mpText, int mpPercent) {
        m_View.SetHpMp(hpText, hpPercent, mpText, mpPercent);
    }
    void SetHeadViewLevel(StringArg level) { m_View.SetLevel(level); }
    void ResetViewBuffs() { m_View.ResetBuffs(); }
    void SetViewBuff(int index, StringArg icon) { m_View.SetBuff(index, icon); }
    void SetViewBuffOpacity(int index, int opacity) { m_View.SetBuffOpacity(index, opacity); }
    void SetViewBuffLable(int index, StringArg text, Rgb3 color) { m_View.SetBuffLabel(index, text, color); }
    /// Where the last touch on its portrait lifted.
    Point GetViewHeadPosition() const { return m_View.Mask()->LastTouch().location; }

    // Buttons

    void SetButtonCautionTag(MainBtn button, bool visible);
    void SetMainButtonVisible(MainBtn button, bool visible);
    void SetOnlineAwardTime(StringArg text);
    void SetDungeonVisible(bool visible) { m_Dungeon->SetEnabled(visible); }

    // The radar

    void SetMapName(StringArg name);
    /// The flag stands left of the name, so set the name first. An empty image hides it.
    void SetMapCountry(StringArg image);
    /// `position` is from the radar's centre, and a tag beyond its rim is left out. `rotation` is degrees clockwise.
    void AddSmallMapTag(StringArg image, Point position, float rotation = 0);
    void ResetSmallMap();

    // The joystick

    const JoySticks& GetJoySticks() const { return *m_JoySticks; }
    bool IsJoyStickInControl() const { return m_JoySticks->IsInControl(); }
    bool IsJoyStickPendingCancel() const { return m_JoySticks->IsPendingCancel(); }
    void SetJoyStickPendingCancel(bool pending) { m_JoySticks->SetPendingCancel(pending); }

private:
    void init() override;
    void InitHeads();
    void InitButtons();

    JoySticks* m_JoySticks = nullptr;
    HeadFrame m_Lead;
    HeadFrame m_View;
    Gauge m_Exp;

    std::array<Widget*, BTN_COUNT> m_Buttons{};
    Text* m_OnlineAwardTime = nullptr;
    Widget* m_Dungeon = nullptr;

    Widget* m_SmallMap = nullptr;
    Text* m_MapName = nullptr;
    ImageView* m_Country = nullptr;
    /// The radar is redrawn twenty times a second, so its tags are kept: those past `m_TagsInUse` are hidden.
    std::vector<ImageView*> m_Tags;
    size_t m_TagsInUse = 0;
};

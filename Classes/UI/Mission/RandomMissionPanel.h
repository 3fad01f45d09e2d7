/*
 * Declares a popup that shows a mission on offer and turns the player's clicks into notifications.
 * The widget pointers stay null until init has bound them, so the setters that use them must come
 * after it.
 */
#pragma once

#include <cstdint>

#include "UI/Core/IBasePanel.h"
#include "UI/Widgets/Price.h"

/// The daily mission on offer: take it or pay for another, and once it is taken, set off.
class RandomMissionPanel : public IBasePanel {
public:
    static inline const std::string ms_Name = "RandomMission";

    static inline const int UI_RANDOMMISSION_REFRESH = NextUIEventId();
    static inline const int UI_RANDOMMISSION_ACCEPT = NextUIEventId();
    static inline const int UI_RANDOMMISSION_FINDPATH = NextUIEventId();
    static inline const int UI_RANDOMMISSION_EIXT = NextUIEventId();

    RandomMissionPanel() : IBasePanel(ms_Name, "gui/random_mission_panel", PANEL_POPUP) {}

    void SetRandomTitle(StringArg text);
    void SetMissionName(StringArg text, Rgb3 color);
    void SetMissionTarget(StringArg text);
    void SetMissionAward(uint64_t money, uint64_t exp);
    // The cost sits inside the accept block and is switched along with it.
    void SetRefreshCost(uint64_t money) { m_RefreshCost.Set(money); }
    // Touches only the accept block. Going from the offer to the accepted mission takes this call
    // with false and SetFindPathVisible with true.
    void SetAcceptBkVisible(bool visible);
    void SetFindPathVisible(bool visible);

private:
    void init() override;

    Text* m_Title = nullptr;
    Text* m_MissionName = nullptr;
    Text* m_Target = nullptr;
    Price m_Money;
    ExpControl m_Exp;
    Widget* m_AcceptBk = nullptr;
    Price m_RefreshCost;
    Widget* m_FindPath = nullptr;
};

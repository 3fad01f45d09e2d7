#pragma once

#include "UI/Core/IBasePanel.h"

/// What the character earned while the player was away, and the button that takes it.
class OfflineRewardPanel : public IBasePanel {
public:
    static inline const std::string ms_Name = "OfflineReward";

    static inline const int UI_OFFLINE_TAKE = NextUIEventId();
    static inline const int UI_OFFLINE_EXIT = NextUIEventId();

    OfflineRewardPanel() : IBasePanel(ms_Name, "gui/offline_award_panel", PANEL_EXCLUSIVE) {}

    // Times in seconds.
    void setOfflineInfo(int time, int maxTime);
    void setMonsterInfo(int monsters);
    void setExpInfo(int exp);
    void setMoneyInfo(int money);

private:
    void init() override;

    Text* m_Time = nullptr;
    Text* m_TimeMax = nullptr;
    Text* m_Monsters = nullptr;
    Text* m_Exp = nullptr;
    Text* m_Money = nullptr;
};

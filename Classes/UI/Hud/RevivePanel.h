#pragma once

#include "UI/Core/IBasePanel.h"

/// The death dialog. Left alone for some seconds, which it counts down, it chooses the previous map by itself.
class RevivePanel : public IBasePanel {
public:
    static inline const std::string ms_Name = "Revive";

    static inline const int REQ_REVIVE_HOME = NextUIEventId();
    static inline const int REQ_REVIVE_LOCAL = NextUIEventId();
    /// Sent every frame once the time is up, until the panel is hidden.
    static inline const int REQ_REVIVE_PREMAP = NextUIEventId();

    RevivePanel() : IBasePanel(ms_Name, "gui/revive_panel", PANEL_EXCLUSIVE) {}

    void SetVisible(bool visible) override;
    void Update(double gameTime) override;
    void SetStoneCount(StringArg text);

private:
    void init() override;
    void ShowSecondsLeft(double gameTime);

    Text* m_StoneCount = nullptr;
    Text* m_Countdown = nullptr;
    double m_ShownAt = 0;
    int m_SecondsShown = 0;
};

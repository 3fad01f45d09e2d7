#pragma once

#include <array>

#include "UI/Login/BackdropPanel.h"

/// Making a character: race, camp and name.
class CreateRolePanel : public BackdropPanel {
public:
    static inline const std::string ms_Name = "CreateRole";

    static inline const int UI_SELECT_PROFESSION = NextUIEventId();  ///< Body: the race.
    static inline const int UI_SELECT_CAMP = NextUIEventId();        ///< Body: the camp's index.
    static inline const int UI_CREATEROLE_RANDOMNAME = NextUIEventId();
    static inline const int UI_CREATE_ROLE = NextUIEventId();  ///< The name is the notification's type.
    static inline const int UI_EXIT_CREATE_PANEL = NextUIEventId();

    CreateRolePanel() : BackdropPanel(ms_Name, "gui/create_role_panel", PANEL_EXCLUSIVE) {}

    void SetName(StringArg name);
    void SetPaint(StringArg image);
    void SetRaceDesc(StringArg name, StringArg description);
    void SetCountryDesc(StringArg name, StringArg description);
    void HighlightRace(int race);
    void HighlightCountry(int camp);
    void SetCountryPic(int camp, StringArg image);

private:
    void init() override;
    void InitRaces();
    void InitCamps();
    /// Null for a camp that the layout does not have.
    ImageView* GetCamp(int camp) const;

    std::array<ImageView*, 6> m_Races{};
    std::array<ImageView*, 4> m_Camps{};
    ImageView* m_RaceMarker = nullptr;
    ImageView* m_CampMarker = nullptr;
    TextField* m_Input = nullptr;
};

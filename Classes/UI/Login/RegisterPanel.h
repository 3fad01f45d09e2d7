#pragma once

#include <map>
#include <string>

#include "UI/Login/BackdropPanel.h"

/// The form for a new account.
class RegisterPanel : public BackdropPanel {
public:
    enum TF_Input { TF_NAME, TF_EMAIL, TF_PASSWORD };
    using Fields = std::map<TF_Input, std::string>;
    /// In characters: the longest address that mail servers pass on. The fields themselves take any length.
    static constexpr size_t kMaxEmailLength = 254;

    static inline const std::string ms_Name = "Register";

    static inline const int REQ_DO_REGISTER = NextUIEventId();  ///< Body: `Fields`.
    static inline const int UI_EXIT = NextUIEventId();

    RegisterPanel() : BackdropPanel(ms_Name, "gui/register_panel", PANEL_EXCLUSIVE) {}

private:
    void init() override;
    TextField* BindField(const char* name);
};

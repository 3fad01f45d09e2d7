/*
 * Declares the login screen, which hands both typed texts over in one map keyed by field.
 */
#pragma once

#include <map>
#include <string>

#include "UI/Login/BackdropPanel.h"

/// The first screen: account and password.
class LoginPanel : public BackdropPanel {
public:
    enum Field { kAccount, kPassword };
    using Fields = std::map<Field, std::string>;

    static inline const std::string ms_Name = "Login";
    // Applied to the input fields themselves; the setters below don't check length.
    static constexpr size_t kMaxLength = 20;  ///< Characters of either field.

    static inline const int REQ_LOGIN = NextUIEventId();  ///< Body: `Fields`.
    static inline const int REQ_REGISTER = NextUIEventId();
    static inline const int REQ_RAPID_TRY = NextUIEventId();

    LoginPanel() : BackdropPanel(ms_Name, "gui/login_panel", PANEL_EXCLUSIVE) {}

    // Needs `init` to have run, as does the password setter: both write straight to the input
    // fields.
    void SetInputName(StringArg name);
    void SetInputPassword(StringArg password);

private:
    void init() override;

    // Null until `init` finds them in the layout.
    TextField* m_Account = nullptr;
    TextField* m_Password = nullptr;
};

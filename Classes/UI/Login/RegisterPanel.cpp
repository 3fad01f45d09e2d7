#include "UI/Login/RegisterPanel.h"

#include "UI/Core/PanelKit.h"

void RegisterPanel::init() {
    TextField* name = BindField("name");
    TextField* email = BindField("email");
    TextField* password = BindField("psw1");
    password->SetMasked(true);

    NotifyOnClick(Find("bg/exit"), UI_EXIT);
    Find("bg/info/register")->OnClick([name, email, password] {
        const Fields fields{
            {TF_NAME, name->GetText()}, {TF_EMAIL, email->GetText()}, {TF_PASSWORD, password->GetText()}};
        Notify(REQ_DO_REGISTER, &fields);
    });
}

TextField* RegisterPanel::BindField(const char* name) {
    Widget* info = Find("bg/info");
    TextField* field = info->Child<TextField>(name);
    FocusOnClick(info->Child(UtilityHelper::format("%sbk", name)), field);
    return field;
}

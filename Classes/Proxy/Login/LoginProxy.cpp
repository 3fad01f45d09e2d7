/*
 * Takes the player from the login form through registration and login to the list of zones.
 * Notifications from the panels arrive at the UI methods, which check the input and send a
 * request; the matching handler then moves on to the next panel or reports the refusal through
 * Fail. The account in use is kept in m_Login, so that a rejoin can repeat the login without the
 * form and go straight to the last zone. The flags m_Rejoining and m_AwaitingStart decide whether
 * a failure also logs the player out.
 */
#include "Proxy/Login/LoginProxy.h"

#include <utility>

#include "Engine/Audio/Audio.h"
#include "Engine/Base/Utf8.h"
#include "Engine/Platform/Analytics.h"
#include "Engine/Platform/State.h"
#include "Net/GameSocket.h"
#include "ProtoCommon/ProtoCharData.pb.h"
#include "ProtoCommon/ProtoMsgType.pb.h"
#include "Proxy/Hud/MainProxy.h"
#include "Proxy/Login/LoginText.h"
#include "Proxy/System/SystemProxy.h"
#include "Store/Texts.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Login/CreateRolePanel.h"
#include "UI/Login/LoginPanel.h"
#include "UI/Login/RegisterPanel.h"
#include "UI/Login/SelectRolePanel.h"
#include "UI/Login/ZonePanel.h"
#include "Vek/Format.h"
#include "VekMVC/MainFacade.h"

namespace {

constexpr int kAnalyticsAccountType = 1;

// An account that exists already and one that is logged in already get the same text. Any result
// without a case of its own, including one added later, counts as a general failure.
LoginText RefusalText(int result) {
    switch (result) {
        case pb::LOGIN_ERROR_VERSION_ERROR: return LoginText::WrongVersion;
        case pb::LOGIN_ERROR_INVALID_PASSWORD: return LoginText::WrongPassword;
        case pb::LOGIN_ERROR_ALREADY_EXIST_ACCOUNT:
        case pb::LOGIN_ERROR_ALREADY_LOGIN: return LoginText::AccountInUse;
        default: return LoginText::LoginFailed;
    }
}

void ShowLoginPanel(const StoredAccount& login) {
    LoginPanel* panel = UIAdmin::SetVisible<LoginPanel>(true);
    panel->SetInputName(login.account);
    panel->SetInputPassword(login.password);
}

}  // namespace

LoginProxy::LoginProxy() : Proxy("LoginProxy") {
    RegisterProtocol();
    RegisterObservers();
    MainFacade::Instance()->registerCommand(ENTER_GAME, std::make_shared<EnterGameCommand>());
}

// Each request type is tied to a message group and an operation, and the handler for its answer is
// bound under the same pair. A new exchange therefore needs a line in both lists.
void LoginProxy::RegisterProtocol() {
    RegisterRequest<pb::RequestRegister>(pb::MSG_LOGIN, pb::OP_LOGIN_REGISTER);
    RegisterRequest<pb::RequestLogin>(pb::MSG_LOGIN, pb::OP_LOGIN_LOGIN);
    RegisterRequest<pb::RequestEnterServer>(pb::MSG_LOGIN, pb::OP_LOGIN_ENTER_SERVER);
    RegisterRequest<pb::RequestGetCharList>(pb::MSG_SELECTCHAR, pb::OP_GET_CHARLIST);
    RegisterRequest<pb::RequestCreateChar>(pb::MSG_SELECTCHAR, pb::OP_CREATE_CHAR);
    RegisterRequest<pb::RequestDeleteChar>(pb::MSG_SELECTCHAR, pb::OP_DELETE_CHAR);
    RegisterRequest<pb::RequestEnterGame>(pb::MSG_SELECTCHAR, pb::OP_ENTER_GAME);
    RegisterRequest<pb::RequestStartGame>(pb::MSG_CHARDATA, pb::OP_START_GAME);

    BindHandler(pb::MSG_LOGIN, pb::OP_LOGIN_REGISTER, &LoginProxy::handleResponseRegister);
    BindHandler(pb::MSG_LOGIN, pb::OP_LOGIN_LOGIN, &LoginProxy::handleResponseLogin);
    BindHandler(pb::MSG_LOGIN, pb::OP_LOGIN_ENTER_SERVER, &LoginProxy::handleResponseEnterServer);
    BindHandler(pb::MSG_SELECTCHAR, pb::OP_GET_CHARLIST, &LoginProxy::handleResponseGetCharList);
    BindHandler(pb::MSG_SELECTCHAR, pb::OP_CREATE_CHAR, &LoginProxy::handleResponseCreateChar);
    BindHandler(pb::MSG_SELECTCHAR, pb::OP_DELETE_CHAR, &LoginProxy::handleResponseDeleteChar);
    BindHandler(pb::MSG_SELECTCHAR, pb::OP_ENTER_GAME, &LoginProxy::handleResponseEnterGame);
    BindHandler(pb::MSG_CHARDATA, pb::OP_START_GAME, &LoginProxy::handleResponseStartGame);
}

// Ties what the panels announce to the methods that act on it. A panel's button does nothing here
// until its notification is listed.
void LoginProxy::RegisterObservers() {
    Observe(LoginPanel::REQ_LOGIN, &LoginProxy::UI_Login);
    Observe(LoginPanel::REQ_REGISTER, &LoginProxy::UI_ShowRegister);
    Observe(LoginPanel::REQ_RAPID_TRY, &LoginProxy::UI_RapidTry);
    Observe(RegisterPanel::UI_EXIT, &LoginProxy::UI_RegisterExit);
    Observe(RegisterPanel::REQ_DO_REGISTER, &LoginProxy::UI_DoRegister);
    Observe(ZonePanel::SELECT_ZONE, &LoginProxy::UI_SelectZoneGroup);
    Observe(ZonePanel::REQ_ENTER_SERVER, &LoginProxy::UI_EnterServer);
    Observe(ZonePanel::REQ_ENTER_LASTLOGIN, &LoginProxy::UI_EnterLastLogin);
    Observe(ZonePanel::UI_EXIT_ZONE, &LoginProxy::UI_ExitZonePanel);
    Observe(SelectRolePanel::UI_SELECT_ROLE, &LoginProxy::UI_SelectRole);
    Observe(SelectRolePanel::UI_GOTO_CREATE_ROLE, &LoginProxy::UI_ShowCreateRole);
    Observe(SelectRolePanel::UI_DELETE_ROLE, &LoginProxy::UI_DeleteRole);
    Observe(SelectRolePanel::UI_ENTER_GAME, &LoginProxy::UI_EnterGame);
    Observe(SelectRolePanel::UI_EXIT_SELECT_PANEL, &LoginProxy::UI_ExitSelectPanel);
    Observe(CreateRolePanel::UI_SELECT_PROFESSION, &LoginProxy::UI_SelectProfession);
    Observe(CreateRolePanel::UI_SELECT_CAMP, &LoginProxy::UI_SelectCampGroup);
    Observe(CreateRolePanel::UI_CREATE_ROLE, &LoginProxy::UI_CreateRole);
    Observe(CreateRolePanel::UI_CREATEROLE_RANDOMNAME, &LoginProxy::UI_CreateRole_RandomName);
    Observe(CreateRolePanel::UI_EXIT_CREATE_PANEL, &LoginProxy::UI_ExitCreatePanel);
}

// Must run before UI_RapidTry, which logs in with the password stored here.
void LoginProxy::Configure(std::string loginHost, std::string quickTryPassword) {
    m_LoginHost = std::move(loginHost);
    m_QuickTryPassword = std::move(quickTryPassword);
}

// The fields are filled from the stored account, not from m_Login, so whatever should appear in
// them has to be saved first.
void LoginProxy::Active_LoginPanel() {
    ShowLoginPanel(StoredAccount::Load());
    Engine::Audio::PlayMusic(kLoginMusic);
}

// Logs in again with the account still held in m_Login. The flag has to be up before the answer
// comes, since handleResponseLogin reads it to skip the zone list, and Fail reads it to log out.
void LoginProxy::AutoJoinGame() {
    m_Rejoining = true;
    Req_Login();
}

// With both flags down, a later failure on the login screens only shows its message.
void LoginProxy::onLogout() {
    m_Rejoining = false;
    m_AwaitingStart = false;
}

// A request can fail to go for two reasons, told apart by the state of the socket: if the link is
// down, its fault is reported, and otherwise the request itself is to blame.
void LoginProxy::Send(const google::protobuf::Message& request) {
    if (SendCmd(request)) return;
    NET::GameSocket* socket = NET::GameSocket::getInstance();
    if (!socket->isConnected()) return ReportLink(socket->takeFault());
    // The request was too long to go.
    Fail(TextOrEmpty(LoginText::RegistrationFailed));
}

// While rejoining or waiting for the start there is no login form to return to, so the player is
// logged out before the reason is shown. At other times the current panel stays open for another
// try.
void LoginProxy::Fail(const std::string& reason) {
    if (m_Rejoining || m_AwaitingStart) SystemProxy::Instance()->UI_System_Logout();
    MainProxy::ShowCommonString(reason);
}

void LoginProxy::Req_Login() {
    // Failing to save does not stop the login. The exchange runs only after a failed save, so the
    // notice appears the first time and is not repeated on later attempts while the flag stays up.
    if (!m_Login.Save() && !std::exchange(m_ToldNothingIsRemembered, true)) {
        MainProxy::ShowCommonString(TextOrEmpty(LoginText::NothingRemembered));
    }
    // Without a connection nothing is sent, and no answer will come to move the player on.
    if (!ConnectLoginServer()) return;
    pb::RequestLogin request;
    request.set_version(kProtocolVersion);
    request.set_account(m_Login.account);
    request.set_password(m_Login.password);
    Send(request);
}

void LoginProxy::handleResponseLogin(const pb::ResponseLogin& response) {
    m_LoginKey = response.login_key();
    if (response.result() != pb::LOGIN_ERROR_SUCCESS) return Fail(TextOrEmpty(RefusalText(response.result())));

    // The account object may be null, in which case the login goes on without its type being set.
    if (auto* account = Engine::AnalyticsAccount::setAccount(m_Login.account)) {
        account->setAccountType(kAnalyticsAccountType);
    }
    // A rejoin leaves the stored zones as they are and opens no panel; it enters m_LastZone
    // directly.
    if (m_Rejoining) return Req_EnterServer(m_LastZone);

    UIAdmin::SetVisible<LoginPanel>(false);
    // The zones are stored before they are shown, with the last visited one passed along.
    StoreZones(response);
    ShowZones(response.last_zoneid());
}

// Sends a registration once every field has passed its checks. A field that is empty or has
// characters that cannot be shown gets the general failure text, while one that is too long gets a
// text naming the limit. A length equal to the limit is accepted.
void LoginProxy::Req_Register(const std::string& account, const std::string& password, const std::string& email) {
    const auto typed = [](const std::string& field) {
        return !field.empty() && Engine::Utf8::ShowsEveryCharacter(field);
    };
    if (!typed(account) || !typed(password) || !typed(email)) return Fail(TextOrEmpty(LoginText::RegistrationFailed));
    // An account that the login screen could not take is of no use.
    using Engine::Utf8::Length;
    if (Length(account) > LoginPanel::kMaxLength || Length(password) > LoginPanel::kMaxLength) {
        return Fail(UtilityHelper::format(TextById(LoginText::AccountTooLong), LoginPanel::kMaxLength));
    }
    if (Length(email) > RegisterPanel::kMaxEmailLength) {
        return Fail(UtilityHelper::format(TextById(LoginText::EmailTooLong), RegisterPanel::kMaxEmailLength));
    }

    // Kept until the answer arrives, because handleResponseRegister takes the account and password
    // from here. Input refused above leaves the field untouched.
    m_Registration = {account, password};
    pb::RequestRegister request;
    request.set_account(account);
    request.set_password(password);
    request.set_email(email);
    Send(request);
}

void LoginProxy::handleResponseRegister(const pb::ResponseRegister& response) {
    // The pending registration is cleared whatever the result, so a refused account is never
    // saved.
    const StoredAccount registered = std::exchange(m_Registration, {});
    if (response.result() != pb::REGISTER_ERROR_SUCCESS) {
        const bool taken = response.result() == pb::REGISTER_ERROR_ALREADY_EXIST_ACCOUNT;
        return Fail(TextOrEmpty(taken ? LoginText::AccountTaken : LoginText::RegistrationFailed));
    }
    UIAdmin::SetVisible<RegisterPanel>(false);
    // Saving must come before Active_LoginPanel, which loads the stored account to fill the form.
    // The player still has to log in from there.
    registered.Save();
    Active_LoginPanel();
}

void LoginProxy::UI_Login(const VekMVC::Notification& note) {
    const auto& fields = *note.getBodyAs<LoginPanel::Fields>();
    StoredAccount login{fields.at(LoginPanel::kAccount), fields.at(LoginPanel::kPassword)};
    // The server would refuse them, or drop the connection over bytes that are no text; nor are they remembered.
    using Engine::Utf8::ShowsEveryCharacter;
    // The check works on a local copy, so refused input leaves m_Login as it was. The message is
    // shown directly rather than through Fail, so it never causes a logout.
    if (!ShowsEveryCharacter(login.account) || !ShowsEveryCharacter(login.password)) {
        return MainProxy::ShowCommonString(TextOrEmpty(LoginText::WrongPassword));
    }
    m_Login = std::move(login);
    Req_Login();
}

// Logs in without any typing, using the device's id as the account. The form is filled as well, so
// the player sees which account is used and can try again from there if the login is refused.
void LoginProxy::UI_RapidTry() {
    m_Login = {Engine::DeviceId(), m_QuickTryPassword};
    ShowLoginPanel(m_Login);
    Req_Login();
}

void LoginProxy::UI_ShowRegister() {
    UIAdmin::SetVisible<LoginPanel>(false);
    UIAdmin::SetVisible<RegisterPanel>(true);
}

// Shows the login panel again without loading the stored account, unlike Active_LoginPanel, and
// without starting the music anew.
void LoginProxy::UI_RegisterExit() {
    UIAdmin::SetVisible<RegisterPanel>(false);
    UIAdmin::SetVisible<LoginPanel>(true);
}

void LoginProxy::UI_DoRegister(const VekMVC::Notification& note) {
    const auto& fields = *note.getBodyAs<RegisterPanel::Fields>();
    // The connection is made before Req_Register checks the fields, so even input that is then
    // refused has opened it. If it cannot be made, the fields are not looked at.
    if (!ConnectRegisterServer()) return;
    Req_Register(fields.at(RegisterPanel::TF_NAME), fields.at(RegisterPanel::TF_PASSWORD),
                 fields.at(RegisterPanel::TF_EMAIL));
}

#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ProtoCommon/ProtoLogin.pb.h"
#include "ProtoCommon/ProtoSelectChar.pb.h"
#include "Proxy/Login/StoredAccount.h"
#include "VekMVC/Command.h"
#include "VekMVC/Proxy.h"

namespace NET {
enum class LinkFault;
}

/// Takes the player from the login screen into the world: account, zone, character. After a lost connection it walks
/// the same road unattended (a re-join), and any failure on it ends at the login screen.
class LoginProxy : public VekMVC::Proxy, public Vek::Singleton<LoginProxy> {
public:
    /// Runs `EnterGameCommand`. Body: a `pb::RequestEnterGame`.
    static inline const int ENTER_GAME = NextCMDEventId();
    static constexpr int ms_RecommendGroup = 0;
    static constexpr const char* kLoginMusic = "music/login.mp3";

    LoginProxy();

    void Configure(std::string loginHost, std::string quickTryPassword);
    void Active_LoginPanel();
    /// Starts a re-join of the last zone and character.
    void AutoJoinGame();

    void Req_UserCharList();
    void Req_EnterGame(const pb::RequestEnterGame& request);
    /// Follows every map load and every re-join; the server then sends what stands on the map.
    void Req_StartGame();

    void Update(float dt) override;
    void onLogout() override;

private:
    static constexpr int kProtocolVersion = 145;
    static constexpr uint16_t kLoginPort = 7102;
    static constexpr int kNoSelection = -1;

    /// The server at the other end of the link, to name it to the player.
    enum class Endpoint { Login, Zone };

    void RegisterProtocol();
    void RegisterObservers();
    /// Tells the player when there is no connection to send on.
    void Send(const google::protobuf::Message& request);
    /// Shows why the road ended, after a re-join has gone back to the login screen.
    void Fail(const std::string& reason);

    // The link: LoginProxyLink.cpp
    /// False when it fails, which the player has then been told.
    bool Connect(Endpoint endpoint, const std::string& host, uint16_t port);
    /// Whether the screen, the wait or the re-join that is under way needs the link.
    bool NeedsLink() const;
    /// Names the server and what became of the link to it, back at the login screen.
    void ReportLink(NET::LinkFault fault);

    // The account: LoginProxy.cpp
    bool ConnectLoginServer() { return Connect(Endpoint::Login, m_LoginHost, kLoginPort); }
    /// Accounts are made at the login endpoint.
    bool ConnectRegisterServer() { return ConnectLoginServer(); }
    void Req_Login();
    void Req_Register(const std::string& account, const std::string& password, const std::string& email);
    void handleResponseLogin(const pb::ResponseLogin& response);
    void handleResponseRegister(const pb::ResponseRegister& response);
    void UI_Login(const VekMVC::Notification& note);
    void UI_RapidTry();
    void UI_ShowRegister();
    void UI_RegisterExit();
    void UI_DoRegister(const VekMVC::Notification& note);

    // Zones: LoginProxyZones.cpp
    void StoreZones(const pb::ResponseLogin& response);
    void ShowZones(int lastZoneId);
    const pb::ZoneInfo* GetRecommondVaildZone() const;
    void RefreshZoneGroups();
    void RefreshServers(int groupId);
    void Req_EnterServer(int zoneId);
    void handleResponseEnterServer(const pb::ResponseEnterServer& response);
    void UI_SelectZoneGroup(const VekMVC::Notification& note);
    void UI_EnterServer(const VekMVC::Notification& note);
    void UI_EnterLastLogin(const VekMVC::Notification& note);
    void UI_ExitZonePanel();

    // Characters: LoginProxyRoles.cpp
    const pb::SelectCharInfo* GetSelectInfoByIndex(int index) const;
    void ShowRoles();
    void RefreshSelectedRole();
    void RefreshCreateRole();
    void Req_CreateCharacter(const std::string& name);
    bool Req_DeleteCharacter(void* charId);
    void handleResponseGetCharList(const pb::ResponseGetCharList& response);
    void handleResponseCreateChar(const pb::ResponseCreateChar& response);
    void handleResponseDeleteChar(const pb::ResponseDeleteChar& response);
    void UI_SelectRole(const VekMVC::Notification& note);
    void UI_DeleteRole();
    void UI_ExitSelectPanel();
    void UI_ShowCreateRole();
    void UI_SelectProfession(const VekMVC::Notification& note);
    void UI_SelectCampGroup(const VekMVC::Notification& note);
    void UI_CreateRole(const VekMVC::Notification& note);
    void UI_CreateRole_RandomName();
    void UI_ExitCreatePanel();

    // Entering the world: LoginProxyEnter.cpp
    void UI_EnterGame();
    void handleResponseEnterGame(const pb::ResponseEnterGame& response);
    void handleResponseStartGame();
    void PlaceLead(const pb::CharBase& base);
    void HandOverCharacter(const pb::ResponseEnterGame& response, int charId);

    std::string m_LoginHost;
    Endpoint m_Endpoint = Endpoint::Login;
    std::string m_EndpointAddress;  ///< "host:port"
    std::string m_QuickTryPassword;
    StoredAccount m_Login;
    StoredAccount m_Registration;
    uint32_t m_LoginKey = 0;

    std::map<int, pb::ZoneInfo> m_Zones;
    std::map<int, std::vector<const pb::ZoneInfo*>> m_ZoneGroups;  ///< The tabs; they point into `m_Zones`.
    std::map<int, pb::ZoneCharInfo> m_ZoneCharacters;
    int m_LastZone = -1;

    std::vector<pb::SelectCharInfo> m_Characters;
    int m_SelectedCharacter = kNoSelection;
    int m_NewRace = 0;
    int m_NewCountry = 0;

    bool m_Rejoining = false;
    /// Once in a run, at the first login whose account could not be saved.
    bool m_ToldNothingIsRemembered = false;
    /// From the enter-game answer to the start-game answer: no login screen is up, and the game has not begun.
    bool m_AwaitingStart = false;
};

class EnterGameCommand : public VekMVC::Command {
public:
    void execute(const VekMVC::Notification& note) override;
};

#pragma once

#include "ProtoCommon/ProtoLogin.pb.h"
#include "Server/Feature.h"

namespace Server {

/// Accounts and the list of zones. An unknown account is made at its first login.
class LoginRules : public Feature {
public:
    explicit LoginRules(Game& game);

    /// A test may change them.
    std::vector<pb::ZoneInfo>& Zones() { return m_Zones; }

private:
    pb::ResponseRegister OnRegister(Session&, const pb::RequestRegister& request);
    pb::ResponseLogin OnLogin(Session& session, const pb::RequestLogin& request);
    pb::ResponseEnterServer OnEnterServer(Session&, const pb::RequestEnterServer& request);

    void AddZone(const char* name, int group, pb::ZoneInfo::ZoneState state, pb::ZoneInfo::ZoneFlag flag);
    bool IsOpen(int zoneId) const;
    void ListCharacters(const Account& account, pb::ResponseLogin& answer) const;

    std::vector<pb::ZoneInfo> m_Zones;
};

}  // namespace Server

#pragma once

#include <cstdint>

#include "ProtoCommon/ProtoSelectChar.pb.h"
#include "Server/Feature.h"

namespace Server {

/// An account's characters in a zone, and the way of one of them into the game and out again.
class CharacterRules : public Feature {
public:
    explicit CharacterRules(Game& game);

private:
    pb::ResponseGetCharList OnList(Session& session, const pb::RequestGetCharList& request);
    pb::ResponseCreateChar OnCreate(Session& session, const pb::RequestCreateChar& request);
    pb::ResponseDeleteChar OnDelete(Session& session, const pb::RequestDeleteChar& request);
    void OnEnterGame(Session& session, const pb::RequestEnterGame& request);
    pb::ResponseStartGame OnStartGame(Character& character, const pb::RequestStartGame&);
    pb::ResponseLogout OnLogout(Session& session, const pb::RequestLogout& request);
    void OnSaveSetting(Character& character, const pb::RequestSaveSetting& request);
    pb::ResponseCheckPing OnPing(Session&, const pb::RequestCheckPing& request);

    /// Null unless the session may play that character.
    Character* FindOwn(const Session& session, int characterId);

    std::uint64_t m_Entries = 0;
};

}  // namespace Server

#pragma once

#include <optional>
#include <type_traits>

#include "ProtoCommon/ProtoMsgType.pb.h"
#include "Server/Events.h"
#include "Server/Game.h"

namespace Server {

/// The `result` of an answer whose schema names no codes.
inline constexpr int kSuccess = 0;
inline constexpr int kRefused = 1;

/// An answer that holds only a result: `return Result<pb::ResponseWriteMail>(kRefused)`.
template <class Answer, class Code>
Answer Result(Code code) {
    Answer answer;
    answer.set_result(code);
    return answer;
}

/// The rules of one part of the game. Its constructor names the requests it handles, it overrides the events it needs,
/// and it has a line in Features.cpp. It keeps what it knows of a character in `Character::State`.
class Feature : public Events {
protected:
    explicit Feature(Game& game) : m_Game(game) {}

    /// `Handle(pb::MSG_MAIL, pb::OP_READ_MAIL, &MailRules::OnRead)`, for a method such as
    ///
    ///     pb::ResponseReadMail OnRead(Character& reader, const pb::RequestReadMail& request);
    ///
    /// What it returns goes back under the request's id, after everything it has sent. It may also return an optional
    /// answer, or void. A method that takes a `Character` never sees a client that is not in the game; one that takes a
    /// `Session` sees all. An id has one handler.
    template <class T, class Answer, class Sender, class Request>
    void Handle(int type, int op, Answer (T::*method)(Sender&, const Request&)) {
        const auto handler = [=, this](Session& session, const Message& request) {
            Sender* sender = SenderOf<Sender>(session);
            if (!sender) return;
            const auto call = [&] {
                return (static_cast<T*>(this)->*method)(*sender, static_cast<const Request&>(request));
            };
            if constexpr (std::is_void_v<Answer>) {
                call();
            } else if (const auto answer = std::optional(call())) {
                m_Game.Send(session, type, op, *answer);
            }
        };
        m_Game.AddRoute(NET::MakeCommandId(type, op), Request::default_instance(), handler);
    }

    Game& m_Game;

private:
    template <class Sender>
    static Sender* SenderOf(Session& session) {
        if constexpr (std::is_same_v<std::remove_const_t<Sender>, Session>) {
            return &session;
        } else {
            return session.character;
        }
    }
};

/// Adds every feature to a new game.
void AddFeatures(Game& game);

}  // namespace Server

/*
 * Checks how incoming packets find their handlers and how outgoing requests find their command
 * ids. A proxy binds its handlers in its constructor, and the tests then pass raw packets to the
 * dispatcher and look at what the proxy recorded and what was logged. The tables are shared by the
 * whole process, so the fixture empties the handlers after each test.
 */
#include <gmock/gmock.h>

#include "Net/Dispatch.h"
#include "ProtoCommon/ProtoLogin.pb.h"
#include "ProtoCommon/ProtoMsgType.pb.h"
#include "Tests/Support/LogCapture.h"
#include "VekMVC/Proxy.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

// One number for each pair of message type and operation that the proxy binds below.
constexpr NET::CommandId kRegister = 0x3401;
constexpr NET::CommandId kLogin = 0x3402;

// Records what reaches it. Answers are kept in serialised form, so a test can compare them byte by
// byte.
class WiredProxy : public VekMVC::Proxy {
public:
    WiredProxy() {
        RegisterRequest<pb::RequestLogin>(pb::MSG_LOGIN, pb::OP_LOGIN_LOGIN);
        BindHandler(pb::MSG_LOGIN, pb::OP_LOGIN_LOGIN, &WiredProxy::handleResponseLogin);
        // This handler takes no message, so the body of its packet is never parsed.
        BindHandler(pb::MSG_LOGIN, pb::OP_LOGIN_REGISTER, &WiredProxy::handleResponseRegister);
    }

    void handleResponseLogin(const pb::ResponseLogin& answer) { logins.push_back(answer.SerializeAsString()); }
    void handleResponseRegister() { ++registrations; }
    bool handleRaw(const EventArgs&) { return true; }

    std::vector<std::string> logins;
    int registrations = 0;
};

class Dispatch : public testing::Test {
protected:
    // The bound handlers point at m_Proxy. The destructor's body runs before the members go, so no
    // binding outlives the proxy.
    ~Dispatch() override { releaseMsgHandler(); }

    LogCapture m_Log;
    WiredProxy m_Proxy;
};

TEST_F(Dispatch, AHandlerGetsItsMessageWithoutUnknownFields) {
    dispatchPacket({kLogin, ""});
    dispatchPacket({0x3499, "nobody listens"});
    dispatchPacket({kLogin, "\x08\x63\x78\x01"});          // A result without a name, and field 15.
    dispatchPacket({kLogin, "\x1A\x04\x08\x07\x78\x01"});  // Field 15 inside a zone.
    // The unknown field is gone at both levels. In the last message the zone's own length drops
    // from 4 to 2 as well.
    EXPECT_THAT(m_Proxy.logins, ElementsAre("", "\x08\x63", "\x1A\x02\x08\x07"));
    EXPECT_THAT(m_Log.TakeErrors(), IsEmpty());
}

TEST_F(Dispatch, ACutBodyReachesOnlyAHandlerThatNeverParses) {
    // A field's tag with its value cut off, which cannot be parsed.
    dispatchPacket({kLogin, "\x08"});
    dispatchPacket({kRegister, "\x08"});
    EXPECT_THAT(m_Proxy.logins, IsEmpty());
    EXPECT_EQ(m_Proxy.registrations, 1);
    EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr("pb.ResponseLogin")));
}

TEST_F(Dispatch, TheFirstBindingOfAnIdWins) {
    // This handler fails the test if it ever replaces the first one.
    bindPlainHandler(kRegister, [] { FAIL(); });
    // All four are refused without a log line: the one error expected below belongs to the binding
    // of 0x3401 above.
    EXPECT_FALSE(bindMsgHandler(0xFFFF, nullptr, std::make_unique<Subscriber>(&WiredProxy::handleRaw, &m_Proxy)));
    EXPECT_FALSE(bindMsgHandler(0x3403, nullptr, std::make_unique<Subscriber>(nullptr)));
    EXPECT_FALSE(bindMsgHandler(kLogin, nullptr, std::make_unique<Subscriber>(nullptr)));
    EXPECT_FALSE(bindMsgHandler(kLogin, nullptr, nullptr));
    dispatchPacket({kRegister, ""});

    EXPECT_EQ(m_Proxy.registrations, 1);
    EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr("0x3401")));
    // The handler without a message is listed with no prototype.
    EXPECT_THAT(getBoundCommands(),
                ElementsAre(Pair(kRegister, nullptr), Pair(kLogin, &pb::ResponseLogin::default_instance())));
    releaseMsgHandler();
    EXPECT_EQ(getMsgHandler(kLogin), nullptr);
}

TEST_F(Dispatch, TheLastRegistrationOfARequestWins) {
    EXPECT_EQ(findCmdByMsgName("pb.RequestLogin").command, kLogin);
    regProtoMsg(0x3403, pb::RequestLogin());
    EXPECT_THAT(getRegisteredRequests(), testing::Contains(Pair("pb.RequestLogin", 0x3403)));
    // An unknown name yields command 0, not an error.
    EXPECT_EQ(findCmdByMsgName("pb.Unknown").command, 0);
    EXPECT_FALSE(m_Proxy.SendCmd(pb::RequestLogin())) << "there is no connection";
}

}  // namespace

/*
 * Carries received packets to the handlers bound to their command ids. Each frame
 * handlerSocketPacket empties the socket's queue through dispatchPacket, which looks up the
 * subscriber and calls it with the raw body. The two bind functions wrap a plain function into
 * such a subscriber, which either parses the body into a message first or ignores it.
 */
#include "Net/Dispatch.h"

#include <google/protobuf/message.h>

#include "Engine/Base/Log.h"
#include "Net/GameSocket.h"

using google::protobuf::Message;

namespace {

using Function = std::function<bool(const EventArgs&)>;

class FunctionHandler : public FunctorBase {
public:
    explicit FunctionHandler(Function function) : m_Function(std::move(function)) {}
    bool operator()(const EventArgs& args) override { return m_Function(args); }

private:
    Function m_Function;
};

void Bind(NET::CommandId command, const Message* type, Function function) {
    auto subscriber = std::make_unique<Subscriber>(std::make_unique<FunctionHandler>(std::move(function)));
    if (!bindMsgHandler(command, type, std::move(subscriber))) {
        Engine::LogError("Command {:#06x} cannot take another handler", command);
    }
}

}  // namespace

void handlerSocketPacket() {
    while (const auto packet = NET::GameSocket::getInstance()->popPacket()) dispatchPacket(*packet);
}

// A packet without a handler is dropped in silence, and what a handler returns is not looked at.
void dispatchPacket(const NET::stNetPacket& packet) {
    if (const Subscriber* subscriber = getMsgHandler(packet.command)) {
        (*subscriber->Functor())(NetEventArgs(packet.body.data(), static_cast<std::uint16_t>(packet.body.size())));
    }
}

bool Event2Proto(const EventArgs& args, Message& message) {
    // The cast is unchecked, so args must be a NetEventArgs, as dispatchPacket passes.
    const auto& body = static_cast<const NetEventArgs&>(args);
    if (!message.ParseFromArray(body.data, body.size)) return false;
    message.DiscardUnknownFields();
    return true;
}

void bindParsingHandler(NET::CommandId command, const Message& type, std::function<void(const Message&)> handler) {
    // The lambda keeps a reference to type, which therefore has to live as long as the binding.
    Bind(command, &type, [command, &type, handler = std::move(handler)](const EventArgs& args) {
        const std::unique_ptr<Message> message(type.New());
        if (!Event2Proto(args, *message)) {
            Engine::LogError("Dropped command {:#06x}: its body is not a valid {}", command, type.GetTypeName());
            return false;
        }
        // The message lives only for this call; a handler that needs it later has to copy it.
        handler(*message);
        return true;
    });
}

void bindPlainHandler(NET::CommandId command, std::function<void()> handler) {
    Bind(command, nullptr, [handler = std::move(handler)](const EventArgs&) {
        handler();
        return true;
    });
}

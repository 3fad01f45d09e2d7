/*
 * Finds the command id for a message name when sending, and the handler for a command id when
 * receiving. Both tables belong to the file and not to an object, so an entry stays until it is
 * replaced or cleared.
 */
#include "Net/CommandRegistry.h"

#include <google/protobuf/message.h>

namespace {

constexpr NET::CommandId kNeverBound = 0xFFFF;

struct Binding {
    const google::protobuf::Message* type;
    std::unique_ptr<Subscriber> subscriber;
};

std::map<std::string, NET::CommandId> cmdMap;
std::map<NET::CommandId, Binding> sMsgHandlerFunction;

}  // namespace

void regProtoMsg(NET::CommandId command, const google::protobuf::Message& type) {
    // Registering a type again replaces its id, whereas a bound handler keeps its place.
    cmdMap[type.GetTypeName()] = command;
}

NET::PacketHeader findCmdByMsgName(const std::string& name) {
    const auto found = cmdMap.find(name);
    return found == cmdMap.end() ? NET::PacketHeader{} : NET::PacketHeader{.command = found->second};
}

bool bindMsgHandler(NET::CommandId command, const google::protobuf::Message* type,
                    std::unique_ptr<Subscriber> subscriber) {
    if (command == kNeverBound || !subscriber || !subscriber->Functor()) return false;
    // An existing binding is left alone; the refused subscriber is then destroyed with the
    // temporary Binding.
    return sMsgHandlerFunction.try_emplace(command, Binding{type, std::move(subscriber)}).second;
}

const Subscriber* getMsgHandler(NET::CommandId command) {
    const auto found = sMsgHandlerFunction.find(command);
    return found == sMsgHandlerFunction.end() ? nullptr : found->second.subscriber.get();
}

void releaseMsgHandler() {
    // Destroys the subscribers, even one whose handler is still running. The request ids in cmdMap
    // stay.
    sMsgHandlerFunction.clear();
}

const std::map<std::string, NET::CommandId>& getRegisteredRequests() {
    return cmdMap;
}

std::map<NET::CommandId, const google::protobuf::Message*> getBoundCommands() {
    std::map<NET::CommandId, const google::protobuf::Message*> types;
    for (const auto& [command, binding] : sMsgHandlerFunction) types[command] = binding.type;
    return types;
}

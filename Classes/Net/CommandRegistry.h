#pragma once

#include <map>
#include <memory>
#include <string>

#include "Net/Packet.h"
#include "Vek/Subscriber.h"

namespace google::protobuf {
class Message;
}

// The two tables that connect command ids to code: from a request's type to its id, and from a received id to its
// handler. Proxies fill them through `RegisterRequest` and `BindHandler`. Game thread only.

/// Messages of this type are sent under `command` from now on.
void regProtoMsg(NET::CommandId command, const google::protobuf::Message& type);

/// The header for a full type name such as "pb.RequestLogin", without a length; all zero for an unregistered name.
NET::PacketHeader findCmdByMsgName(const std::string& name);

/// The first binding of an id wins; 0xFFFF and a subscriber without a functor are refused. `type` is the default
/// instance of the message that the handler parses, null when it parses none.
bool bindMsgHandler(NET::CommandId command, const google::protobuf::Message* type,
                    std::unique_ptr<Subscriber> subscriber);

/// Null when nothing is bound.
const Subscriber* getMsgHandler(NET::CommandId command);

/// Unbinds everything. Not to be called from a handler.
void releaseMsgHandler();

/// The ids of the requests, by full type name.
const std::map<std::string, NET::CommandId>& getRegisteredRequests();

/// The bound ids, each with the `type` it was bound with.
std::map<NET::CommandId, const google::protobuf::Message*> getBoundCommands();

#pragma once

#include <functional>

#include "Net/CommandRegistry.h"

/// Once a frame: hands every received packet to its handler, in the order of arrival.
void handlerSocketPacket();

/// Runs the handler bound to the packet's id, if there is one.
void dispatchPacket(const NET::stNetPacket& packet);

/// Parses the body of a `NetEventArgs`, dropping the fields that the schema does not define.
bool Event2Proto(const EventArgs& args, google::protobuf::Message& message);

/// Binds a handler that is given the body parsed as a message of `type`, a default instance. A body that does not
/// parse is logged and never reaches it: half an answer would read as success. Binding an id twice is logged too.
void bindParsingHandler(NET::CommandId command, const google::protobuf::Message& type,
                        std::function<void(const google::protobuf::Message&)> handler);

/// Binds a handler that only needs to know that the message came, whatever its body.
void bindPlainHandler(NET::CommandId command, std::function<void()> handler);

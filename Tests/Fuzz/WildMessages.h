#pragma once

#include <fuzzer/FuzzedDataProvider.h>
#include <google/protobuf/message.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Server {
class Game;
}

/// Fills messages with values that a server could send and never should. Extremes alone would mostly be turned away
/// at the first lookup, so they are mixed with the ids and names of things that exist.
class WildMessages {
public:
    explicit WildMessages(Server::Game& game);

    void Fill(google::protobuf::Message& message, FuzzedDataProvider& input, int depth = 0) const;
    std::string Words(FuzzedDataProvider& input) const;

private:
    void AddValue(google::protobuf::Message& message, const google::protobuf::FieldDescriptor& field,
                  FuzzedDataProvider& input, int depth) const;
    int64_t Number(const std::string& fieldName, FuzzedDataProvider& input) const;

    /// By a piece of the names of the fields that they suit. The empty piece suits all.
    std::multimap<std::string, std::vector<int>, std::greater<>> m_KnownIds;
    std::vector<std::string> m_Words;
};

#pragma once

#include "ProtoCommon/ProtoDailySign.pb.h"
#include "Server/Feature.h"

namespace Server {

/// A month of daily awards, one a day by the server's calendar. Every sign is answered by the state, pushed.
class DailySignRules : public Feature {
public:
    static constexpr int kDays = 30;

    explicit DailySignRules(Game& game);

private:
    void OnArrived(Character& character) override;
    void OnTick(double seconds) override;

    void OnSign(Character& character, const pb::RequestDailySignSign& request);
    void Push(Character& character);
    std::int64_t Today() const;
};

}  // namespace Server

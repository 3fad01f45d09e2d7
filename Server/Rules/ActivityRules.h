#pragma once

#include <map>
#include <optional>

#include "ProtoCommon/ProtoActivity.pb.h"
#include "Server/Feature.h"

namespace Server {

/// The timed events and their schedules, which are the server's own. The counts start again each day, and the button
/// of the events is marked while an award waits.
class ActivityRules : public Feature {
public:
    explicit ActivityRules(Game& game);

    /// Replaces the schedule of the event with that id.
    void SetSchedule(const pb::ActivityTimeInfo& schedule);
    bool IsOpen(const pb::ActivityTimeInfo& schedule);

private:
    void OnArrived(Character& character) override;

    pb::ResponseGetActivityList OnList(Character& character, const pb::RequestGetActivityList&);
    std::optional<pb::ResponseTakeActivityAward> OnTake(Character& character,
                                                        const pb::RequestTakeActivityAward& request);
    void OnJoin(Character& character, const pb::RequestJoinActivity& request);

    /// How often the character has done it today; null when the event cannot be done now.
    int* Attempt(Character& character, int id, bool takesAward);
    std::map<int, int>& CountsOf(Character& character);
    void UpdatePrompt(Character& character);

    std::map<int, pb::ActivityTimeInfo> m_Schedules;
};

}  // namespace Server

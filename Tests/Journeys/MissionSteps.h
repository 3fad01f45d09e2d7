#pragma once

#include <string>

#include "Tests/Journeys/WorldSteps.h"
#include "Tests/Support/WidgetPath.h"

/// The tracker, the brief and the tutorial's arrow.
class MissionSteps : public WorldJourney {
protected:
    static constexpr const char* kBriefButton = "BriefMission/root/fun0";

    static std::string TrackerRow(int index) { return "QuickView/side/fenceroot/" + std::to_string(index); }
    /// Two lines a mission.
    static std::vector<std::string> Tracker() {
        std::vector<std::string> lines;
        const auto isRow = [](int row) {
            return IsShown(TrackerRow(row)) && WidgetPath::Find(TrackerRow(row))->Name() == std::to_string(row);
        };
        for (int row = 0; isRow(row); ++row) {
            for (const char* line : {"/name", "/info"})
                lines.push_back(WidgetPath::Find(TrackerRow(row) + line)->ShownText());
        }
        return lines;
    }

    /// The path of the widget that carries the arrow; empty when no arrow is on the screen.
    static std::string ArrowTarget() {
        for (const auto& [path, widget] : WidgetPath::ListDrawn()) {
            if (widget->Name() == "guidearrow") return path.substr(0, path.rfind('/'));
        }
        return {};
    }

    /// Before `EnterWorld`.
    void GiveMission(int id, pb::MissionData::State state = pb::MissionData::UNCOMPLETE) {
        pb::MissionData& record = *Hero().records.add_missions();
        record.set_id(id);
        record.set_state(state);
    }

    /// As the server has it; UNACCEPT when it has no record.
    pb::MissionData::State StateOf(int id) {
        for (const pb::MissionData& record : Hero().records.missions()) {
            if (record.id() == id) return record.state();
        }
        return pb::MissionData::UNACCEPT;
    }
};

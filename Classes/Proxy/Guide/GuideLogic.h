#pragma once

#include <memory>

#include "VekMVC/Proxy.h"

class FGuideTask;

/// The tutorial. Some early missions have a guide, which points the arrow at what to press next; this starts one guide
/// at a time and tells it what happens.
class GuideLogic : public VekMVC::Proxy, public Vek::Singleton<GuideLogic> {
public:
    GuideLogic();
    ~GuideLogic() override;

    // The first two may start a guide, and are repeated whenever the tracker is redrawn.
    void Event_GetMission(int id);
    void Event_CompleteMission(int id);
    /// Handed in or given up: the end of its guide.
    void Event_CloseMission(int id);

    void Event_ShowShortCutMainBtn();
    void Event_HideShortCutMainBtn();
    void Event_UpdatePackage();
    void Event_BagPageChange();
    void Event_IntensifyPageChange(int page);

    void onLogout() override { GuideOver(); }

private:
    void CheckCreateGuideTask(int id);
    bool IsGuiding(int id) const;
    /// Deletes the guide and takes its arrow away.
    void GuideOver();

    void Scene_SelectUnit(const VekMVC::Notification& note);
    void Panel_Open(const VekMVC::Notification& note);
    void Panel_Close(const VekMVC::Notification& note);

    std::unique_ptr<FGuideTask> m_Task;
};

#pragma once

#include <set>
#include <utility>

#include "Proxy/Guide/FGuideTask.h"

/// What the guides that begin in the bag share: they lead through the menu to the bag, to the first item of one of
/// their types and to a button of its tooltip, and once the mission is complete, back to the tracker.
class BagItemGuide : public FGuideTask {
public:
    BagItemGuide(GuideMission mission, std::set<int> itemTypes)
        : FGuideTask(mission), m_ItemTypes(std::move(itemTypes)) {}

    void Event_GetMission() override;
    void Event_CompleteMission() override;
    void Event_OpenPanel(const std::string& name) override;
    void Event_ClosePanel(const std::string& name) override;
    void Event_ShowShortCutMainBtn() override;
    void Event_HideShortCutMainBtn() override;
    void Event_UpdatePackage() override;
    void Event_BagPageChange() override { Event_UpdatePackage(); }

protected:
    /// Compared by their order. `InWindow` is for the guides that go on to a window of their own.
    enum class Step { Created, OpenMenu, OpenBag, InBag, InWindow, Complete, HandIn };

    /// Which of the tooltip's three buttons leads on, for an item of that type.
    virtual int TooltipButton(int itemType) const = 0;
    /// Hides what would cover the tracker.
    virtual void CloseWindows();
    /// Points at the item, or at the page of the bag that holds it.
    virtual void GuideClickEquipment();

    const std::set<int> m_ItemTypes;
    Step m_Step = Step::Created;

private:
    /// The tracker, or the button that closes the window over it.
    void PointOnToMissionRow();
    void PointAtHud();
    void PointAtTooltip() const;
};

#pragma once

#include <cstdint>

#include "VekMVC/Proxy.h"

namespace pb {
class ResponseTakeVipAward;
}

/// The VIP level, which follows from all the gold the player has ever bought: its awards and its privileges.
class VipProxy : public VekMVC::Proxy, public Vek::Singleton<VipProxy> {
public:
    VipProxy();

    static int GoldToVipLevel(uint64_t gold);
    /// The lead's.
    static int GetVipLevel();

    // Each fills its page of the character window, if that is shown.
    void RefreshVip();
    void RefreshPrevilegeFunction() const;

private:
    void RefreshVipPrevilegeList() const;

    void Req_TakeVipAward(int level);
    void handleResponseTakeVipAward(const pb::ResponseTakeVipAward& response);
    void UI_CharVipFence_Charge();
    void UI_CharVipFence_GetAward();
    void UI_CharVipFence_ClickAward(const VekMVC::Notification& note);
    void UI_CharVipFence_ClickPageArrow(const VekMVC::Notification& note);
    void UI_CharPrevilegeFence_Btn(const VekMVC::Notification& note);

    /// The level whose privileges the VIP page lists.
    int m_BrowsedLevel = 0;
};

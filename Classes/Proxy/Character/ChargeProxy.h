#pragma once

#include "VekMVC/Proxy.h"

/// Shows the gifts that are promised for the first purchase of gold. It has nothing to ask of the server.
class ChargeProxy : public VekMVC::Proxy, public Vek::Singleton<ChargeProxy> {
public:
    ChargeProxy();

private:
    void RefreshFirstCharge() const;

    void UI_Main_FristCharge();
    void UI_FristCharge_Exit();
    void UI_FristCharge_Charge();
    void UI_FristCharge_ClickAward(const VekMVC::Notification& note);
};

#pragma once

#include "Vek/Singleton.h"

/// The auto-play switch.
class HangUpController : public Vek::Singleton<HangUpController> {
public:
    bool IsSettingHangUp() const { return m_Setting; }
    /// The switch is on and the map allows auto-play.
    bool IsHangUp() const;
    void SetHangUp(bool on);
    /// Starts auto-play if it applies and the lead is alive; if not, `force` makes the lead stand.
    void refreshLeadCharBehave(bool force);

private:
    bool m_Setting = true;
};

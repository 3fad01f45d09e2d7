/*
 * Holds the auto-play switch and turns it into the lead's behaviour.
 */
#include "Scene/Unit/HangUpController.h"

#include "App/GameAdmin.h"
#include "Proxy/World/SceneProxy.h"
#include "Scene/Unit/IUnit.h"
#include "Scene/Unit/LeadController.h"

bool HangUpController::IsHangUp() const {
    return m_Setting && GameAdmin::Instance()->IsCanHangUpMap();
}

void HangUpController::SetHangUp(bool on) {
    m_Setting = on;
    // Forced, so that switching off makes the lead stand instead of leaving it in auto-play.
    refreshLeadCharBehave(true);
}

void HangUpController::refreshLeadCharBehave(bool force) {
    IUnit* lead = LeadController::Instance()->GetLeadChar();
    if (lead && IsHangUp() && !SceneProxy::Instance()->IsLeadDead()) {
        lead->SwitchBehave(BEHAVE_HANG_UP);
    } else if (lead && force) {
        // Also reached with auto-play on when the lead is dead.
        lead->SwitchBehave(BEHAVE_IDLE);
    }
}

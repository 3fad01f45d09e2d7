#pragma once

#include "Scene/Task/UnitTask.h"

/// Carries out a death once the killing blow has been seen: the unit gives way to a gravestone. The lead stays, and
/// with `showRevive` is hidden and asked where to revive.
class UnitDieTask final : public UnitTask {
public:
    UnitDieTask(const UnitKEY& dead, const UnitKEY& killer, bool showRevive, float delay)
        : UnitTask(dead, delay, 0), m_Killer(killer), m_ShowRevive(showRevive) {}

private:
    void Init() override;
    void SelectNextMonster() const;
    void OfferRevival() const;

    UnitKEY m_Killer;
    bool m_ShowRevive;
};

#pragma once

#include "EngineTypes.h"
#include "Scene/Behave/BehaveType.h"
#include "Scene/Task/FTask.h"
#include "Scene/Unit/UnitKey.h"

class IUnit;

/// A task that works on a unit, and is lost when the unit leaves the map.
class UnitTask : public FTask {
protected:
    UnitTask(const UnitKEY& key, float delay, float lifetime) : FTask(delay, lifetime), m_UnitKey(key) {}

    bool CheckValidate() override;
    /// Only valid straight after a successful `CheckValidate`, as in `Init` and `Update`.
    IUnit& Unit() const { return *m_Unit; }
    const UnitKEY& GetUnitKey() const { return m_UnitKey; }

private:
    UnitKEY m_UnitKey;
    IUnit* m_Unit = nullptr;
};

/// A walk: the unit stands when it is done, but not when it is purged, since something else then takes over.
class WalkTask : public UnitTask {
public:
    void SetState(Task_State state) override;

protected:
    explicit WalkTask(const UnitKEY& key) : UnitTask(key, 0, kForever) {}

    void UpdateAnimation(Point direction);
    /// Moves the unit, and for the lead tells the server of each new tile.
    void StepTo(Point position);
};

/// Switches a unit's behaviour after a delay.
class ChangeBehaveTask final : public UnitTask {
public:
    ChangeBehaveTask(const UnitKEY& key, BehaveType behave, float delay) : UnitTask(key, delay, 0), m_Behave(behave) {}

private:
    void Init() override;

    BehaveType m_Behave;
};

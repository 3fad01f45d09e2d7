/*
 * Creates behaviour objects by looking up their type in a table of functions, and hands ownership
 * to the caller.
 */
#include "Scene/Behave/BehaveFactory.h"

#include "Scene/Behave/FightBehaves.h"
#include "Scene/Behave/MoveBehaves.h"

namespace {

// A constructor has no address to put in a table, so this wraps each one in a function of the same
// signature.
template <class Behave>
std::unique_ptr<FBehave> Creator(IUnit& unit) {
    return std::make_unique<Behave>(unit);
}

}  // namespace

// A type without an entry, such as BEHAVE_NONE, makes Create return null.
const std::map<BehaveType, std::unique_ptr<FBehave> (*)(IUnit&)> BehaveFactory::classCreator{
    {BEHAVE_IDLE, Creator<IdleBehave>},
    {BEHAVE_RUN, Creator<RunBehave>},
    {BEHAVE_ATTACK, Creator<AttackBehave>},
    {BEHAVE_AUTO_ATTACK, Creator<AutoAttackBehave>},
    {BEHAVE_MOVE_TO_UNIT, Creator<MoveToUnitBehave>},
    {BEHAVE_MOVE_TO_NPC, Creator<MoveToNPCBehave>},
    {BEHAVE_MOVE_CROSS_MAP, Creator<MoveCrossMapBehave>},
    {BEHAVE_HANG_UP, Creator<HangUpBehave>},
};

std::unique_ptr<FBehave> BehaveFactory::Create(BehaveType type, IUnit& unit) {
    const auto creator = classCreator.find(type);
    return creator != classCreator.end() ? creator->second(unit) : nullptr;
}

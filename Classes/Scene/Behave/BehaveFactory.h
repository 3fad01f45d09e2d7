#pragma once

#include <map>
#include <memory>

#include "Scene/Behave/FBehave.h"

/// Makes the behaviour object of a type.
class BehaveFactory {
public:
    /// Null for an unknown type.
    static std::unique_ptr<FBehave> Create(BehaveType type, IUnit& unit);

private:
    static const std::map<BehaveType, std::unique_ptr<FBehave> (*)(IUnit&)> classCreator;
};

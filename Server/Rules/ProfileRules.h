#pragma once

#include <optional>

#include "Server/Feature.h"

namespace Server {

/// A character's attribute points, and what other players see when they look at it.
class ProfileRules : public Feature {
public:
    explicit ProfileRules(Game& game);

private:
    pb::ResponseUseLvupPoint OnSpendPoints(Character& character, const pb::RequestUseLvupPoint& request);
    std::optional<pb::ResponseLookCharEquip> OnLook(Character& viewer, const pb::RequestLookCharEquip& request);
};

}  // namespace Server

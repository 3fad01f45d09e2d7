#pragma once

#include "Proxy/Guide/BagItemGuide.h"
#include "Proxy/Item/ItemKinds.h"

/// Has the player put on a piece of equipment, or study a book.
class UseItemGuide final : public BagItemGuide {
public:
    using BagItemGuide::BagItemGuide;

private:
    int TooltipButton(int itemType) const override { return IsSkillBook(itemType) ? 1 : 0; }
};

#pragma once

#include "Server/Rules/ItemIds.h"
#include "Server/Rules/ItemRules.h"
#include "Tests/Journeys/WorldSteps.h"

/// A journey that handles items.
class ItemSteps : public WorldJourney {
protected:
    using Texts = std::vector<std::string>;

    Server::ItemRules& Items() { return GetGame().Get<Server::ItemRules>(); }
    int CountInBag(int itemId) { return Items().Count(Hero(), itemId); }

    /// Before `EnterWorld`: the hero's bag holds just these, from slot 0.
    void PackBag(const Server::ItemRules::ItemCounts& items) {
        Hero().records.clear_bag_items();
        ASSERT_TRUE(Items().Give(Hero(), items));
    }
    /// Has the server change one of the hero's items.
    void Alter(int pkg, int slot, const std::function<void(pb::ItemData&)>& change) {
        pb::ItemData item = *Items().Find(Hero(), Server::Loc(pkg, slot));
        change(item);
        Items().Put(Hero(), pkg, item);
    }

    /// A cell of the bag page in the window that has it.
    static std::string BagCell(int cell, const std::string& window = "Bag") {
        return window + "/bg/fenceroot/slot" + std::to_string(cell);
    }
    static std::string WornSlot(int slot) { return "Bag/bg/worn/fenceroot/e" + std::to_string(slot) + "/slot"; }
    static bool IsFilled(const std::string& cell) { return IsShown(cell + "/icon"); }

    /// The titles of the tooltip's buttons, from left to right.
    Texts Actions() {
        Texts titles;
        for (const char* button : kTooltipButtons) {
            if (IsShown(button)) titles.push_back(TextOf(button));
        }
        return titles;
    }
    /// Taps the cell, then the tooltip's button with that title.
    void Choose(const std::string& cell, std::string_view title) {
        Tap(cell);
        for (const char* button : kTooltipButtons) {
            if (IsShown(button) && TextOf(button) == title) return Tap(button);
        }
        FAIL() << cell << " does not offer " << title;
    }
    void CloseTooltip() { Tap("ItemView/bk/exit"); }

private:
    static constexpr const char* kTooltipButtons[] = {"ItemView/bk/fun0",     "ItemView/bk/fun1",  "ItemView/bk/fun2",
                                                      "ItemView/bk/discard",  "ItemView/bk/tryon", "ItemView/bk/search",
                                                      "ItemView/bk/decompose"};
};

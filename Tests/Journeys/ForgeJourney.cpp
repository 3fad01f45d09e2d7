/*
 * Plays the forge through its windows: a test packs the bag, enters the world, opens the bag menu
 * and picks Upgrade or Combine on an item. Taps go to widget paths. What comes of them is read
 * both from the labels on screen and from the server's own items and character. Requests sent by
 * the client are counted too, since a tap that must be refused on the spot shows up as a count
 * that does not rise. Page and recipe paths resolve just while their window is open, so the order
 * of taps matters.
 */
#include <algorithm>

#include "ProtoCommon/ProtoEquipUpgrade.pb.h"
#include "Store/UpgradeTables.h"
#include "Tests/Journeys/ItemSteps.h"

namespace {

using namespace Server::Item;
using Server::kBag;

constexpr int kWeaponSlot = 2;

// The tabs of the forge share one path prefix. A name such as groove0 therefore means the widget
// of whichever tab Turn tapped last.
class ForgeJourney : public ItemSteps {
protected:
    static std::string Page(const std::string& path) { return "Intensify/bg/fenceroot/" + path; }
    static std::string Recipe(const std::string& path) { return "GemComposite/bg/fenceroot/" + path; }
    void Turn(int page) { Tap("Intensify/bg/pagebk/page" + std::to_string(page)); }
    // Reads the server's copy, not the client's. The slot must hold an item, because the result of
    // the search is dereferenced at once.
    const pb::EquipInfo& Piece(int pkg, int slot) { return Items().Find(Hero(), Server::Loc(pkg, slot))->equip_info(); }
    // Writes the star straight into the server's item, so no upgrade request is sent and the
    // counts of sent requests stay those of the taps.
    void SetStar(int slot, int star) {
        Alter(kBag, slot, [star](pb::ItemData& item) { item.mutable_equip_info()->set_star(star); });
        Settle();
    }
};

TEST_F(ForgeJourney, AWornSwordGainsAStarGroovesAndGems) {
    PackBag({{kSword, 1}, {kForgeStone, 1}, {kChisel, 3}, {kRuby, 3}});
    EnterWorld();
    OpenMenu(kBagMenu);
    Choose(BagCell(0), "Equip");
    const int attack = Hero().stats.attack;
    Choose(WornSlot(kWeaponSlot), "Upgrade");
    EXPECT_EQ(TextOf(Page("consume/count")), "1/1");
    EXPECT_EQ(TextOf(Page("consume/countnote")), "In bag / needed");
    Tap(Page("upgrade"));
    EXPECT_THAT(Toasts(), Contains("The upgrade succeeded!"));
    EXPECT_EQ(TextOf(Page("star")), "+1");
    EXPECT_THAT(TextsOf(Page("attribute0")), ElementsAre("Attack + 7", "Attack + 9"));
    EXPECT_FALSE(IsShown(Page("attribute1")));
    EXPECT_THAT(TextsOf(Page("char_moneybk")), ElementsAre("4", "98", "00"));
    // The single stone went into the first upgrade. This tap is refused by the client itself, so
    // the count of requests stays at one.
    Tap(Page("upgrade"));
    EXPECT_THAT(Toasts(), Contains("You lack the materials."));
    EXPECT_THAT(Sent<pb::RequestUpgradeEquip>(), SizeIs(1));

    Turn(1);
    Tap(Page("open"));
    Wait(4);
    Shot("intensify_groove_fence");
    // A tap opens one groove: after two, groove1 is open but empty and groove2 is still closed,
    // which the two toasts tell apart.
    Tap(Page("open"));
    Tap(Page("groove1"));
    EXPECT_THAT(Toasts(), Contains("This groove is empty."));
    Tap(Page("groove2"));
    EXPECT_THAT(Toasts(), Contains("This groove is not open yet."));

    Turn(2);
    // The inlay page lists gems alone, so the rubies, packed fourth in the bag, stand in its first
    // cell.
    const std::string gems = Page("fenceroot/slot0");
    Choose(gems, "Inlay");
    Wait(4);
    Shot("intensify_inlay_fence");
    Choose(gems, "Inlay");
    // Two grooves are open, so the third ruby finds no place and stays in the bag.
    Choose(gems, "Inlay");
    EXPECT_THAT(Toasts(), Contains("This piece has no empty groove."));
    EXPECT_THAT(Piece(Server::kWorn, kWeaponSlot).grooves(), ElementsAre(kRuby, kRuby));
    Choose(Page("groove1"), "Take out");
    // Taking a gem out leaves a 0 in its place: the groove stays open and the list keeps its
    // length. The bag then holds 3 - 2 + 1 = 2 rubies.
    EXPECT_THAT(Piece(Server::kWorn, kWeaponSlot).grooves(), ElementsAre(kRuby, 0));
    EXPECT_EQ(TextOf(gems + "/count"), "2");
    Turn(1);
    Tap(Page("groove0"));
    EXPECT_THAT(Actions(), IsEmpty()) << "only the inlay page takes gems out";
    CloseTooltip();
    Turn(2);
    Choose(Page("groove0"), "Destroy");
    EXPECT_FALSE(IsFilled(Page("groove0")));
    // A destroyed gem does not come back, so the count stays at 2.
    EXPECT_EQ(CountInBag(kRuby), 2);

    Tap("Intensify/bg/exit");
    EXPECT_TRUE(IsFilled(BagCell(3))) << "the bag is back, and unfiltered";
    EXPECT_EQ(TextOf(WornSlot(kWeaponSlot) + "/text2"), "+1");
    // Both grooves are empty again, which leaves the star to account for the gain.
    EXPECT_GT(Hero().stats.attack, attack);
}

// The forge, the tooltip, the bag and Power all count the same star the same way.
TEST_F(ForgeJourney, EveryStarGivesTheGainThatTheForgePromises) {
    constexpr int kStars = 3;  // the sure ones
    PackBag({{kSword, 1}, {kForgeStone, 10}});
    EnterWorld();
    OpenMenu(kBagMenu);
    Choose(BagCell(0), "Equip");
    // Parses what follows the last plus or colon: "Attack + 7" gives 7, as stoi skips the blank.
    // With neither sign, npos + 1 wraps to 0 and the whole line is parsed.
    const auto amountIn = [](const std::string& line) { return std::stoi(line.substr(line.find_last_of("+:") + 1)); };
    // Taken with the unimproved sword already worn, so later differences hold the stars' share
    // alone.
    const int baseAttack = Hero().stats.attack;
    const int basePower = amountIn(TextOf("Bag/bg/worn/fenceroot/ability"));
    for (int star = 1; star <= kStars; ++star) {
        SCOPED_TRACE("to +" + std::to_string(star));
        Choose(WornSlot(kWeaponSlot), "Upgrade");
        const Texts preview = TextsOf(Page("attribute0"));
        ASSERT_THAT(preview, SizeIs(2));
        const int gain = amountIn(preview[1]) - amountIn(preview[0]);
        EXPECT_GT(gain, 0) << preview[0] << " -> " << preview[1];
        // The forge promises the step from the present star, so the comparison needs the attack
        // just before this upgrade, while baseAttack serves the tooltip's running total.
        const int attack = Hero().stats.attack;
        Tap(Page("upgrade"));
        ASSERT_EQ(Piece(Server::kWorn, kWeaponSlot).star(), star);
        if (star == 1) {
            Wait(4);
            Shot("intensify_upgrade_gain");
        }
        Tap("Intensify/bg/exit");

        EXPECT_EQ(Hero().stats.attack, attack + gain);
        EXPECT_EQ(TextOf("Bag/bg/property/v0"), std::to_string(Hero().stats.attack));
        Tap(WornSlot(kWeaponSlot));
        const Texts tooltip = TextsOf("ItemView/bk/content");
        if (star == 1) Shot("item_view_upgraded");
        CloseTooltip();
        const auto line = [&](const std::string& start) {
            const auto found = std::find_if(tooltip.begin(), tooltip.end(),
                                            [&](const std::string& text) { return text.starts_with(start); });
            // A missing line yields -1, which fails the checks below instead of passing as no
            // gain.
            return found == tooltip.end() ? -1 : amountIn(*found);
        };
        // The tooltip sums the stars so far. The first step from 7 to 9 must read as 2 here, and
        // later steps add to it.
        EXPECT_EQ(line("Attack+"), Hero().stats.attack - baseAttack) << testing::PrintToString(tooltip);
        EXPECT_GT(line("Upgrade power:"), 0);
        EXPECT_EQ(amountIn(TextOf("Bag/bg/worn/fenceroot/ability")), basePower + line("Upgrade power:"));
    }
}

TEST_F(ForgeJourney, HighStarsAreRiskyAndTheLastEndsTheWork) {
    PackBag({{kPlate + 3, 1}, {kForgeStone + 3, 20}});
    EnterWorld();
    OpenMenu(kBagMenu);
    SetStar(0, 7);
    Choose(BagCell(0), "Upgrade");
    EXPECT_EQ(TextOf(Page("consume/consume_name")), "Duskfall Forge Stone");
    EXPECT_EQ(TextOf(Page("consume/success_rate")), "50%");
    Shot("intensify_upgrade_fence");
    Shot("intensify_panel");

    GetGame().SetProperty(Hero(), pb::EMoney, 5);
    Tap(Page("upgrade"));
    EXPECT_THAT(Toasts(), Contains("The upgrade failed."));
    // The failed attempt leaves the 20 stones and the star as they were.
    EXPECT_EQ(TextOf(Page("consume/count")), "20/4");
    EXPECT_EQ(Piece(kBag, 0).star(), 7);

    // At ten stars the cost gives way to the notice. The tap that follows sends nothing, so the
    // one request counted is the failed attempt above.
    SetStar(0, 10);
    Turn(0);
    EXPECT_TRUE(IsShown(Page("starfull")));
    EXPECT_FALSE(IsShown(Page("consume")));
    Tap(Page("upgrade"));
    EXPECT_THAT(Sent<pb::RequestUpgradeEquip>(), SizeIs(1));

    Alter(kBag, 0, [](pb::ItemData& plate) {
        // Adds as many zeroes as the groove table has rows; a zero is a groove that is open and
        // empty.
        for (size_t i = 0; i < EquipGrooveReader::All().size(); ++i) plate.mutable_equip_info()->add_grooves(0);
    });
    Settle();
    Turn(1);
    EXPECT_TRUE(IsShown(Page("slotfull")));
    Tap(Page("open"));
    EXPECT_THAT(Toasts(), Contains("Every groove is already open."));
    EXPECT_THAT(Sent<pb::RequestAddEquipGroove>(), IsEmpty());
}

TEST_F(ForgeJourney, GemsAreCombinedUntilNoneAreLeft) {
    PackBag({{kHealingPotion, 1}, {kRuby, 3}, {kGarnet, 2}});
    EnterWorld();
    OpenMenu(kBagMenu);
    Choose(BagCell(1), "Combine");
    EXPECT_EQ(TextOf(Recipe("consume_name0")), "Chipped Ruby 3/3");
    EXPECT_EQ(TextOf(Recipe("countnote")), "Gems in bag / needed");
    EXPECT_EQ(TextOf(Recipe("target_name")), "Polished Ruby ×1");
    Shot("gem_composite_fence");
    Tap(Recipe("composite"));
    EXPECT_EQ(CountInBag(kRuby + 1), 1);
    EXPECT_FALSE(IsFilled(Recipe("target/slot"))) << "the slot now holds the new gem";
    // The slot is empty now, so this tap sends nothing; the count of one request below covers it.
    Tap(Recipe("composite"));

    Choose(Recipe("fenceroot/slot1"), "Combine");
    // One polished ruby and two garnets are left, no stack of three, so the client refuses.
    Tap(Recipe("composite"));
    EXPECT_THAT(Toasts(), Contains("You lack the materials."));
    EXPECT_THAT(Sent<pb::RequestUpgradeJewel>(), SizeIs(1));
    Tap("GemComposite/bg/exit");
    EXPECT_TRUE(IsShown(BagCell(0)));
}

TEST_F(ForgeJourney, LateAnswersLeaveTheBagAlone) {
    PackBag({{kSword, 1}, {kRuby, 3}});
    EnterWorld();
    OpenMenu(kBagMenu);
    Choose(BagCell(0), "Upgrade");
    Turn(2);
    // An upgrade answer arrives while the inlay page is lit; it must not draw the upgrade page
    // over it.
    Push(pb::MSG_EQUIPUPGRADE, pb::OP_EQUIP_UPGRADE, pb::ResponseUpgradeEquip());
    EXPECT_TRUE(IsShown(Page("groove0"))) << "the page stays the one whose tab is lit";
    Tap("Intensify/bg/exit");

    Choose(BagCell(1), "Combine");
    // The hold has to be in place before the tap, and the release has to come after the window
    // closes. Otherwise the answer would find the window still open.
    GetServer().Hold(pb::MSG_EQUIPUPGRADE, pb::OP_JEWEL_UPGRADE);
    Tap(Recipe("composite"));
    Tap("GemComposite/bg/exit");
    GetServer().Release(pb::MSG_EQUIPUPGRADE, pb::OP_JEWEL_UPGRADE);
    Push(pb::MSG_EQUIPUPGRADE, pb::OP_EQUIP_FILL_GROOVE, pb::ResponseFillEquipGroove());
    EXPECT_THAT(Toasts(), testing::IsSupersetOf({"You made a finer gem!", "The gem is set."}));
    EXPECT_FALSE(IsShown("GemComposite/bg"));
    EXPECT_TRUE(IsFilled(BagCell(1)));
}

}  // namespace

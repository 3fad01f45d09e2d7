/*
 * Checks that loot lies on the tiles the server names and goes when it says so. The first test
 * pushes the notices itself, to control their order and timing; the second throws an item out of
 * the bag and picks it up through the server's own rules. The scene keeps loot under the index of
 * its tile, while `ItemProxy` is asked by the tile's coordinates, and the tests look at both.
 */
#include "Engine/Text/Label.h"
#include "Engine/Widgets/ImageView.h"
#include "Proxy/Item/ItemProxy.h"
#include "Scene/Map/MapData.h"
#include "Scene/Object/SceneObjAdmin.h"
#include "Scene/Unit/LeadController.h"
#include "Store/ItemTables.h"
#include "Tests/Journeys/ItemSteps.h"
#include "Tests/Journeys/OverHeadWatch.h"
#include "Tests/Support/WidgetPath.h"
#include "UI/Hud/ShortcutPanel.h"
#include "UI/Item/ItemViewPanel.h"

namespace {

using namespace Server::Item;

class LootJourney : public ItemSteps {
protected:
    // Asked anew at each call, so it follows the lead. A tile that is needed later has to be
    // stored.
    static Point LeadTile() { return MapData::Instance()->GetTileAt(LeadController::Instance()->GetLeadPos()); }
    static bool ShowsLoot(Point tile) {
        return SceneObjAdmin::Instance()->FetchSceneObj({MapData::Instance()->TileCoordToIndex(tile), SCENEOBJ_LOOT});
    }
    // A template because the dropped item and the removal notice are different types that merely
    // share these two fields.
    template <class Message>
    static void PlaceAt(Message& message, Point tile) {
        message.set_map_x(static_cast<int>(tile.x));
        message.set_map_y(static_cast<int>(tile.y));
    }

    /// Whether a dark plate lies behind the name, which may be pale on pale paving.
    static bool IsPlated(const std::string& name) {
        for (const Label* label : WidgetPath::ListDrawnLabels()) {
            if (label->GetText() != name) continue;
            for (const Ref<Node>& sibling : label->Parent()->Children()) {
                const auto* plate = dynamic_cast<const ImageView*>(sibling.Get());
                // `plate` is null for a sibling that is no image. The box is then empty, and the
                // condition below tests the pointer before it uses the box.
                const Rect box = plate ? plate->SceneBox() : Rect{};
                const Rect text = label->SceneBox();
                // The plate has to reach past the text on all four sides and lie under it. One
                // plated label with this name is enough.
                if (plate && plate->ImageName() == "common/glass.png" && box.MinX() < text.MinX() &&
                    box.MaxX() > text.MaxX() && box.MinY() < text.MinY() && box.MaxY() > text.MaxY() &&
                    plate->Z() < label->Z()) {
                    return true;
                }
            }
        }
        return false;
    }

    /// Both notices of drops are alike on the wire.
    void PushDrop(int op, Point tile, int itemId) {
        pb::NotifyCreateDropItem notice;
        PlaceAt(*notice.add_item_list(), tile);
        notice.mutable_item_list(0)->set_item_id(itemId);
        Push(pb::MSG_ITEM, op, notice);
    }
    void PushRemoval(Point tile) {
        pb::NotifyRemoveItemFromMap notice;
        PlaceAt(notice, tile);
        Push(pb::MSG_ITEM, pb::OP_REMOVE_ITEM_FROM_MAP, notice);
    }
};

TEST_F(LootJourney, LootLiesWhereAndWhileTheServerSays) {
    EnterWorld();
    const Point first = LeadTile() + Point{2, 0};
    const Point second = LeadTile() + Point{3, 1};
    const Point third = LeadTile() + Point{-2, 1};

    PushDrop(pb::OP_CREATE_DROP_ITEM, first, kSword + 4);
    // A second drop on an occupied tile does not replace the first: the sword is still the one
    // found.
    PushDrop(pb::OP_CREATE_DROP_ITEM, first, kRoses);
    EXPECT_TRUE(ShowsLoot(first));
    EXPECT_EQ(ItemProxy::Instance()->GetDropItem(first.x, first.y)->item_id(), kSword + 4);

    // Item 999 puts nothing on the tile, though the same notice showed the sword at once. The tile
    // is therefore still bare until the ruby appears.
    PushDrop(pb::OP_CREATE_DROP_ITEM, second, 999);
    PushDrop(pb::OP_MONSTER_DROP_ITEM, second, kRuby + 1);
    PushDrop(pb::OP_MONSTER_DROP_ITEM, third, kRuby);
    // What a monster drops appears after a delay. This removal comes within it and has to cancel
    // the drop, or loot that is already gone would show up later.
    PushRemoval(third);
    EXPECT_FALSE(ShowsLoot(second));
    Wait(1);
    EXPECT_TRUE(ShowsLoot(second));
    EXPECT_FALSE(ShowsLoot(third)) << "it was taken before it appeared";
    OverHeadWatch watch = OverHeadWatch::Everyone();
    watch.Look();
    EXPECT_THAT(watch.Clashes(), IsEmpty()) << "no name runs into the name of loot";
    EXPECT_TRUE(IsPlated(ItemReader::Find(kRuby + 1)->name));
    Shot("loot");

    PushRemoval(first);
    EXPECT_FALSE(ShowsLoot(first));
    // A change of map forgets the loot of the old one, here the ruby that was never removed.
    GoTo(kMeadow);
    EXPECT_EQ(ItemProxy::Instance()->GetDropItem(second.x, second.y), nullptr);
}

// Neither has a button, so their notifications stand in for the taps.
TEST_F(LootJourney, WhatIsThrownAwayCanBePickedUpAgain) {
    PackBag({{kRoses, 2}});
    EnterWorld();
    // Nothing lies on the ground yet, so this must not send a request.
    Notify(ShortcutPanel::UI_SHORTCUT_CLICK_PICKUP);
    OpenMenu(kBagMenu);
    EXPECT_THAT(Sent<pb::RequestPickupItem>(), IsEmpty());

    Tap(BagCell(0));
    Notify(ItemViewPanel::UI_CLICKITEM_DISCARD);
    Accept();
    // One of the two roses is thrown away, which leaves one in the bag and one on the lead's tile.
    EnterNumber(1);
    EXPECT_EQ(CountInBag(kRoses), 1) << "a pair is asked about too";
    EXPECT_TRUE(ShowsLoot(LeadTile()));

    Notify(ShortcutPanel::UI_SHORTCUT_CLICK_PICKUP);
    WaitUntil([&] { return !ShowsLoot(LeadTile()); });
    // The rose joins the one left in the first cell, 1 + 1 = 2.
    EXPECT_EQ(TextOf(BagCell(0) + "/count"), "2");
}

}  // namespace

/*
 * Checks the shortcut bar the server stores for a character and the greeting sent on entering the
 * world. The bar is changed by client requests and read back from the character's own records,
 * since no reply is awaited. The greeting is checked on a second server with its own ports.
 */
#include "ProtoCommon/ProtoCharData.pb.h"
#include "ProtoCommon/ProtoMsgType.pb.h"
#include "Tests/Server/ServerTest.h"

namespace {

using Key = pb::ShortcutKeyData;
using HudRulesTest = ServerTest;

TEST_F(HudRulesTest, KeepsOneSoundShortcutInEachSlotAndEachInOneSlot) {
    const Server::Character& wizard = Enter(m_Peer, {.name = "Wren", .race = 3});
    // Lists slot and id in stored order, not sorted by slot, so the expectations below also show
    // which shortcut was set last.
    const auto bar = [&] {
        std::vector<std::pair<int, int>> slots;
        for (const Key& key : wizard.records.shortcut_keys()) slots.emplace_back(key.key_slot(), key.item_id());
        return slots;
    };
    const auto set = [&](Key::KeyType type, int slot, int id) {
        pb::RequestSetShortcutKey request;
        request.mutable_data()->set_type(type);
        request.mutable_data()->set_key_slot(slot);
        request.mutable_data()->set_item_id(id);
        m_Peer.Send(pb::MSG_CHARDATA, pb::OP_SET_SHORTCUT_KEY, request);
    };
    // A new character of race 3 starts with skill 2000 in slot 0. Putting 2001 there replaces it,
    // and putting 2001 in slot 19 moves it, leaving slot 0 empty for 2000 again. The remaining
    // five requests change nothing: slots run from 0 to 19, ids may not be negative and the null
    // type is not stored.
    EXPECT_THAT(bar(), testing::ElementsAre(std::pair(0, 2000)));

    set(Key::KEY_TYPE_SKILL, 0, 2001);
    set(Key::KEY_TYPE_SKILL, 19, 2001);
    set(Key::KEY_TYPE_SKILL, 0, 2000);
    set(Key::KEY_TYPE_SKILL, 20, 2001);
    set(Key::KEY_TYPE_SKILL, -1, 2001);
    set(Key::KEY_TYPE_SKILL, 1, -5);
    set(Key::KEY_TYPE_ITEM, 2, -5);
    set(Key::KEY_TYPE_NULL, 3, 2001);
    EXPECT_THAT(bar(), testing::ElementsAre(std::pair(19, 2001), std::pair(0, 2000)));
}

TEST_F(HudRulesTest, WelcomesAPlayerByName) {
    // The fixture's server is already listening, so this one needs other ports on the same host.
    Server::TestServer server({.host = m_Server.Host(), .loginPort = 7202, .zonePort = 7203});
    ASSERT_EQ(server.Listen(), std::nullopt);
    Peer peer(server);
    peer.EnterWorld(server.AddCharacter("wren", {.name = "Wren"}));

    const auto notices = peer.Received<pb::NotifyRollingNotice>(pb::MSG_GENERAL, pb::OP_GENERAL_ROLLING_NOTICE);
    ASSERT_THAT(notices, testing::SizeIs(1));
    // Index 1 is the second piece of the notice; the name travels as a piece of its own.
    EXPECT_EQ(notices[0].contents(1).content(), "Wren");
}

}  // namespace
